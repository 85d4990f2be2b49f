// Runs, per program, its framework build, the same with the overlay's frame statistics and logo hidden,
// and its bare engine loop, in turn (A B C A B C ...), each run under an X server of its own from a fresh
// copy of the program's run folder, and prints the medians; then measures how the frame cost grows with
// the window and the head's triangles, and start-up and memory with a library of scripts, and draws that
// as a chart if given a file for it.
// Usage: benchmarks [runs per variant, default 5] [chart.svg]
#include "DemoPrograms.h"
#include "Growth.h"
#include "LibraryGrowth.h"
#include "Machine.h"
#include "Runner.h"
#include "Sample.h"

#include <cstdlib>
#include <exception>
#include <iomanip>
#include <iostream>

namespace
{
const Variant VARIANTS[] = {PROGRAM_VARIANT, OVERLAY_OFF_VARIANT, BARE_VARIANT};
const size_t PROGRAM = 0, OVERLAY_OFF = 1, BARE = 2;
const size_t VARIANT_COUNT = sizeof(VARIANTS) / sizeof(VARIANTS[0]);

using Series = std::vector<Sample>;

double medianOf(const Series& series, const Figure& figure)
{
    std::vector<double> values;
    for (const Sample& s : series)
        values.push_back(s.*figure.field * figure.scale);
    return median(values);
}

void printRatio(double of, double to)
{
    if (to > 0)
        std::cout << std::setw(13) << std::fixed << std::setprecision(3) << of / to;
    else
        std::cout << std::setw(13) << "-";
}

void printTable(const std::string& program, const Series (&series)[VARIANT_COUNT])
{
    std::cout << "\n" << program << ", median of " << series[PROGRAM].size() << " runs each\n";
    std::cout << std::left << std::setw(42) << "" << std::right;
    for (const Variant& variant : VARIANTS)
        std::cout << std::setw(13) << variant.heading;
    std::cout << std::setw(13) << "program/bare" << std::setw(13) << "off/bare"
              << "   goal\n";
    for (const Figure& figure : figures())
    {
        double medians[VARIANT_COUNT];
        std::cout << std::left << std::setw(42) << figure.label << std::right;
        for (size_t v = 0; v < VARIANT_COUNT; ++v)
        {
            medians[v] = medianOf(series[v], figure);
            std::cout << std::setw(13) << std::fixed << std::setprecision(figure.decimals) << medians[v];
        }
        printRatio(medians[PROGRAM], medians[BARE]);
        printRatio(medians[OVERLAY_OFF], medians[BARE]);
        std::cout << "   " << figure.goal << "\n";
    }
    std::cout.flush();
}
void measurePrograms(int runs)
{
    for (const std::string program : DEMO_PROGRAMS)
    {
        Series series[VARIANT_COUNT];
        for (int run = 0; run < runs; ++run)
        {
            for (size_t v = 0; v < VARIANT_COUNT; ++v)
                series[v].push_back(runOnce(program, VARIANTS[v]));
        }
        printTable(program, series);
    }
}

// BENCH_LIBRARY_ONLY in the environment measures the libraries of scripts alone, for a quick look.
bool libraryOnly()
{
    return std::getenv("BENCH_LIBRARY_ONLY") != nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    if (runs < 1)
    {
        std::cerr << "usage: " << argv[0] << " [runs per variant] [chart.svg]\n";
        return 2;
    }
    try
    {
        GrowthResults growth;
        if (!libraryOnly())
        {
            measurePrograms(runs);
            growth = measureGrowth(runs);
            printGrowth(growth, std::cout);
        }
        const std::vector<LibraryPoint> library = measureLibraryGrowth(runs);
        printLibraryGrowth(library, std::cout);
        growth.byLibrary = startupByLibrary(library);
        if (argc > 2)
            writeGrowthChart(growth, argv[2]);
        std::cout << "\n" << describeMachine(firstEngineLog());
    }
    catch (const std::exception& e)
    {
        std::cerr << "benchmarks: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
