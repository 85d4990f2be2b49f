#pragma once

#include "Pictures/Picture.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace pictures
{

// The width and height that the header of a PNG (its IHDR chunk) or a JPEG (its frame header) at the
// start of `bytes` gives, read without decoding the picture: what the picture will take in memory is known
// before a decoder allocates it. Nullopt for bytes that start neither, or that end before the size.
std::optional<PictureSize> headerSize(std::string_view bytes);

// The most bytes that a file of a picture of `size` can take: every pixel stored without compression at
// 16 bits a channel with transparency, with room for a file's chunks and metadata. A larger file of that
// size is no picture file.
std::size_t largestPictureFile(PictureSize size);

} // namespace pictures
