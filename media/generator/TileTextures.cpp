#include "Painting.h"
#include "Textures.h"

#include <algorithm>
#include <cmath>

namespace media
{
namespace
{

constexpr int SIZE = 256;
constexpr int TILE = 64;
constexpr float GROUT_HALF_WIDTH = 3;
constexpr float BEVEL = 5;
constexpr float NORMAL_STRENGTH = 4;

struct TileSample
{
    int column;
    int row;
    // 0 in the grout, rising over the bevel to 1 on the tile's face.
    float rise;
};

TileSample sampleTile(int x, int y)
{
    const float lx = float(x % TILE) + 0.5f, ly = float(y % TILE) + 0.5f;
    const float edge = std::min({lx, TILE - lx, ly, TILE - ly});
    const float t = std::clamp((edge - GROUT_HALF_WIDTH) / BEVEL, 0.0f, 1.0f);
    return {x / TILE, y / TILE, t * t * (3 - 2 * t)};
}

float tileHeight(int x, int y)
{
    const TileSample s = sampleTile(x, y);
    const float undulation = paint::tilingNoise(x / 16.0f, y / 16.0f, SIZE / 16, 7) * 0.15f;
    return s.rise * (1 + undulation);
}

Ogre::ColourValue tileColour(int x, int y)
{
    const TileSample s = sampleTile(x, y);
    const float speckle = paint::hash(x, y, 3) * 0.06f;
    const Ogre::ColourValue grout(0.52f + speckle, 0.5f + speckle, 0.47f + speckle);
    const float shade = 0.85f + 0.3f * paint::hash(s.column, s.row, 11);
    const float warmth = 0.1f * paint::hash(s.column, s.row, 13);
    const float mottle = paint::tilingNoise(x / 8.0f, y / 8.0f, SIZE / 8, 5) * 0.08f;
    const Ogre::ColourValue face((0.66f + warmth) * shade + mottle, 0.4f * shade + mottle,
                                 (0.28f - warmth) * shade + mottle);
    return grout * (1 - s.rise) + face * s.rise;
}

} // namespace

// Square terracotta tiles in grey grout; the normal map is the slope of the same relief, so light and
// colour agree about where the grout lies.
std::vector<TextureFile> tiles()
{
    return {{"demo_tiles_diffuse.png", paint::fill(SIZE, SIZE, tileColour)},
            {"demo_tiles_normal.png", paint::normalMap(SIZE, SIZE, tileHeight, NORMAL_STRENGTH)}};
}

} // namespace media
