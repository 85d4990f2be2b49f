#pragma once

#include <vector>

// A rectangle of whole pixels, right and bottom exclusive.
struct PixelRect
{
    int left, top, right, bottom;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool overlaps(const PixelRect& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// Replaces every group of overlapping rectangles by the one rectangle around it, until no two overlap,
// so that no pixel lies in two of them; rectangles outside width x height are cut to it and empty ones
// dropped. In place: a list that keeps its size allocates nothing.
void mergeOverlapping(std::vector<PixelRect>& rects, int width, int height);
