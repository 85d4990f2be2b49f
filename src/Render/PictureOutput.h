#pragma once

#include "Pictures/Picture.h"
#include "Pictures/Sidecar.h"
#include "Render/PictureRequest.h"

#include <string>

namespace render
{

// Why the files that the request names cannot be used, found before anything is drawn: what stands at
// the name of the picture, of its sidecar or, with a reference, of the difference is no regular file
// (see replacementTarget), or the reference is no picture that can be read (see
// pictures::readPictureSize). Empty where they can be.
std::string filesProblem(const PictureRequest& request);

// Writes what the frames drew to the request's file, with its sidecar beside it, says the file's
// absolute path on standard output and, where asked, compares the picture (the pixels drawn, not a
// lossy file's) with the reference, writing the difference beside the file when they do not match (a
// reference of another size is not decoded, and has no difference). Returns the exit status: 0 when the
// picture is written and matches, 1 otherwise, with why on standard error, naming the user's paths. A
// material at fault (`fault`, see materialFault) writes nothing; a sidecar that cannot be written leaves
// no picture either.
int deliverPicture(const PictureRequest& request, const pictures::Picture& picture,
                   const pictures::Sidecar& sidecar, const std::string& fault);

} // namespace render
