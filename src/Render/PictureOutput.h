#pragma once

#include "Pictures/Picture.h"
#include "Pictures/Sidecar.h"
#include "Render/PictureRequest.h"

#include <string>

namespace render
{

// Writes what the frames drew to the request's file, with its sidecar beside it, says the file's
// absolute path on standard output and, where asked, compares the picture (the pixels drawn, not a
// lossy file's) with the reference, writing the difference beside the file when they do not match.
// Returns the exit status: 0 when the picture is written and matches, 1 otherwise, with why on
// standard error. A material at fault (`fault`, see materialFault) writes nothing.
int deliverPicture(const PictureRequest& request, const pictures::Picture& picture,
                   const pictures::Sidecar& sidecar, const std::string& fault);

} // namespace render
