#pragma once

#include "Pictures/Picture.h"

#include <string>

namespace pictures
{

// How far a picture may stray from its reference and still match it. Software rendering is close to, but
// not always exactly, the same from run to run, so a picture matches when no more than the allowed pixels
// differ from the reference by more than `channel` in a channel.
struct Tolerance
{
    int channel = 0;
    // The pixels allowed to differ: this many, or, when `percent` is above 0, that share of the compared
    // ones.
    long pixels = 0;
    double percent = 0;
    // Compared as the means of blocks of `block` by `block` pixels (a power of 2), where the drift of a
    // material that moves with the engine's clock averages out while its colours and where they show remain.
    int block = 1;
};

// The pixels (blocks, in block mode) that may differ when `compared` are compared.
long allowedPixels(const Tolerance& tolerance, long compared);

struct Comparison
{
    bool sameSize = false;
    // The pixels (blocks) that differ by more than the tolerance's channel; pictures of different sizes
    // differ everywhere, and this is the larger one's count.
    long differing = 0;
    long allowed = 0;

    bool matches() const { return sameSize && differing <= allowed; }
};

Comparison compare(const Picture& picture, const Picture& reference, const Tolerance& tolerance);

// Half the width and height, each pixel the mean of four, `times` over; an odd last row or column is dropped.
Picture halved(const Picture& picture, int times = 1);

// The reference's size, the pixels that differ (of a differing block, all) in red over the reference in
// a dim grey that keeps the scene recognisable.
Picture difference(const Picture& picture, const Picture& reference, const Tolerance& tolerance);

// Where the difference picture of `picturePath` goes: beside it, "-difference.png" in place of its
// extension ("out/shot.jpg": "out/shot-difference.png"), lossless whatever the picture's format.
std::string differencePathOf(const std::string& picturePath);

} // namespace pictures
