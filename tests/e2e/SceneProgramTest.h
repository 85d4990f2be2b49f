#pragma once

// GoogleTest before the driver: the driver's sources use Xlib, whose macros break GoogleTest's names.
#include <gtest/gtest.h>

#include "DemoRun.h"

#include <string>

// A fresh run of one scene program under its own X server. A failed case keeps its run folder, with the
// program's output, its log and a screenshot of the window, and names it in the test's output.
class SceneProgramTest : public ::testing::Test
{
protected:
    explicit SceneProgramTest(const std::string& program);
    void TearDown() override;

    // Starts the program and accepts the dialog; false (with the reason reported) if no window comes.
    bool startAccepted();
    // Escape, then the program's end; true if it ended with status 0.
    bool quit();

    e2e::DemoRun run;
};

struct WindowPoint
{
    double x = 0, y = 0;
};

// Where the world point (x, y, z) appears in a window of the given size, seen from a camera at `eye` that
// looks toward negative z with the engine's default vertical field of view of 45 degrees, as the
// framework's camera does.
WindowPoint project(const double eye[3], double x, double y, double z, int width, int height);

// A square of the given half size around a point.
e2e::Rect around(const WindowPoint& point, int halfSize);

struct MeanColour
{
    double r = 0, g = 0, b = 0;

    double yellow() const { return (r + g) / 2 - b; }
    double brightness() const { return (r + g + b) / 3; }
};

std::ostream& operator<<(std::ostream& os, const MeanColour& c);

MeanColour meanColour(const e2e::Image& image, const e2e::Rect& area);

const e2e::Rgb BLACK{0, 0, 0};
