#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

namespace pictures
{

struct Rgb
{
    std::uint8_t r = 0, g = 0, b = 0;

    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
    // True when every channel is within `tolerance` of the other colour's.
    bool near(const Rgb& o, int tolerance) const;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c);

// The width and height of a picture that the programs draw or write.
struct PictureSize
{
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize& o) const { return width == o.width && height == o.height; }
};

// The largest width and height of a drawn picture: a picture of 8192 by 8192 takes 256 MiB in the render
// target alone, and every graphics driver of OpenGL 3 and later renders textures of that size.
const int MAX_PICTURE_SIDE = 8192;

// An RGB picture, 8 bits a channel, rows top to bottom, with no padding: the pixels of one row follow
// each other as the engine's PF_BYTE_RGB lays them.
class Picture
{
public:
    Picture() = default;
    Picture(int width, int height, Rgb fill = {});

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool empty() const { return mPixels.empty(); }

    Rgb at(int x, int y) const { return mPixels[index(x, y)]; }
    void set(int x, int y, Rgb c) { mPixels[index(x, y)] = c; }
    const std::vector<Rgb>& pixels() const { return mPixels; }
    // The first row's first pixel, for filling the pixels in one go.
    Rgb* data() { return mPixels.data(); }

    bool operator==(const Picture& o) const;
    bool operator!=(const Picture& o) const { return !(*this == o); }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * mWidth + x; }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Rgb> mPixels;
};

} // namespace pictures
