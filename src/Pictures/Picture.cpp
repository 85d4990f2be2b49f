/*
 * Compares colours and pictures, prints colours and allocates a picture's pixels as one block of
 * width times height.
 */
#include "Pictures/Picture.h"

#include <cstdlib>

namespace pictures
{

static_assert(sizeof(Rgb) == 3, "a picture's pixels are laid as the engine's PF_BYTE_RGB");

bool Rgb::near(const Rgb& o, int tolerance) const
{
    // The channels widen to int before the subtraction, so 10 - 250 is -240, a distance of 240,
    // and does not wrap.
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
    return os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

Picture::Picture(int width, int height, Rgb fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height, fill)
{
}

bool Picture::operator==(const Picture& o) const
{
    return mWidth == o.mWidth && mHeight == o.mHeight && mPixels == o.mPixels;
}

} // namespace pictures
