/*
 * Starts one scene program for a test case and measures its pictures. A case calls startAccepted()
 * first, which leaves the program and its window in `run`, and quit() last. The free functions
 * hold no state: project() turns a world point into a window point, around() makes that a square
 * of pixels, and meanColour() averages the square.
 */
#include "SceneProgramTest.h"

#include "ImageFiles.h"

#include <X11/keysym.h>

#include <cmath>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;
using namespace e2e;

SceneProgramTest::SceneProgramTest(const std::string& program) : run(fs::path(E2E_RUN_DIR) / program, program)
{
}

void SceneProgramTest::TearDown()
{
    if (!HasFailure())
        return;
    run.folder().keep();
    // The window is 0 until startAccepted() has found one, so a failed start skips the screenshot.
    if (run.window() && run.running())
    {
        // A capture or save that throws must not keep the program's output from being printed
        // below.
        try
        {
            savePng(run.capture(), run.folder().file("failure.png").string());
        }
        catch (const std::exception& e)
        {
            std::cout << "no screenshot: " << e.what() << "\n";
        }
    }
    std::cout << "run folder kept: " << run.folder().path().string() << "\n"
              << "standard output:\n"
              << run.out() << "standard error:\n"
              << run.err();
}

bool SceneProgramTest::startAccepted()
{
    try
    {
        run.startAccepted();
        return true;
    }
    catch (const std::exception& e)
    {
        // A program that is still running holds this message back for up to the exit timeout.
        ADD_FAILURE() << e.what() << "; the program: " << run.waitForExit();
        return false;
    }
}

bool SceneProgramTest::quit()
{
    run.pressKey(XK_Escape);
    const ExitStatus status = run.waitForExit();
    EXPECT_TRUE(status.exitedWith(0)) << status;
    return status.exitedWith(0);
}

WindowPoint project(const double eye[3], double x, double y, double z, int width, int height)
{
    // Half of the 45 degree view is pi / 8. From eye z 0, a point at z -750 has a half view height
    // of about 310.7 units, so a window 600 high shows 0.966 pixels per unit. The point must lie
    // in front of the eye: at equal z the scale would divide by zero.
    const double halfViewHeight = (eye[2] - z) * std::tan(M_PI / 8);
    const double pixelsPerUnit = height / 2.0 / halfViewHeight;
    // Window y grows downward, hence the minus sign.
    return {width / 2.0 + (x - eye[0]) * pixelsPerUnit, height / 2.0 - (y - eye[1]) * pixelsPerUnit};
}

Rect around(const WindowPoint& point, int halfSize)
{
    // The added 1 is the centre pixel: half size 2 around (10.4, 20.6) gives 5x5 from (8, 19).
    return {static_cast<int>(std::lround(point.x)) - halfSize,
            static_cast<int>(std::lround(point.y)) - halfSize, 2 * halfSize + 1, 2 * halfSize + 1};
}

std::ostream& operator<<(std::ostream& os, const MeanColour& c)
{
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

MeanColour meanColour(const Image& image, const Rect& area)
{
    const Image part = image.crop(area);
    MeanColour mean;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
        {
            mean.r += part.at(x, y).r;
            mean.g += part.at(x, y).g;
            mean.b += part.at(x, y).b;
        }
    // Counts the clipped part, so an area reaching over the edge is still averaged correctly; it
    // must overlap the image, or this is 0 / 0.
    const double pixels = static_cast<double>(part.bounds().area());
    return {mean.r / pixels, mean.g / pixels, mean.b / pixels};
}
