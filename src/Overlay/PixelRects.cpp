/*
 * Cuts the rectangles to the given size, drops those left empty and only then merges overlapping
 * ones, so that parts outside the area cannot cause a merge.
 */
#include "Overlay/PixelRects.h"

#include <algorithm>

namespace
{
PixelRect around(const PixelRect& a, const PixelRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

PixelRect cut(const PixelRect& r, int width, int height)
{
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width), std::min(r.bottom, height)};
}

// Merges one overlapping pair; false when none overlaps.
bool mergeOnePair(std::vector<PixelRect>& rects)
{
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            if (rects[i].overlaps(rects[j]))
            {
                // The rectangle around both can reach others that neither of the two touched, even
                // ones already passed, so the search starts from the beginning after each merge.
                rects[i] = around(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<long>(j));
                return true;
            }
    return false;
}
} // namespace

void mergeOverlapping(std::vector<PixelRect>& rects, int width, int height)
{
    for (PixelRect& r : rects)
        r = cut(r, width, height);
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const PixelRect& r) { return r.empty(); }),
                rects.end());
    while (mergeOnePair(rects))
    {
    }
}
