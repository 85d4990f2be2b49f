/*
 * Compares a picture with its reference, pixel by pixel or as means of square blocks, and paints
 * where they differ. compare() and difference() both go through inBlocks(), which halves the two
 * pictures until one pixel stands for one block, so the count and the marks rest on the same
 * reduced pictures. The allowance is worked out from the reference's pixels, not the picture's.
 */
#include "Pictures/Comparison.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace pictures
{

namespace
{
const Rgb DIFFERING{255, 0, 0};

// Rounds up to a power of 2: a block of 8 gives 3 halvings, one of 5 also gives 3, and 1 or less
// gives 0.
int halvingsOf(int block)
{
    int halvings = 0;
    while ((1 << halvings) < block)
        ++halvings;
    return halvings;
}

Picture halvedOnce(const Picture& picture)
{
    Picture half(picture.width() / 2, picture.height() / 2);
    // Adding 2 before dividing by 4 rounds to the nearest: 1, 2, 2 and 2 sum to 7, and 9 / 4 gives
    // 2.
    const auto mean = [](int a, int b, int c, int d)
    { return static_cast<std::uint8_t>((a + b + c + d + 2) / 4); };
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x)
        {
            const Rgb p = picture.at(2 * x, 2 * y), q = picture.at(2 * x + 1, 2 * y);
            const Rgb r = picture.at(2 * x, 2 * y + 1), s = picture.at(2 * x + 1, 2 * y + 1);
            half.set(x, y, {mean(p.r, q.r, r.r, s.r), mean(p.g, q.g, r.g, s.g), mean(p.b, q.b, r.b, s.b)});
        }
    return half;
}

bool sameSize(const Picture& a, const Picture& b)
{
    return a.width() == b.width() && a.height() == b.height();
}

long countDifferent(const Picture& a, const Picture& b, int channel)
{
    // The loop below indexes both lists together, so it needs equal sizes.
    if (!sameSize(a, b))
        return std::max<long>(a.pixels().size(), b.pixels().size());
    long different = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i)
        different += !a.pixels()[i].near(b.pixels()[i], channel);
    return different;
}

// Calls `use` with the two pictures as their blocks' means; pixel by pixel, as they are, without copies.
template <class Use>
auto inBlocks(const Picture& picture, const Picture& reference, int block, const Use& use)
{
    const int halvings = halvingsOf(block);
    if (halvings == 0)
        return use(picture, reference);
    return use(halved(picture, halvings), halved(reference, halvings));
}

// `shown` and `kept` are the picture's and the reference's blocks of `block` pixels.
Picture marked(const Picture& shown, const Picture& kept, const Picture& reference, int block, int channel)
{
    Picture marks(reference.width(), reference.height());
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
        {
            const Rgb r = reference.at(x, y);
            // Dividing the sum by 9 gives a third of the mean, at most 85, so that the red stands
            // out.
            const auto grey = static_cast<std::uint8_t>((r.r + r.g + r.b) / 9);
            const int bx = x / block, by = y / block;
            // An odd last row or column of blocks is not compared.
            const bool compared = bx < kept.width() && by < kept.height();
            // A block of the reference that the picture lacks counts as differing; the size tests
            // come first, so that at() is not asked for it.
            const bool differs = compared && (bx >= shown.width() || by >= shown.height() ||
                                              !shown.at(bx, by).near(kept.at(bx, by), channel));
            marks.set(x, y, differs ? DIFFERING : Rgb{grey, grey, grey});
        }
    return marks;
}
} // namespace

long allowedPixels(const Tolerance& tolerance, long compared)
{
    // Rounded down: 0.5 percent of 1250 compared pixels is 6.25, so 6 may differ.
    if (tolerance.percent > 0)
        return static_cast<long>(std::floor(compared * tolerance.percent / 100));
    return tolerance.pixels;
}

Comparison compare(const Picture& picture, const Picture& reference, const Tolerance& tolerance)
{
    return inBlocks(picture, reference, tolerance.block,
                    [&](const Picture& shown, const Picture& kept)
                    {
                        // The sizes are those before halving: widths of 100 and 101 would both
                        // halve to 50 and pass for equal.
                        return Comparison{sameSize(picture, reference),
                                          countDifferent(shown, kept, tolerance.channel),
                                          allowedPixels(tolerance, static_cast<long>(kept.pixels().size()))};
                    });
}

Picture halved(const Picture& picture, int times)
{
    Picture half = picture;
    for (int i = 0; i < times; ++i)
        half = halvedOnce(half);
    return half;
}

Picture difference(const Picture& picture, const Picture& reference, const Tolerance& tolerance)
{
    // The block size after rounding up, so that x / block finds the same block that the halving
    // made.
    const int block = 1 << halvingsOf(tolerance.block);
    return inBlocks(picture, reference, tolerance.block,
                    [&](const Picture& shown, const Picture& kept)
                    { return marked(shown, kept, reference, block, tolerance.channel); });
}

std::string differencePathOf(const std::string& picturePath)
{
    std::filesystem::path path(picturePath);
    path.replace_filename(path.stem().string() + "-difference.png");
    return path.string();
}

} // namespace pictures
