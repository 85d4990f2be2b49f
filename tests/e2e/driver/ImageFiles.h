#pragma once

#include "Image.h"

#include <optional>
#include <string>

namespace e2e
{

// Writes `image` as an 8-bit RGB PNG; throws std::runtime_error when the file cannot be written.
void savePng(const Image& image, const std::string& path);

// The pixels of a PNG file of any colour type, as 8-bit RGB (transparency dropped); nullopt when the file is
// missing or not a PNG.
std::optional<Image> loadPng(const std::string& path);

// The pixel size that a JPEG file's frame header declares, without decoding the image; nullopt when the
// file is missing or not a JPEG.
std::optional<std::pair<int, int>> jpegSize(const std::string& path);

} // namespace e2e
