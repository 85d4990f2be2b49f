#pragma once

// The fixture of the live editing tests: Tiskavar or another program showing the fixture's materials
// (media/: scripts, shaders and a texture that the tests rewrite), and what a test waits for.
#include "LiveFiles.h"
#include "ProgramTest.h"

#include <filesystem>
#include <string>

namespace live_test
{
const e2e::Rgb RED{255, 0, 0};
const e2e::Rgb GREEN{0, 255, 0};
const e2e::Rgb BLUE{0, 0, 255};
const e2e::Rgb YELLOW{255, 255, 0};
const e2e::Rgb MAGENTA{255, 0, 255};
const e2e::Rgb CYAN{0, 255, 255};
// How far a pixel of the head may be from the colour that it shows.
const int TOLERANCE = 8;
// How far the scene's pictures may differ and still be alike: Mesa's software rasterizer draws a scene
// alike from run to run, in a window or not.
const int CHANNEL = 8;
const long DIFFERING = 50;

// The ways editors save a file.
struct SaveStyle
{
    const char* name;
    void (*save)(const std::filesystem::path& file, const std::string& text);
};

extern const SaveStyle SAVE_STYLES[4];

// The fixture's media copied into `to`, the texture that its scripts name included.
void copyLiveMedia(const std::filesystem::path& to);

// The text of LiveColour.glsl, whose function gives the shader's colour: `rgb` as "1.0, 0.0, 0.0".
std::string colourFunction(const char* rgb);

class LiveTest : public ProgramTest
{
protected:
    explicit LiveTest(const std::string& program) : ProgramTest(program) {}
    LiveTest(const std::filesystem::path& runDirectory, const std::string& program)
        : ProgramTest(runDirectory, program)
    {
    }

    // The fixture's scripts and shaders in a resource location of the run folder, `material` selected.
    void useLiveMaterial(const std::string& material);

    std::filesystem::path media() { return run.folder().file("live-media"); }

    // Whether the head comes to show `colour` before the frame timeout.
    bool shows(e2e::Rgb colour);

    // Where the scene's pictures are compared: between the overlay's columns, below the messages.
    static e2e::Rect comparedArea(const e2e::Image& window);

    e2e::Image scenePicture();

    // Whether the scene comes to show `picture`, within the tolerance, before the frame timeout.
    bool comesToShow(const e2e::Image& picture);

    // What the companion draws from `drawing`'s files now, at the window's size.
    e2e::Image drawnAfresh(e2e::DemoRun& drawing);
};
} // namespace live_test
