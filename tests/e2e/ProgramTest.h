#pragma once

// GoogleTest before the driver: the driver's sources use Xlib, whose macros break GoogleTest's names.
#include <gtest/gtest.h>

#include "DemoRun.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A fresh run of a program under its own X server. A failed case keeps its run folder, with the program's
// output, its log and a screenshot of the window, and names it in the test's output.
class ProgramTest : public ::testing::Test
{
protected:
    explicit ProgramTest(const std::string& program);
    // A program of the tests' own, from its run folder `runDirectory`.
    ProgramTest(const std::filesystem::path& runDirectory, const std::string& program);
    void TearDown() override;

    // Puts the tests' own materials into the run folder's resource locations, in the folder TEST_MEDIA
    // where a test may put textures too, and names `material` in material.txt.
    void useTestMaterial(const std::string& material);
    // Starts the program and accepts the dialog; false (with the reason reported) if no window comes.
    bool startAccepted();
    // Waits for the program's end: success if it exited with `code`, otherwise how it ended.
    ::testing::AssertionResult exitsWith(int code);
    // Presses Escape and expects the program to end well.
    void quit();

    // Whether the window's messages come to show, or to be gone, before the frame timeout.
    bool noticeShown();
    bool noticeGone();
    // Whether standard error comes to hold `line` after its first `from` bytes.
    bool saysOnError(const std::string& line, size_t from = 0);

    e2e::DemoRun run;
    // Whether a failed case keeps its run folder for a look; one whose messages tell all clears it.
    bool keepFailedRun = true;

private:
    // Keeps the run folder, with a screenshot of the window, and names it.
    void keepRunFolder();
};

namespace regions
{
// Parts of the window by what they show, as fractions of its size so that any window size works: the
// scene between the overlay's columns, the details panel's corner, the frame statistics' corner.
e2e::Rect scene(const e2e::Image& window);
e2e::Rect topRight(const e2e::Image& window);
e2e::Rect bottomLeft(const e2e::Image& window);
} // namespace regions

// The scene's part of the run's window as it shows now.
e2e::Image captureScene(const e2e::DemoRun& run);

// How many pixels are drawn at the top centre of the window, where the window's messages are and nothing
// else is drawn.
long noticePixels(const e2e::DemoRun& run);

// Gives an option of the run folder's ogre.cfg a value of its own, which the dialog then shows and Accept
// keeps.
void setOption(e2e::RunFolder& folder, const std::string& name, const std::string& value);

// Another name of `file` (a hard link) in a folder that no program watches: what is written through it
// changes the file on disk without a word to the program's live editing, as a test of F5 needs.
std::filesystem::path unwatchedName(const e2e::RunFolder& folder, const std::filesystem::path& file);

// In the run folder: the tests' materials and their textures.
const char* const TEST_MEDIA = "e2e-media";

// How the framework begins, on standard error, its report of the failure that ends a program.
const char* const FAILURE_REPORT = "An exception has occured: ";

const e2e::Rgb BLACK{0, 0, 0};
const e2e::Rgb FLAT_RED{255, 0, 0};

// The names of the screenshots in the run's folder (not their sidecars) once there are `count` of them,
// each a JPEG whose size can be read; what there is when the frame timeout passes first.
std::vector<std::string> writtenScreenshots(e2e::DemoRun& run, std::size_t count);

// Whether `part` stands anywhere in `text`: a program's output or log, say.
bool contains(const std::string& text, const std::string& part);

// `text` with each "%F" in it replaced by the path of `folder`: a message expected of a run, which names
// the run folder's files.
std::string inFolder(std::string text, const e2e::RunFolder& folder);

// The mean position of the pixels of `colour`, if there are any.
std::optional<std::pair<double, double>> centroid(const e2e::Image& image, e2e::Rgb colour);
