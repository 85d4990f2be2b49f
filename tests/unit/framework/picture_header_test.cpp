/*
 * Feeds hand-built PNG and JPEG headers to headerSize and checks the size found, or that none is.
 * The helpers assemble just the bytes that come before and around the size, and the rows of
 * HEADERS cut or overwrite them at known offsets. A last test bounds the file length accepted for
 * a given size.
 */
#include "Pictures/PictureHeader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using pictures::PictureSize;

namespace
{
// Takes numbers rather than a literal so that zero bytes are kept and do not end the string.
std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (const int v : values)
        text += static_cast<char>(v);
    return text;
}

// A PNG's signature and the start of its IHDR chunk, of `width` by `height`.
std::string pngHead(unsigned width, unsigned height)
{
    // Most significant byte first, as PNG stores numbers: 1024 becomes 0, 0, 4, 0.
    const auto be = [](unsigned v) {
        return bytes({int(v >> 24), int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)});
    };
    // 13 is the length of IHDR's data: 4 bytes of width, 4 of height and the five at the end. The
    // checksum is left out, so no size here depends on it.
    return "\x89PNG\r\n\x1a\n" + be(13) + "IHDR" + be(width) + be(height) + bytes({8, 2, 0, 0, 0});
}

// A JPEG's segments up to a baseline frame header of `width` by `height`.
std::string jpegHead(const std::string& before, int width, int height)
{
    // A JPEG frame gives height before width: 640 by 480 is written 1, 224, 2, 128.
    return bytes({0xff, 0xd8}) + before +
           bytes({0xff, 0xc0, 0, 17, 8, height >> 8, height & 255, width >> 8, width & 255, 3});
}

// A segment's length counts its own two bytes: 2 + 4 for JFIF + 10 zeros = 16.
const std::string APP0 = bytes({0xff, 0xe0, 0, 16}) + "JFIF" + std::string(10, '\0');

struct Header
{
    const char* label;
    std::string bytes;
    std::optional<PictureSize> size;
};

void PrintTo(const Header& header, std::ostream* os)
{
    *os << header.label;
}

class PictureHeader : public ::testing::TestWithParam<Header>
{
};

TEST_P(PictureHeader, GivesTheSizeWithoutDecoding)
{
    const std::optional<PictureSize> size = pictures::headerSize(GetParam().bytes);
    ASSERT_EQ(size.has_value(), GetParam().size.has_value());
    if (size)
    {
        EXPECT_EQ(std::make_pair(size->width, size->height),
                  std::make_pair(GetParam().size->width, GetParam().size->height));
    }
}

// PNG offsets: the chunk type is at 12, width at 16 and height at 20, so a cut at 22 leaves half a
// height. In a JPEG, the frame's 0xff is at APP0.size() + 2 and its marker code one further, where
// 0xc2 makes it progressive. A segment length of 0 is invalid because the length includes itself.
const Header HEADERS[] = {
    {"Png", pngHead(1024, 768), PictureSize{1024, 768}},
    {"PngOfTheLargestSides", pngHead(0x7fffffff, 1), PictureSize{0x7fffffff, 1}},
    {"PngBeyondAnySide", pngHead(0x80000000u, 1), std::nullopt},
    {"PngCutInItsHeader", pngHead(1024, 768).substr(0, 22), std::nullopt},
    {"PngWithoutIhdrFirst", pngHead(1024, 768).replace(12, 4, "IDAT"), std::nullopt},
    {"Jpeg", jpegHead(APP0, 640, 480), PictureSize{640, 480}},
    {"JpegProgressive", jpegHead(APP0, 3, 65535).replace(APP0.size() + 3, 1, "\xc2"), PictureSize{3, 65535}},
    {"JpegWithFillBytesBeforeAMarker", jpegHead(bytes({0xff, 0xff}) + APP0, 8, 9), PictureSize{8, 9}},
    {"JpegWithAHuffmanTableFirst", jpegHead(bytes({0xff, 0xc4, 0, 3, 0}), 8, 9), PictureSize{8, 9}},
    {"JpegCutInItsFrameHeader", jpegHead(APP0, 640, 480).substr(0, APP0.size() + 8), std::nullopt},
    {"JpegWhoseDataComesFirst", bytes({0xff, 0xd8, 0xff, 0xda, 0, 2}) + jpegHead("", 8, 9), std::nullopt},
    {"JpegWithASegmentOfNoLength", bytes({0xff, 0xd8, 0xff, 0xe1, 0, 0}) + jpegHead("", 8, 9), std::nullopt},
    {"JpegWithAGarbledSegment", bytes({0xff, 0xd8, 0x12, 0x34}), std::nullopt},
    {"Empty", "", std::nullopt},
    {"Text", "not a picture", std::nullopt},
    {"Bitmap", "BM" + std::string(60, '\0'), std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Table, PictureHeader, ::testing::ValuesIn(HEADERS),
                         [](const auto& info) { return std::string(info.param.label); });

// A picture file of a size holds its pixels stored plainly at most, 8 bytes each, and a little more.
TEST(LargestPictureFile, HoldsEveryPixelStoredPlainly)
{
    EXPECT_GT(pictures::largestPictureFile({1, 1}), 8u);
    // 8192 * 8192 * 8 is 536870912, and even times 9 it fits 32 unsigned bits.
    EXPECT_GT(pictures::largestPictureFile({8192, 8192}), 8192u * 8192u * 8u);
    EXPECT_LT(pictures::largestPictureFile({8192, 8192}), 8192u * 8192u * 9u);
}
} // namespace
