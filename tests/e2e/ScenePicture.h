#pragma once

#include "Image.h"

#include <ostream>

// What the scene programs' pictures are checked with: where the framework's camera shows a point of the
// world, and mean colours of parts of a window.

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
