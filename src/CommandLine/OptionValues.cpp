/*
 * Turns the text of an option's value into a size, a frame count, a tolerance or a verdict on a
 * file name, or into a sentence that says why it is refused. Numbers go through the same stages:
 * the characters are checked first, then converted, then held against their range. The functions
 * keep no state between calls. The sentences quote the refused text but not the option, whose name
 * the caller has to add.
 */
#include "CommandLine/OptionValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace cli
{

namespace
{
const int MAX_CHANNEL = 255;
const int MAX_BLOCK = 64;
const char* const PICTURE_EXTENSIONS[] = {".png", ".jpg", ".jpeg"};

// The whole of `text` as a number of type T, which from_chars reads: no sign but a minus, no blanks.
template <class T> std::optional<T> number(const std::string& text)
{
    T value{};
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so "12px" leaves the end unreached
    // and is refused. A number too large for T comes back as an error, not wrapped round.
    const auto read = std::from_chars(text.data(), end, value);
    if (text.empty() || read.ec != std::errc() || read.ptr != end)
        return std::nullopt;
    return value;
}

// Keeps out the minus that number() would accept. The test for empty text is needed because all_of
// is true of an empty range.
bool allDigits(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits, perhaps with a point and more digits: "0.1", "5".
bool isDecimal(const std::string& text)
{
    // Without a point, substr up to npos is the whole text. ".5" and "5." fail because one side is
    // empty, "1.2.3" because the second side still holds a point.
    const std::size_t point = text.find('.');
    return allDigits(text.substr(0, point)) &&
           (point == std::string::npos || allDigits(text.substr(point + 1)));
}

std::string inQuotes(const std::string& text)
{
    return "\"" + text + "\"";
}

bool isPowerOfTwo(int n)
{
    // A power of two has one bit set, which n - 1 clears: 8 & 7 is 0, but 24 & 23 is 16. Zero
    // would pass the bit test, hence n > 0.
    return n > 0 && (n & (n - 1)) == 0;
}

// The parts of `text` between commas.
std::vector<std::string> parts(const std::string& text)
{
    // Starts with one empty part, so the result is never empty and parseTolerance may read all[0]
    // even for empty text.
    std::vector<std::string> all(1);
    for (const char c : text)
        if (c == ',')
            all.emplace_back();
        else
            all.back() += c;
    return all;
}

// How many pixels may differ: a count, or a share with %.
std::string readAllowance(const std::string& part, pictures::Tolerance& tolerance)
{
    // back() needs a character, so emptiness is tested first; an empty part, as in "16,", is then
    // refused as a count.
    if (part.empty() || part.back() != '%')
    {
        const auto count = allDigits(part) ? number<long>(part) : std::nullopt;
        if (!count)
            return inQuotes(part) + " is neither a count of pixels nor a percentage";
        tolerance.pixels = *count;
        return "";
    }
    const std::string share = part.substr(0, part.size() - 1);
    // For a double, number() alone would also read "nan", "inf" and "1e1"; isDecimal stops them.
    const auto percent = isDecimal(share) ? number<double>(share) : std::nullopt;
    if (!percent || *percent > 100)
        return inQuotes(part) + " is not a percentage from 0 to 100";
    tolerance.percent = *percent;
    return "";
}
} // namespace

Parsed<pictures::PictureSize> parseSize(const std::string& text)
{
    const std::size_t x = text.find('x');
    const std::string width = text.substr(0, x), height = x == std::string::npos ? "" : text.substr(x + 1);
    if (!allDigits(width) || !allDigits(height))
        return {std::nullopt, inQuotes(text) + " is not a size WxH, as 1024x768"};
    // Digits that overflow an int give no value here, so they are reported as out of range, not as
    // badly formed.
    const auto w = number<int>(width), h = number<int>(height);
    const auto within = [](std::optional<int> side)
    { return side && *side >= 1 && *side <= pictures::MAX_PICTURE_SIDE; };
    if (!within(w) || !within(h))
        return {std::nullopt, inQuotes(text) + ": width and height go from 1 to " +
                                  std::to_string(pictures::MAX_PICTURE_SIDE)};
    return {pictures::PictureSize{*w, *h}, ""};
}

Parsed<int> parseFrames(const std::string& text)
{
    const auto frames = allDigits(text) ? number<int>(text) : std::nullopt;
    if (!frames || *frames < 1 || *frames > MAX_FRAMES)
        return {std::nullopt,
                inQuotes(text) + " is not a count of frames from 1 to " + std::to_string(MAX_FRAMES)};
    return {frames, ""};
}

Parsed<pictures::Tolerance> parseTolerance(const std::string& text)
{
    const std::vector<std::string> all = parts(text);
    if (all.size() > 3)
        return {std::nullopt, inQuotes(text) + " has more than three parts, C[,P[%][,B]]"};
    // Parts that are not given keep the values of a fresh Tolerance. "24,24,32" sets channel 24,
    // pixels 24 and block 32.
    pictures::Tolerance tolerance;
    const auto channel = allDigits(all[0]) ? number<int>(all[0]) : std::nullopt;
    if (!channel || *channel > MAX_CHANNEL)
        return {std::nullopt, inQuotes(all[0]) + " is not a difference in a channel from 0 to 255"};
    tolerance.channel = *channel;
    if (all.size() > 1)
        if (const std::string why = readAllowance(all[1], tolerance); !why.empty())
            return {std::nullopt, why};
    if (all.size() > 2)
    {
        const auto block = allDigits(all[2]) ? number<int>(all[2]) : std::nullopt;
        if (!block || !isPowerOfTwo(*block) || *block > MAX_BLOCK)
            return {std::nullopt, inQuotes(all[2]) + " is not a block size of 1, 2, 4, 8, 16, 32 or 64"};
        tolerance.block = *block;
    }
    return {tolerance, ""};
}

std::string pictureFormatProblem(const std::string& file)
{
    std::string extension = std::filesystem::path(file).extension().string();
    // tolower is undefined for negative values, which a plain char can hold outside ASCII, so each
    // character passes as unsigned.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::find(std::begin(PICTURE_EXTENSIONS), std::end(PICTURE_EXTENSIONS), extension) !=
        std::end(PICTURE_EXTENSIONS))
        return "";
    return inQuotes(file) + " ends neither in .png nor in .jpg or .jpeg";
}

} // namespace cli
