#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

namespace media
{

struct TextureFile
{
    std::string name;
    Canvas image;
};

// One function per texture (or per set of textures that must match, such as a colour map and its normal
// map, or the faces of a cube map). A new texture is a new function here and a line in allTextures().
std::vector<TextureFile> checker();
std::vector<TextureFile> tiles();
std::vector<TextureFile> water();
std::vector<TextureFile> skyCube();

std::vector<TextureFile> allTextures();

} // namespace media
