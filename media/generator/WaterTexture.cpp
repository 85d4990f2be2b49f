#include "Painting.h"
#include "Textures.h"

#include <OgreMath.h>

#include <array>

namespace media
{
namespace
{

constexpr int SIZE = 256;
constexpr float NORMAL_STRENGTH = 0.6f;

struct Wave
{
    // Whole cycles across the texture, so that every wave tiles.
    int cyclesX;
    int cyclesY;
    // Height in texels.
    float amplitude;
    float phase;
};

constexpr std::array<Wave, 6> WAVES = {{{1, 2, 6, 0},
                                        {-3, 1, 3, 1.3f},
                                        {4, 5, 1.4f, 2.1f},
                                        {7, -3, 0.9f, 4.0f},
                                        {-9, -11, 0.45f, 0.7f},
                                        {13, 6, 0.35f, 5.2f}}};

float waterHeight(int x, int y)
{
    float h = 0;
    for (const Wave& w : WAVES)
        h += w.amplitude * std::sin(Ogre::Math::TWO_PI * (w.cyclesX * x + w.cyclesY * y) / SIZE + w.phase);
    // Noise breaks up the regular crests that a sum of a few waves shows.
    h += paint::tilingNoise(x / 32.0f, y / 32.0f, SIZE / 32, 21) * 8;
    h += paint::tilingNoise(x / 16.0f, y / 16.0f, SIZE / 16, 22) * 3;
    return h;
}

} // namespace

std::vector<TextureFile> water()
{
    return {{"demo_water_normal.png", paint::normalMap(SIZE, SIZE, waterHeight, NORMAL_STRENGTH)}};
}

} // namespace media
