#pragma once

#include <OgreTexture.h>

#include <string>
#include <vector>

// Which files the engine reads a texture from, named by the engine's own rules: a texture unit's
// frames are textures of their own, and a cube map reads its six faces or one file.
namespace live
{
// The six faces of a cube map named after `name` ("sky.png": "sky_rt.png", "sky_lf.png", ...), in the
// order of the texture's faces.
std::vector<std::string> cubeFaceFiles(const std::string& name);

// The frames of an animation named after `base` ("flame.png", 2: "flame_0.png", "flame_1.png").
std::vector<std::string> animationFrameFiles(const std::string& base, size_t count);

// The files that `texture` is read from: the six that it was given, or a cube map's faces named after
// it where its group holds no file of its own name, or the one of its name.
std::vector<std::string> filesOf(const Ogre::Texture& texture);

// The textures that read `file`, loaded or not (one made in code reads none).
std::vector<Ogre::TexturePtr> texturesReading(const std::string& file);

// The files that a texture unit's frames are read from.
std::vector<std::string> unitFiles(const Ogre::TextureUnitState& unit);

// Texture units that gave up on `texture` (it failed to load once) try it again, once every texture
// of theirs is loaded: one that is not would fail the unit again.
void retryUnitsReading(const Ogre::Texture& texture);
} // namespace live
