#pragma once

#include "Pictures/Comparison.h"
#include "Pictures/Picture.h"

#include <optional>
#include <string>

// The values of the command-line options, read from their text strictly: digits only where a number
// goes, nothing before or after it.
namespace cli
{

// A value, or why the text is not one ("\"0x768\": width and height go from 1 to 8192").
template <class T> struct Parsed
{
    std::optional<T> value;
    std::string why;
};

// "WxH": width and height from 1 to pictures::MAX_PICTURE_SIDE, a lower-case x between them.
Parsed<pictures::PictureSize> parseSize(const std::string& text);

// Far more frames than any picture needs (the first few upload the textures) and, at a few seconds a
// frame in software on a large picture, still a run of hours, not of days.
const int MAX_FRAMES = 10000;

// A count of frames, from 1 to MAX_FRAMES.
Parsed<int> parseFrames(const std::string& text);

// "C[,P[%][,B]]", each part a whole number but a percentage, which may have decimals:
//   C  the largest difference in a channel that still counts as the same, 0 to 255;
//   P  how many pixels may differ by more (0 when not given), or with % what share of them (0 to 100);
//   B  compare the means of blocks of B by B pixels, 1 (pixel by pixel, when not given) to 64, a power of 2.
// "16,0.1%" allows a thousandth of the pixels to differ by more than 16; "24,24,32" compares 32 by 32
// blocks, of which 24 may differ by more than 24.
Parsed<pictures::Tolerance> parseTolerance(const std::string& text);

// Why a picture cannot be written to `file`: empty when its extension is .png, .jpg or .jpeg, in either case.
std::string pictureFormatProblem(const std::string& file);

} // namespace cli
