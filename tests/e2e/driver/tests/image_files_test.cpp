// Image files: PNG written for textures and the gallery, JPEG sizes read from screenshot files.
#include "ImageFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace e2e;

namespace
{
// Of this test process alone: other builds' tests may run at the same time.
std::filesystem::path scratch(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("e2e-" + std::to_string(getpid()) + "-" + name);
}

void writeBytes(const std::filesystem::path& path, const std::vector<int>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    for (int b : bytes)
        out.put(static_cast<char>(b));
}

std::string run(const std::string& command)
{
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    pclose(pipe);
    return output;
}

// Start of image, a JFIF segment and a Huffman table before the frame header, as encoders write them.
const std::vector<int> HEAD = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J',  'F',
                               'I',  'F',  0xFF, 0xC4, 0x00, 0x04, 0x00, 0x00};
// A frame header of the given type for 1024 x 768 (height first), one component.
std::vector<int> withFrame(int marker)
{
    std::vector<int> bytes = HEAD;
    bytes.insert(bytes.end(),
                 {0xFF, marker, 0x00, 0x0B, 0x08, 0x03, 0x00, 0x04, 0x00, 0x01, 0x01, 0x11, 0x00});
    return bytes;
}
} // namespace

TEST(ImageFilesTest, JpegSizeIsReadFromTheFrameHeader)
{
    const auto path = scratch("size-test.jpg");
    for (int marker : {0xC0, 0xC1, 0xC2})
    {
        writeBytes(path, withFrame(marker));
        EXPECT_EQ(jpegSize(path.string()), std::make_pair(1024, 768)) << std::hex << marker;
    }

    writeBytes(path, HEAD);
    EXPECT_EQ(jpegSize(path.string()), std::nullopt);
    writeBytes(path, {0x89, 'P', 'N', 'G'});
    EXPECT_EQ(jpegSize(path.string()), std::nullopt);
    std::filesystem::remove(path);
    EXPECT_EQ(jpegSize(path.string()), std::nullopt);
}

TEST(ImageFilesTest, JpegSizeMatchesARealEncoder)
{
    const auto path = scratch("real-test.jpg");
    run("convert -size 321x123 xc:red " + path.string());
    EXPECT_EQ(jpegSize(path.string()), std::make_pair(321, 123));
    std::filesystem::remove(path);
}

TEST(ImageFilesTest, PngHoldsTheImagesPixels)
{
    const auto path = scratch("png-test.png");
    Image image(3, 2, {0, 0, 255});
    image.set(2, 1, {255, 128, 0});

    savePng(image, path.string());

    EXPECT_EQ(run("identify -format '%w %h %[pixel:p{0,0}] %[pixel:p{2,1}]' " + path.string()),
              "3 2 srgb(0,0,255) srgb(255,128,0)");
    std::filesystem::remove(path);
}

TEST(ImageFilesTest, PngReadsBackAsWrittenAndInOtherEncoders)
{
    const auto path = scratch("png-read-test.png");
    Image image(3, 2, {0, 0, 255});
    image.set(2, 1, {255, 128, 0});
    savePng(image, path.string());
    EXPECT_EQ(loadPng(path.string()), image);

    // A palette picture with transparency, as image tools write small ones.
    run("convert -size 4x3 xc:'rgba(10,200,30,0.5)' PNG8:" + path.string());
    const auto palette = loadPng(path.string());
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->bounds(), (Rect{0, 0, 4, 3}));

    writeBytes(path, {0xFF, 0xD8, 0xFF});
    EXPECT_EQ(loadPng(path.string()), std::nullopt);
    std::filesystem::remove(path);
    EXPECT_EQ(loadPng(path.string()), std::nullopt);
}
