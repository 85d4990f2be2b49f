// The growth chart: a small SVG writer of its own, panels side by side, frame time against the window's
// pixels and against the head's triangles, start-up against the library's scripts; the program drawn
// solid, its bare loop dashed.
#include "Growth.h"

#include "DemoPrograms.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace
{
// The width includes the left margin, but the height is the plotting area alone: TOP is added
// above it, and room for the axis labels and the caption below it.
const int PANEL_WIDTH = 420, PANEL_HEIGHT = 300, MARGIN = 55, TOP = 40;
// One colour per program, by its place in the list of programs, the same in both panels.
const char* colourOf(const std::string& program)
{
    static const char* const COLOURS[] = {"#c0392b", "#2471a3", "#1e8449", "#7d3c98", "#b9770e", "#117a65"};
    const auto at = std::find(std::begin(DEMO_PROGRAMS), std::end(DEMO_PROGRAMS), program);
    // A name outside the list gives the index one past its end. The modulo keeps that, and a list
    // longer than the colours, inside the array.
    return COLOURS[std::size_t(at - std::begin(DEMO_PROGRAMS)) % std::size(COLOURS)];
}

// One chart with its own axes. All its lines share one horizontal and one vertical scale.
struct Panel
{
    std::string title, xLabel, yLabel;
    std::vector<GrowthLine> lines;
    int left = 0; // of the panel in the picture
};

// One line with a point is enough. Axes are scaled from the points, so a panel without them has
// nothing to scale by.
bool measured(const Panel& panel)
{
    return std::any_of(panel.lines.begin(), panel.lines.end(),
                       [](const GrowthLine& line) { return !line.points.empty(); });
}

// A round step for about five ticks up to `top`.
double tickStep(double top)
{
    // The step is the smallest of 1, 2, 5 or 10 times a power of ten that is not below a fifth of
    // the range. A top of 2.18 gives raw 0.436 and power 0.1, so the step is 0.5 and the ticks run
    // from 0 to 2. The top must be above zero for the logarithm.
    const double raw = top / 5;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power)
            return m * power;
    // Reached when raw is more than five times the power: a top of 30 gives raw 6 and power 1, so
    // the step is 10.
    return 10 * power;
}

// Draws one panel into the shared SVG text. The constructor fixes the scales, which the drawing
// methods then use through x and y. Panel and stream are held by reference and must outlive the
// plot.
class Plot
{
public:
    Plot(const Panel& panel, std::ostringstream& svg) : mPanel(panel), mSvg(svg)
    {
        // Both maxima start at 0 and the axes begin there too, so heights can be compared
        // directly. Program and bare loop share one scale.
        for (const GrowthLine& line : panel.lines)
            for (const GrowthPoint& p : line.points)
            {
                mXMax = std::max(mXMax, p.x);
                mYMax = std::max({mYMax, p.programMs, p.bareMs});
            }
        // The extra 5 and 10 percent keep the outermost points and their circles off the edges.
        mXMax *= 1.05;
        mYMax *= 1.1;
    }

    void draw()
    {
        // SVG paints in document order, so the grid has to be written before the lines that lie
        // over it.
        axes();
        for (size_t i = 0; i < mPanel.lines.size(); ++i)
        {
            const char* colour = colourOf(mPanel.lines[i].program);
            series(mPanel.lines[i], &GrowthPoint::programMs, colour, "");
            series(mPanel.lines[i], &GrowthPoint::bareMs, colour, " stroke-dasharray=\"5,4\"");
            legend(i, mPanel.lines[i].program, colour);
        }
    }

private:
    double x(double value) const
    {
        // In the first panel 0 maps to 55 and mXMax to 405, which leaves 15 pixels free at the
        // right for the last tick's label.
        return mPanel.left + MARGIN + value / mXMax * (PANEL_WIDTH - MARGIN - 15);
    }
    // SVG's y grows downwards, so values are subtracted from the bottom: 0 lands at 340 and mYMax
    // at 40.
    double y(double value) const { return TOP + PANEL_HEIGHT - value / mYMax * PANEL_HEIGHT; }

