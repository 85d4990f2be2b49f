#pragma once

#include "Growth.h"
#include "LibrarySizes.h"

#include <ostream>
#include <vector>

// How start-up and memory grow with a library of scripts in one resource location: the program against
// its bare loop on the same resources.cfg, for each of the library sizes.
struct LibraryPoint
{
    int scripts;
    double programStartupMs, bareStartupMs;
    double programRssKiB, bareRssKiB;
};

std::vector<LibraryPoint> measureLibraryGrowth(int runs);
void printLibraryGrowth(const std::vector<LibraryPoint>& points, std::ostream& out);
// The chart's line of start-up against the library's size.
GrowthLine startupByLibrary(const std::vector<LibraryPoint>& points);
