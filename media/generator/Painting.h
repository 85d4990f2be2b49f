#pragma once

#include "Canvas.h"

#include <cstdint>
#include <functional>

// Helpers shared by the texture functions.
namespace media::paint
{

// A repeatable pseudo-random number in [0, 1) for an integer lattice point: the same inputs give the same
// texture on every machine, which std::rand does not promise.
float hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed);

// Value noise with a period of `period` lattice cells in both directions, so it tiles.
float tilingNoise(float x, float y, int period, std::uint32_t seed);

Canvas fill(int width, int height, const std::function<Ogre::ColourValue(int x, int y)>& colourAt);

// A tangent-space normal map (+Z out of the surface, green toward the top of the image) of a height field
// given per pixel, differentiated with wrap-around so that a tiling height field gives a tiling map.
Canvas normalMap(int width, int height, const std::function<float(int x, int y)>& heightAt, float strength);

} // namespace media::paint
