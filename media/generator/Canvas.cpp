/*
 * Keeps an image as tightly packed 8-bit RGB rows, top row first, and lends that buffer to the
 * engine's encoder on saving.
 */
#include "Canvas.h"

#include <OgreImage.h>

#include <algorithm>
#include <cmath>

namespace media
{
namespace
{

std::uint8_t toByte(float value)
{
    // Rounds to nearest: 0.5 becomes 127.5 and is stored as 128.
    return std::uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

} // namespace

Canvas::Canvas(int width, int height) : mWidth(width), mHeight(height), mRgb(std::size_t(width) * height * 3)
{
}

void Canvas::set(int x, int y, const Ogre::ColourValue& colour)
{
    // Nothing checks the range: x must be below mWidth and y below mHeight, neither negative.
    std::uint8_t* pixel = &mRgb[(std::size_t(y) * mWidth + x) * 3];
    pixel[0] = toByte(colour.r);
    pixel[1] = toByte(colour.g);
    pixel[2] = toByte(colour.b);
}

void Canvas::setNormal(int x, int y, const Ogre::Vector3& normal)
{
    const Ogre::Vector3 packed = normal * 0.5f + Ogre::Vector3(0.5f);
    set(x, y, Ogre::ColourValue(packed.x, packed.y, packed.z));
}

void Canvas::save(const std::string& path) const
{
    Ogre::Image image;
    // The image only borrows the pixels, and only reads them.
    image.loadDynamicImage(const_cast<std::uint8_t*>(mRgb.data()), mWidth, mHeight, Ogre::PF_BYTE_RGB);
    image.save(path);
}

} // namespace media
