#pragma once

#include <OgreScriptCompiler.h>

#include <string>
#include <vector>

// Textures that a script names and no resource location holds.
namespace live
{
// The texture that a `texture` line of a texture unit names where no location has it (nor the engine, as
// one made in code), or empty: a cube map's six faces, named after it, count as it.
std::string missingTexture(const Ogre::AbstractNode& node);

// The engine says that a texture is missing when a material that names it is first shown: the texture
// units of `materials` (a script's, in `group`) that name one of `missing` try it now, and give up on it
// as they would then. Whoever calls this keeps the engine's words from the console.
void giveUpMissingTextures(const std::vector<std::string>& materials, const std::string& group,
                           const std::vector<std::string>& missing);
} // namespace live
