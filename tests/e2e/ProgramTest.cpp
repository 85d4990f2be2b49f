/*
 * Drives a program through a DemoRun and judges it by its window, its output and its files. A test
 * prepares the run folder first (useTestMaterial, setOption), then calls startAccepted, and
 * watches for effects with helpers that poll until a timeout, because the program works in a
 * process of its own. The free functions cut parts out of captured windows or handle the run
 * folder's files and text. After a failure TearDown prints the program's output and, unless
 * keepFailedRun is off, keeps the folder.
 */
#include "ProgramTest.h"

#include "ImageFiles.h"
#include "Wait.h"

#include <X11/keysym.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;
using namespace e2e;

ProgramTest::ProgramTest(const std::string& program) : ProgramTest(fs::path(E2E_RUN_DIR) / program, program)
{
}

ProgramTest::ProgramTest(const fs::path& runDirectory, const std::string& program)
    : run(runDirectory, program)
{
}

void ProgramTest::TearDown()
{
    if (!HasFailure())
        return;
    if (keepFailedRun)
        keepRunFolder();
    std::cout << "standard output:\n" << run.out() << "standard error:\n" << run.err();
}

void ProgramTest::keepRunFolder()
{
    // Comes first, so that the folder is kept even when no screenshot can be taken.
    run.folder().keep();
    if (run.window() && run.running())
    {
        // The program can end between the check above and the capture; the exception stops here so
        // that TearDown still prints the output.
        try
        {
            savePng(run.capture(), run.folder().file("failure.png").string());
        }
        catch (const std::exception& e)
        {
            std::cout << "no screenshot: " << e.what() << "\n";
        }
    }
    std::cout << "run folder kept: " << run.folder().path().string() << "\n";
}

void ProgramTest::useTestMaterial(const std::string& material)
{
    const fs::path media = run.folder().file(TEST_MEDIA);
    fs::create_directories(media);
    // copy_file throws when the target exists, so a run folder takes this set-up once.
    fs::copy_file(fs::path(E2E_MEDIA_DIR) / "E2E.material", media / "E2E.material");
    // E2E/Reloadable's texture, which a test may write anew: a script that names a texture that no
    // location has is broken.
    savePng(Image(16, 16, {255, 255, 255}), (media / "e2e_reload.png").string());
    run.folder().addResourceLocation(media);
    run.folder().write("material.txt", material);
}

bool ProgramTest::startAccepted()
{
    try
    {
        run.startAccepted();
        return true;
    }
    catch (const std::exception& e)
    {
        // Records the failure without leaving the test: the caller has to check the result and
        // stop.
        ADD_FAILURE() << e.what() << "; the program: " << run.waitForExit();
        return false;
    }
}

::testing::AssertionResult ProgramTest::exitsWith(int code)
{
    const ExitStatus status = run.waitForExit();
    if (status.exitedWith(code))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program ended with " << status << ", not exit code " << code;
}

void ProgramTest::quit()
{
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

bool ProgramTest::noticeShown()
{
    // More than 100 pixels count as shown, while noticeGone wants exactly 0: at 40 pixels neither
    // holds and both go on waiting.
    return waitUntil([&] { return noticePixels(run) > 100; }, run.timeouts().frames);
}

bool ProgramTest::noticeGone()
{
    return waitUntil([&] { return noticePixels(run) == 0; }, run.timeouts().frames);
}

bool ProgramTest::saysOnError(const std::string& line, size_t from)
{
    // With `from` set to the length of run.err() before an action, an earlier copy of the line
    // cannot end the wait.
    return waitUntil([&] { return run.err().find(line, from) != std::string::npos; }, run.timeouts().frames);
}

namespace regions
{
Rect scene(const Image& window)
{
    // At 1024 x 768 this is x from 256 to 767 over the full height. It includes the strip that
    // noticePixels reads, so a message on show is part of captureScene's picture.
    return {window.width() / 4, 0, window.width() / 2, window.height()};
}

Rect topRight(const Image& window)
{
    return {window.width() * 3 / 4, 0, window.width() / 4, window.height() / 3};
}

Rect bottomLeft(const Image& window)
{
    return {0, window.height() / 2, window.width() / 4, window.height() / 2};
}
} // namespace regions

Image captureScene(const DemoRun& run)
{
    const Image shot = run.capture();
    return shot.crop(regions::scene(shot));
}

long noticePixels(const DemoRun& run)
{
    const Image window = run.capture();
    return window.crop({window.width() / 4, 0, window.width() / 2, window.height() / 8})
        .count([](Rgb c) { return !c.near(BLACK, 16); });
}

void setOption(RunFolder& folder, const std::string& name, const std::string& value)
{
    std::string settings = folder.read("ogre.cfg");
    // An option that is not in the file throws std::out_of_range at the replace. On a last line
    // without a line ending, `end` is npos and the replace runs to the end of the text.
    const auto start = settings.find(name + "=");
    const auto end = settings.find('\n', start);
    settings.replace(start, end - start, name + "=" + value);
    folder.write("ogre.cfg", settings);
}

fs::path unwatchedName(const RunFolder& folder, const fs::path& file)
{
    const fs::path unwatched = folder.file("unwatched");
    fs::create_directories(unwatched);
    const fs::path name = unwatched / file.filename();
    // A hard link needs both names on one file system, and throws if the name exists already.
    fs::create_hard_link(file, name);
    return name;
}

std::vector<std::string> writtenScreenshots(DemoRun& run, std::size_t count)
{
    // A file can be listed while it is still being written; a readable size tells that its header
    // has arrived.
    const auto readable = [&](const std::string& name)
    { return jpegSize(run.folder().file(name).string()).has_value(); };
    std::vector<std::string> shots;
    waitUntil(
        [&]
        {
            shots = run.folder().filesStartingWith("screenshot");
            // Each has its sidecar beside it.
            shots.erase(std::remove_if(shots.begin(), shots.end(),
                                       [](const std::string& name)
                                       { return fs::path(name).extension() != ".jpg"; }),
                        shots.end());
            return shots.size() == count && std::all_of(shots.begin(), shots.end(), readable);
        },
        run.timeouts().frames);
    // The wait's outcome is dropped: after a timeout this is the last listing, so callers must
    // check its size.
    return shots;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string inFolder(std::string text, const RunFolder& folder)
{
    // Each search starts again at the beginning, so the folder's path must not itself contain
    // "%F".
    for (std::size_t at = text.find("%F"); at != std::string::npos; at = text.find("%F"))
        text.replace(at, 2, folder.path().string());
    return text;
}

std::optional<std::pair<double, double>> centroid(const Image& image, Rgb colour)
{
    double sumX = 0, sumY = 0;
    long count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.at(x, y) == colour)
            {
                // Sums pixel indices of exact colour matches: pixels at x = 10 and x = 11 give
                // 10.5.
                sumX += x;
                sumY += y;
                ++count;
            }
    if (count == 0)
        return std::nullopt;
    return std::make_pair(sumX / count, sumY / count);
}
