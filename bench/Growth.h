#pragma once

#include <ostream>
#include <string>
#include <vector>

// How the frame cost grows with the work: milliseconds per frame (panel hidden) of the program and of
// its bare loop, against the window's pixels and against the head's triangles.
struct GrowthPoint
{
    std::string label; // "640 x 480", "19.8 k triangles"
    double x;          // millions of pixels, or thousands of triangles
    double programMs, bareMs;
};

struct GrowthLine
{
    std::string program;
    std::vector<GrowthPoint> points;
};

struct GrowthResults
{
    std::vector<GrowthLine> bySize; // one line per program
    GrowthLine byTriangles;         // Tiskavar at 1024 x 768, one point per head detail
    // Start-up in ms (not frame time) against thousands of scripts in one resource location; no points
    // where it was not measured.
    GrowthLine byLibrary;
};

GrowthResults measureGrowth(int runs);
void printGrowth(const GrowthResults& results, std::ostream& out);
// An SVG picture of them side by side: pixels, triangles, and the library where it was measured.
void writeGrowthChart(const GrowthResults& results, const std::string& path);
