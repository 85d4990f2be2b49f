#pragma once

#include <optional>
#include <string>
#include <vector>

// The figures of one benchmark run, as its result line gives them.
struct Sample
{
    double startupMs = 0;
    double fpsHidden = 0;
    double fpsShown = 0;
    double peakRssKiB = 0;
    double allocsHidden = 0; // heap allocations per frame
    double allocsShown = 0;
};

// The sample of the "bench-result" line in a run's standard output; nullopt if there is none or it
// lacks a figure.
std::optional<Sample> parseSample(const std::string& output);

// One figure of a series of samples, for the table.
struct Figure
{
    const char* label;
    double Sample::*field;
    int decimals;
    double scale; // the sample's unit to the table's
    const char* goal;
};

const std::vector<Figure>& figures();

double median(std::vector<double> values);
