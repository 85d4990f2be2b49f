#pragma once

#include "Pictures/Picture.h"

#include <functional>
#include <optional>
#include <ostream>

namespace e2e
{

using pictures::Rgb;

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

// A window's contents or a texture to write, with what the tests ask of them: the programs' own pictures.
class Image : public pictures::Picture
{
public:
    Image() = default;
    Image(int width, int height, Rgb fill = {}) : Picture(width, height, fill) {}
    explicit Image(pictures::Picture picture) : Picture(std::move(picture)) {}

    Rect bounds() const { return {0, 0, width(), height()}; }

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

private:
    std::optional<Rect> boxOf(const std::function<bool(int x, int y)>& inside) const;
};

} // namespace e2e
