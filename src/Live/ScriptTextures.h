#pragma once

#include <OgreScriptCompiler.h>

#include <string>
#include <vector>

// Textures that a script names and no resource location holds.
namespace live
{
// The files that a texture unit's `texture`, `cubic_texture` or `anim_texture` line names where no
// location has them (nor the engine, as a texture made in code): a cube map's faces where there is no
// file of its own name, an animation's frames.
std::vector<std::string> missingTextures(const Ogre::AbstractNode& node);

// The engine says that a texture is missing when a material that names it is first shown: the texture
// units of `materials` (a script's, in `group`) that name one of `missing` try it now, and give up on it
// as they would then. Whoever calls this keeps the engine's words from the console.
void giveUpMissingTextures(const std::vector<std::string>& materials, const std::string& group,
                           const std::vector<std::string>& missing);
} // namespace live