    void axes()
    {
        const double x0 = x(0), y0 = y(0);
        mSvg << "<text x=\"" << x0 << "\" y=\"" << TOP - 18 << "\" font-weight=\"bold\">" << mPanel.title
             << "</text>\n";
        mSvg << "<line x1=\"" << x0 << "\" y1=\"" << y0 << "\" x2=\"" << x(mXMax) << "\" y2=\"" << y0
             << "\" stroke=\"black\"/>\n<line x1=\"" << x0 << "\" y1=\"" << y0 << "\" x2=\"" << x0
             << "\" y2=\"" << y(mYMax) << "\" stroke=\"black\"/>\n";
        const double yStep = tickStep(mYMax), xStep = tickStep(mXMax);
        for (double v = 0; v <= mYMax; v += yStep)
            mSvg << "<line x1=\"" << x0 << "\" y1=\"" << y(v) << "\" x2=\"" << x(mXMax) << "\" y2=\"" << y(v)
                 << "\" stroke=\"#ddd\"/>\n<text x=\"" << x0 - 6 << "\" y=\"" << y(v) + 4
                 << "\" text-anchor=\"end\">" << v << "</text>\n";
        for (double v = 0; v <= mXMax; v += xStep)
            mSvg << "<text x=\"" << x(v) << "\" y=\"" << y0 + 16 << "\" text-anchor=\"middle\">" << v
                 << "</text>\n";
        mSvg << "<text x=\"" << (x0 + x(mXMax)) / 2 << "\" y=\"" << y0 + 36 << "\" text-anchor=\"middle\">"
             << mPanel.xLabel << "</text>\n<text transform=\"translate(" << x0 - 40 << ","
             << (y0 + y(mYMax)) / 2 << ") rotate(-90)\" text-anchor=\"middle\">" << mPanel.yLabel
             << "</text>\n";
    }

    // The member pointer picks the program's or the bare loop's time, so both curves share this
    // code. The dash text is a whole attribute with its leading space, or empty for a solid line.
    void series(const GrowthLine& line, double GrowthPoint::*field, const char* colour, const char* dash)
    {
        mSvg << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\"" << dash
             << " points=\"";
        for (const GrowthPoint& p : line.points)
            mSvg << x(p.x) << "," << y(p.*field) << " ";
        mSvg << "\"/>\n";
        for (const GrowthPoint& p : line.points)
            mSvg << "<circle cx=\"" << x(p.x) << "\" cy=\"" << y(p.*field) << "\" r=\"3\" fill=\"" << colour
                 << "\"/>\n";
    }

    void legend(size_t index, const std::string& name, const char* colour)
    {
        // Rows are 16 pixels apart: the first line's entry sits at y = 52, the fourth at 100.
        const double lx = x(0) + 10, ly = TOP + 12 + 16 * index;
        mSvg << "<line x1=\"" << lx << "\" y1=\"" << ly << "\" x2=\"" << lx + 20 << "\" y2=\"" << ly
             << "\" stroke=\"" << colour << "\" stroke-width=\"2\"/>\n<text x=\"" << lx + 26 << "\" y=\""
             << ly + 4 << "\">" << name << "</text>\n";
    }

    const Panel& mPanel;
    std::ostringstream& mSvg;
    double mXMax = 0, mYMax = 0;
};
} // namespace

void writeGrowthChart(const GrowthResults& results, const std::string& path)
{
    // The single lines are wrapped in lists of one, so every panel is drawn the same way.
    const Panel all[] = {
        {"Frame time against window size", "millions of pixels", "ms per frame", results.bySize},
        {"Tiskavar: frame time against triangles",
         "thousands of triangles of the head",
         "ms per frame",
         {results.byTriangles}},
        {results.byLibrary.program + ": start-up against the library",
         "thousands of scripts in one location",
         "ms to the first frame",
         {results.byLibrary}},
    };
    // Side by side, those that were measured.
    std::vector<Panel> panels;
    for (const Panel& panel : all)
    {
        if (!measured(panel))
            continue;
        panels.push_back(panel);
        // Counted among the kept panels, so a skipped one leaves no gap: the offsets are 0, 440
        // and 880.
        panels.back().left = int(panels.size() - 1) * (PANEL_WIDTH + 20);
    }
    // The gap after the last panel is taken off again: three panels need 1300 pixels. With none
    // measured the picture is still one panel wide.
    const int width = std::max(1, int(panels.size())) * (PANEL_WIDTH + 20) - 20,
              height = TOP + PANEL_HEIGHT + 70;
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" "
           "fill=\"white\"/>\n";
    for (const Panel& panel : panels)
        Plot(panel, svg).draw();
    svg << "<text x=\"" << width / 2 << "\" y=\"" << height - 8
        << "\" text-anchor=\"middle\">solid: the program; dashed: its bare engine loop</text>\n</svg>\n";
    std::ofstream out(path);
    // A failed open has already set the stream's error state, so this test catches it as well.
    if (!(out << svg.str()))
        throw std::runtime_error("cannot write " + path);
}
