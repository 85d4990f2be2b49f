/*
 * Writes and reads PNG files through libpng, and finds a JPEG's size by walking its marker
 * segments up to the frame header. Writing goes row by row, and libpng's errors jump back into
 * savePng, which throws; reading uses libpng's simplified interface, whose calls return a failure
 * that becomes nullopt.
 */
#include "ImageFiles.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace e2e
{

namespace
{
struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Refills one buffer of width * 3 bytes for each line. It runs under savePng's setjmp: a libpng
// error in here does not return but jumps there.
void writeRows(png_structp png, png_infop info, const Image& image)
{
    png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(image.width()) * 3);
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const Rgb c = image.at(x, y);
            row[x * 3] = c.r;
            row[x * 3 + 1] = c.g;
            row[x * 3 + 2] = c.b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
}

// Start-of-frame markers: baseline, extended, progressive and lossless, Huffman or arithmetic coded.
bool isStartOfFrame(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The high byte comes first: 0x01 then 0x2C gives 256 + 44 = 300.
int readBigEndian16(std::istream& in)
{
    const int high = in.get();
    const int low = in.get();
    return (high << 8) | low;
}
} // namespace

void savePng(const Image& image, const std::string& path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here with a non-zero value, so this point is set
    // before the first call that writes.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode " + path);
    }
    png_init_io(png, file.get());
    writeRows(png, info, image);
    png_destroy_write_struct(&png, &info);
}

std::optional<Image> loadPng(const std::string& path)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return std::nullopt;
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which computes the buffer size from it.
    png.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr))
    {
        png_image_free(&png);
        return std::nullopt;
    }
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            // Rows are packed without padding (row stride 0 above): pixel (2, 1) of an image 10
            // wide starts at byte (1 * 10 + 2) * 3 = 36.
            const png_byte* p = &bytes[(static_cast<std::size_t>(y) * image.width() + x) * 3];
            image.set(x, y, {p[0], p[1], p[2]});
        }
    return image;
}

std::optional<std::pair<int, int>> jpegSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing file ends here too, as get() then gives end-of-file instead of 0xFF.
    if (in.get() != 0xFF || in.get() != 0xD8)
        return std::nullopt;
    while (in)
    {
        if (in.get() != 0xFF)
            return std::nullopt;
        int marker = in.get();
        while (marker == 0xFF)
            marker = in.get();
        const int length = readBigEndian16(in);
        if (isStartOfFrame(marker))
        {
            in.get(); // sample precision
            // The frame header stores the height before the width; the returned pair has the width
            // first.
            const int height = readBigEndian16(in);
            const int width = readBigEndian16(in);
            if (!in)
                return std::nullopt;
            return std::make_pair(width, height);
        }
        // The length counts its own two bytes, already read: a segment of length 16 has 14 left to
        // skip.
        in.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}

} // namespace e2e
