#pragma once

#include "Problems.h"

#include <OgreTexture.h>

#include <optional>

namespace live
{
// Loads `texture` again from its files, each decoded aside first through the engine's codecs: only
// when every one decodes does the texture take them, and until then it keeps the picture that it has.
// Returns the first file that does not decode and what the decoder said, or nothing once loaded.
std::optional<Problem> reloadStaged(Ogre::Texture& texture);
} // namespace live
