/*
 * Writes pictures to a temporary folder and reads them back, to check what PNG and JPEG preserve,
 * how a size is read alone, and how failures are worded. The fixture supplies the engine, the
 * folder and a picture of colour blocks that the tests share. The refusal tests build awkward
 * files first, then compare the text of the exception thrown for each.
 */
#include "Pictures/PictureFiles.h"

#include "HeadlessEngine.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

using pictures::Picture;
using pictures::Rgb;

namespace
{
class PictureFiles : public ::testing::Test
{
protected:
    // Blocks of colour: JPEG keeps them close, where single pixels would smear.
    static Picture blocks()
    {
        // Each colour fills a column 16 pixels wide, so a width of 64 shows all four once: x = 15
        // is still the first and x = 16 the second.
        const Rgb colours[] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {230, 230, 230}};
        Picture picture(64, 32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.set(x, y, colours[(x / 16) % 4]);
        return picture;
    }

    std::string file(const std::string& name) const { return (folder.path() / name).string(); }

    // gtest builds a new fixture for each test, so tests can reuse names such as shot.png. Being
    // declared first, the engine is destroyed after the folder.
    media::HeadlessEngine engine{PROGRAMS_IMAGE_CODEC};
    TempFolder folder;
};

TEST_F(PictureFiles, PngKeepsEveryPixel)
{
    Picture picture = blocks();
    // A lone odd pixel inside a block would be lost or blurred by any lossy step.
    picture.set(3, 5, {1, 2, 3});
    pictures::writePicture(picture, file("shot.png"));
    EXPECT_EQ(pictures::readPicture(file("shot.png")), picture);
}

TEST_F(PictureFiles, JpegKeepsTheSizeAndTheColours)
{
    pictures::writePicture(blocks(), file("shot.jpg"));
    const Picture read = pictures::readPicture(file("shot.jpg"));
    ASSERT_EQ(read.width(), 64);
    ASSERT_EQ(read.height(), 32);
    // Samples x = 8, 24, 40 and 56, the middle of each block, away from the edges where JPEG mixes
    // neighbouring colours.
    for (int x = 8; x < 64; x += 16)
        EXPECT_TRUE(read.at(x, 16).near(blocks().at(x, 16), 8)) << read.at(x, 16) << " at " << x;
}

// The format is read from the file's first bytes: a PNG named .jpg is still read.
TEST_F(PictureFiles, AWrongExtensionDoesNotMatterToReading)
{
    pictures::writePicture(blocks(), file("shot.png"));
    // The copy keeps the PNG bytes, so an exact match is expected where a real JPEG would only
    // come near.
    std::filesystem::copy_file(file("shot.png"), file("shot.jpg"));
    EXPECT_EQ(pictures::readPicture(file("shot.jpg")), blocks());
}

TEST_F(PictureFiles, AFrameOfAnotherFormatIsReadAsRgb)
{
    // Two pixels in blue, green, red, alpha order: 10, 20, 30 must come out as red 30, green 20,
    // blue 10. The second has alpha 0, which must not alter its colour.
    const unsigned char bgra[] = {10, 20, 30, 255, 40, 50, 60, 0};
    // PixelBox takes a pointer to writable data, hence the cast.
    const Ogre::PixelBox box(2, 1, 1, Ogre::PF_BYTE_BGRA, const_cast<unsigned char*>(bgra));
    const Picture picture = pictures::pictureOf(box);
    ASSERT_EQ(picture.width(), 2);
    EXPECT_EQ(picture.at(0, 0), (Rgb{30, 20, 10}));
    EXPECT_EQ(picture.at(1, 0), (Rgb{60, 50, 40}));
}

TEST_F(PictureFiles, TheSizeIsReadFromTheHeaderOfEither)
{
    pictures::writePicture(blocks(), file("shot.png"));
    pictures::writePicture(blocks(), file("shot.jpg"));
    for (const char* name : {"shot.png", "shot.jpg"})
    {
        const pictures::PictureSize size = pictures::readPictureSize(file(name));
        EXPECT_EQ(std::make_pair(size.width, size.height), std::make_pair(64, 32)) << name;
    }
}

// What a reference given by mistake may be: none is waited for, read without end or decoded where its
// size is more than any picture's.
TEST_F(PictureFiles, WhatIsNoPictureFileIsRefusedBeforeItIsDecoded)
{
    // Opening a FIFO to read normally blocks until something writes to it, so a reader that did
    // not look at the file type first would hang the test here. /dev/zero, reached through a link,
    // would never end.
    ASSERT_EQ(::mkfifo(file("fifo.png").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", file("zero.png"));
    std::filesystem::create_directory(file("folder.png"));
    pictures::writePicture(Picture(2, 2), file("padded.png"));
    // Grows the valid 2 by 2 PNG to 2 MiB with zeros: its header remains right, but the file is
    // far too long for that size.
    std::filesystem::resize_file(file("padded.png"), 2 << 20);
    std::string huge;
    {
        std::ifstream in(file("padded.png"), std::ios::binary);
        huge.assign(33, '\0');
        // 33 bytes are the 8 of the signature and the 25 of the whole IHDR chunk: length, type, 13
        // of data and a checksum.
        in.read(huge.data(), 33);
    }
    // Width is at bytes 16 to 19 and height at 20 to 23: 0x000186a0 is 100000, then 1. The
    // explicit length of 8 keeps the zero bytes, at the first of which the literal would otherwise
    // end.
    huge.replace(16, 8, std::string("\x00\x01\x86\xa0\x00\x00\x00\x01", 8));
    std::ofstream(file("huge.png"), std::ios::binary) << huge;
    const struct
    {
        const char* name;
        std::string why;
        bool headerRead; // its header alone is a picture's
    } cases[] = {
        {"fifo.png", ": it is a FIFO, not a file", false},
        {"zero.png", ": it is a character device, not a file", false},
        {"folder.png", ": it is a directory, not a file", false},
        {"huge.png", ": its header gives a size of 100000x1, where a picture's sides go from 1 to 8192",
         false},
        {"padded.png", ": larger than a picture of 2x2 can be", true},
    };
    // Turns a refusal into its message, so that a read that succeeds can be compared in the same
    // way.
    const auto refusal = [](const std::function<void()>& read)
    {
        try
        {
            read();
        }
        catch (const std::runtime_error& e)
        {
            return std::string(e.what());
        }
        return std::string("nothing refused");
    };
    for (const auto& c : cases)
    {
        const std::string refused = "cannot read " + file(c.name) + c.why;
        EXPECT_EQ(refusal([&] { pictures::readPicture(file(c.name)); }), refused);
        // Reading the size of padded.png succeeds, as its header is sound; reading the picture
        // itself is what fails.
        EXPECT_EQ(refusal([&] { pictures::readPictureSize(file(c.name)); }),
                  c.headerRead ? "nothing refused" : refused);
    }
}

// Each failure names the file, so that the program's one line says which picture it could not use.
TEST_F(PictureFiles, WhatCannotBeReadOrWrittenSaysWhichAndWhy)
{
    std::ofstream(file("notes.png")) << "not a picture";
    const struct
    {
        std::function<void()> attempt;
        std::string path;
        // Part of the message. An empty one is found in any text, so those rows check the path
        // alone.
        std::string why;
    } cases[] = {
        {[&] { pictures::readPicture(file("missing.png")); }, file("missing.png"), "No such file"},
        {[&] { pictures::readPicture(file("notes.png")); }, file("notes.png"), "not a PNG or JPEG picture"},
        {[&] { pictures::writePicture(blocks(), file("no/such/folder.png")); }, file("no/such/folder.png"),
         ""},
        {[&] { pictures::writePicture(blocks(), file("shot.unknown")); }, file("shot.unknown"), ""},
    };
    for (const auto& c : cases)
    {
        try
        {
            // A return without an exception reaches the failure below, which names the path and
            // lets the loop go on.
            c.attempt();
            ADD_FAILURE() << c.path << " did not fail";
        }
        catch (const std::runtime_error& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
}
} // namespace
