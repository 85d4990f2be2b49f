/*
 * Cuts, counts and boxes pixels. countNear() passes a colour test to count(), while the box
 * searches pass a coordinate test to boxOf(), which scans the whole image.
 */
#include "Image.h"

#include "Pictures/Comparison.h"

#include <algorithm>

namespace e2e
{

bool Rect::operator==(const Rect& o) const
{
    return x == o.x && y == o.y && width == o.width && height == o.height;
}

std::ostream& operator<<(std::ostream& os, const Rect& r)
{
    return os << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

Image Image::crop(const Rect& area) const
{
    // The far edges are clamped from the near ones, so the size is never negative: in an image 100
    // wide, x 90 with width 20 keeps 10 columns, and x 120 keeps none.
    const int x0 = std::clamp(area.x, 0, width());
    const int y0 = std::clamp(area.y, 0, height());
    const int x1 = std::clamp(area.right(), x0, width());
    const int y1 = std::clamp(area.bottom(), y0, height());
    Image part(x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            part.set(x - x0, y - y0, at(x, y));
    return part;
}

long Image::count(const std::function<bool(Rgb)>& match) const
{
    return std::count_if(pixels().begin(), pixels().end(), match);
}

long Image::countNear(Rgb colour, int tolerance) const
{
    return count([&](Rgb c) { return c.near(colour, tolerance); });
}

long Image::countDifferent(const Image& other, int tolerance) const
{
    return pictures::compare(*this, other, {tolerance}).differing;
}

std::optional<Rect> Image::boundingBox(Rgb background, int tolerance) const
{
    return boxOf([&](int x, int y) { return !at(x, y).near(background, tolerance); });
}

std::optional<Rect> Image::differenceBox(const Image& other) const
{
    // Also keeps other.at() below within the other image.
    if (width() != other.width() || height() != other.height())
        return bounds();
    return boxOf([&](int x, int y) { return at(x, y) != other.at(x, y); });
}

std::optional<Rect> Image::extentOf(Rgb colour) const
{
    return boxOf([&](int x, int y) { return at(x, y) == colour; });
}

std::optional<Rect> Image::boxOf(const std::function<bool(int, int)>& inside) const
{
    // The box starts inside out, so the first match sets all four edges; x1 stays -1 if nothing
    // matches.
    int x0 = width(), y0 = height(), x1 = -1, y1 = -1;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (inside(x, y))
            {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return std::nullopt;
    // Both edges are inclusive: matches in columns 3 to 5 give width 3.
    return Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

} // namespace e2e
