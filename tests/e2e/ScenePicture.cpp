/*
 * Predicts where a point of the scene appears in the window and averages the colour around it.
 */
#include "ScenePicture.h"

#include <cmath>

using namespace e2e;

WindowPoint project(const double eye[3], double x, double y, double z, int width, int height)
{
    // Assumes a camera looking straight along -Z with a 45 degree vertical view, and z below
    // eye[2]. From 100 units away, half the view is 41.4 units high: at height 768, about 9.3
    // pixels per unit.
    const double halfViewHeight = (eye[2] - z) * std::tan(M_PI / 8);
    const double pixelsPerUnit = height / 2.0 / halfViewHeight;
    return {width / 2.0 + (x - eye[0]) * pixelsPerUnit, height / 2.0 - (y - eye[1]) * pixelsPerUnit};
}

Rect around(const WindowPoint& point, int halfSize)
{
    // The odd side keeps the point central: halfSize 2 gives 5 x 5.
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
    MeanColour sum;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
        {
            sum.r += part.at(x, y).r;
            sum.g += part.at(x, y).g;
            sum.b += part.at(x, y).b;
        }
    const double pixels = static_cast<double>(part.bounds().area());
    return {sum.r / pixels, sum.g / pixels, sum.b / pixels};
}
