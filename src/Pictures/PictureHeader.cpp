#include "Pictures/PictureHeader.h"

#include <limits>

namespace pictures
{

namespace
{
const std::string_view PNG_SIGNATURE("\x89PNG\r\n\x1a\n", 8);
const std::size_t METADATA_BYTES = 1 << 20;
const std::size_t BYTES_A_PIXEL = 8;

// The big-endian number of `count` bytes at `at`.
unsigned long bigEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    unsigned long value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Nullopt for sides beyond what a PNG may have: no more than 2^31 - 1 each.
std::optional<PictureSize> sizeOf(unsigned long width, unsigned long height)
{
    const auto largest = static_cast<unsigned long>(std::numeric_limits<int>::max());
    if (width > largest || height > largest)
        return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> pngSize(std::string_view bytes)
{
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return sizeOf(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

// The frame headers (SOF0 to SOF15) hold the size; C4, C8 and CC are other segments of that range.
bool isFrameHeader(unsigned char marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, with no length after them: TEM, the restarts, the start of the image.
bool standsAlone(unsigned char marker)
{
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
}

// The segments from the start of the image to its first frame header; the image's data (SOS) or its end
// before one means that it has none.
std::optional<PictureSize> jpegSize(std::string_view bytes)
{
    std::size_t at = 2;
    while (at + 1 < bytes.size())
    {
        if (static_cast<unsigned char>(bytes[at]) != 0xff)
            return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        at += 2;
        if (marker == 0xff)
        {
            --at; // fill bytes before a marker
            continue;
        }
        if (standsAlone(marker))
            continue;
        if (marker == 0xd9 || marker == 0xda || at + 2 > bytes.size())
            return std::nullopt;
        if (isFrameHeader(marker))
            return at + 7 > bytes.size() ? std::nullopt
                                         : sizeOf(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 3, 2));
        // A length below 2 leads back into the length itself, which starts no marker.
        at += bigEndian(bytes, at, 2);
    }
    return std::nullopt;
}
} // namespace

std::optional<PictureSize> headerSize(std::string_view bytes)
{
    if (bytes.substr(0, PNG_SIGNATURE.size()) == PNG_SIGNATURE)
        return pngSize(bytes);
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xff\xd8")
        return jpegSize(bytes);
    return std::nullopt;
}

std::size_t largestPictureFile(PictureSize size)
{
    const auto width = static_cast<std::size_t>(size.width);
    const auto height = static_cast<std::size_t>(size.height);
    // A PNG's row starts with the byte of its filter.
    return (width * BYTES_A_PIXEL + 1) * height + METADATA_BYTES;
}

} // namespace pictures
