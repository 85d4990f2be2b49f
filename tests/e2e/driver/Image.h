#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace e2e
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

struct Rect
{
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    long area() const { return static_cast<long>(width) * height; }
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
    bool operator==(const Rect& o) const;
};

std::ostream& operator<<(std::ostream& os, const Rect& r);

// An RGB image, 8 bits a channel, rows top to bottom: a window's contents or a texture to write.
class Image
{
public:
    Image() = default;
    Image(int width, int height, Rgb fill = {});

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Rect bounds() const { return {0, 0, mWidth, mHeight}; }
    bool empty() const { return mPixels.empty(); }

    Rgb at(int x, int y) const { return mPixels[index(x, y)]; }
    void set(int x, int y, Rgb c) { mPixels[index(x, y)] = c; }

    // The part of the image inside `area`, clipped to the image.
    Image crop(const Rect& area) const;
    long count(const std::function<bool(Rgb)>& match) const;
    long countNear(Rgb colour, int tolerance = 0) const;
    // Pixels at which a channel of this image and of `other` differ by more than `tolerance`; images of
    // different sizes differ everywhere.
    long countDifferent(const Image& other, int tolerance = 0) const;
    // The smallest rectangle holding every pixel that is not near `background`, if there is any.
    std::optional<Rect> boundingBox(Rgb background, int tolerance = 0) const;
    // The smallest rectangle holding every pixel at which this image and `other`, of the same size, differ.
    std::optional<Rect> differenceBox(const Image& other) const;
    // The smallest rectangle that holds every pixel of exactly `colour`, if there is one.
    std::optional<Rect> extentOf(Rgb colour) const;

    bool operator==(const Image& o) const;
    bool operator!=(const Image& o) const { return !(*this == o); }

private:
    std::optional<Rect> boxOf(const std::function<bool(int x, int y)>& inside) const;
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * mWidth + x; }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Rgb> mPixels;
};

} // namespace e2e
