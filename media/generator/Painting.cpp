/*
 * Supplies the hashing, tiling noise and per-pixel loops from which textures are painted.
 */
#include "Painting.h"

#include <cmath>

namespace media::paint
{

float hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    // A different multiplier for each input keeps swapped coordinates, such as (1, 2) and (2, 1),
    // from cancelling to the same value.
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return float(h >> 8) / float(1u << 24);
}

float tilingNoise(float x, float y, int period, std::uint32_t seed)
{
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    const auto corner = [&](int dx, int dy)
    {
        // % keeps the sign of n, hence the second step: with period 8, -1 gives -1, then 7.
        const auto wrap = [period](int n) { return std::uint32_t(((n % period) + period) % period); };
        return hash(wrap(x0 + dx), wrap(y0 + dy), seed);
    };
    // Smoothstep has zero slope at 0 and 1, which hides creases along the lattice lines; 0.25
    // becomes about 0.156.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * sx;
    const float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

Canvas fill(int width, int height, const std::function<Ogre::ColourValue(int x, int y)>& colourAt)
{
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.set(x, y, colourAt(x, y));
    return canvas;
}

Canvas normalMap(int width, int height, const std::function<float(int x, int y)>& heightAt, float strength)
{
    Canvas canvas(width, height);
    // Adding the size first lets -1 wrap to the last pixel.
    const auto at = [&](int x, int y) { return heightAt((x + width) % width, (y + height) % height); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const float dx = (at(x + 1, y) - at(x - 1, y)) * 0.5f;
            // Image rows run down; the map's green points up.
            const float dUp = (at(x, y - 1) - at(x, y + 1)) * 0.5f;
            canvas.setNormal(x, y, Ogre::Vector3(-dx * strength, -dUp * strength, 1).normalisedCopy());
        }
    return canvas;
}

} // namespace media::paint
