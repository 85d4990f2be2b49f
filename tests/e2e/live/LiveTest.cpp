/*
 * Prepares a folder of media for a program, saves files in it the ways editors do, and polls
 * captures of the window until a colour or picture appears. Tests call useLiveMaterial before the
 * start, then change files under media(). Both waits return false once the frame timeout runs out.
 * drawnAfresh cuts its picture to the same area as scenePicture, so comesToShow can compare the
 * two.
 */
#include "LiveTest.h"

#include "ImageFiles.h"
#include "Wait.h"

#include <X11/keysym.h>

#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace e2e;

namespace live_test
{
namespace
{
// Enough of the head to tell its colour from stray pixels of the overlay.
const long HEAD_PIXELS = 500;
} // namespace

// The first style neither creates nor shortens the file, so a shorter text would leave the old
// tail behind.
const SaveStyle SAVE_STYLES[4] = {
    {"written in place", [](const fs::path& file, const std::string& text)
     { std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << text; }},
    {"truncated, then written",
     [](const fs::path& file, const std::string& text)
     {
         // For 20 ms the running program can find the file empty.
         std::ofstream(file, std::ios::trunc).close();
         std::this_thread::sleep_for(std::chrono::milliseconds(20));
         std::ofstream(file, std::ios::app) << text;
     }},
    {"written to a temporary file renamed over it",
     [](const fs::path& file, const std::string& text)
     {
         // Kept in the same folder, so the rename replaces the file in one step.
         const fs::path temporary = file.parent_path() / ("." + file.filename().string() + ".swp");
         writeFile(temporary, text);
         fs::rename(temporary, file);
     }},
    {"deleted and created again",
     [](const fs::path& file, const std::string& text)
     {
         fs::remove(file);
         std::this_thread::sleep_for(std::chrono::milliseconds(20));
         writeFile(file, text);
     }},
};

void copyLiveMedia(const fs::path& to)
{
    // Creates `to` if needed, but throws if a file is already there.
    fs::copy(LIVE_MEDIA_DIR, to);
    // A script that names a texture that no location has is broken.
    savePng(Image(16, 16, BLUE), (to / "live_colour.png").string());
}

std::string colourFunction(const char* rgb)
{
    return std::string("vec4 liveColour()\n{\n    return vec4(") + rgb + ", 1.0);\n}\n";
}

void LiveTest::useLiveMaterial(const std::string& material)
{
    copyLiveMedia(media());
    run.folder().addResourceLocation(media());
    run.folder().write("material.txt", material);
}

bool LiveTest::shows(Rgb colour)
{
    return waitUntil([&] { return captureScene(run).countNear(colour, TOLERANCE) > HEAD_PIXELS; },
                     run.timeouts().frames);
}

Rect LiveTest::comparedArea(const Image& window)
{
    // A 1024x768 window gives x 256 to 768 and y 192 down to the bottom edge.
    return {window.width() / 4, window.height() / 4, window.width() / 2, window.height() * 3 / 4};
}

Image LiveTest::scenePicture()
{
    const Image window = run.capture();
    return window.crop(comparedArea(window));
}

bool LiveTest::comesToShow(const Image& picture)
{
    return waitUntil([&] { return scenePicture().countDifferent(picture, CHANNEL) <= DIFFERING; },
                     run.timeouts().frames);
}

Image LiveTest::drawnAfresh(DemoRun& drawing)
{
    const Image window = run.capture();
    const std::string file = drawing.folder().file("fresh.png").string();
    const std::string size = std::to_string(window.width()) + "x" + std::to_string(window.height());
    EXPECT_TRUE(drawing.runCompanion({"--render", file, "--size", size}).exitedWith(0))
        << drawing.companionErr();
    // An unreadable picture gives an empty image.
    const std::optional<Image> drawn = loadPng(file);
    return drawn ? drawn->crop(comparedArea(*drawn)) : Image();
}
} // namespace live_test
