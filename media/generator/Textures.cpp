/*
 * Runs the four texture functions in turn and joins their files into one list.
 */
#include "Textures.h"

namespace media
{

std::vector<TextureFile> allTextures()
{
    std::vector<TextureFile> all;
    for (auto make : {checker, tiles, water, skyCube})
        for (TextureFile& file : make())
            all.push_back(std::move(file));
    return all;
}

} // namespace media
