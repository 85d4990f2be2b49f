/*
 * Measures frame times for the program and its bare loop while one workload changes: the window
 * size for each program, or the head's mesh detail for one of them. Each step fills a run setup,
 * hands it to frameTimes and stores the two medians as a point on a line. Printing works only on
 * the finished results, so measuring and reporting stay separate.
 */
#include "Growth.h"

#include "DemoPrograms.h"
#include "Runner.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
struct WindowSize
{
    int width, height;
};
const WindowSize SIZES[] = {{640, 480}, {1024, 768}, {1920, 1080}};

// Only a frame rate is needed: shorter stretches than the main table's.
const int FRAMES = 300;

// The median frame time of the program and of its bare loop, run in turn.
std::pair<double, double> frameTimes(const std::string& program, int runs, const RunSetup& setup)
{
    std::vector<double> programMs, bareMs;
    // Alternating the two variants lets a slow drift of the machine affect both alike. The rate is
    // inverted before the median is taken: 500 frames a second become 2 ms.
    for (int run = 0; run < runs; ++run)
    {
        programMs.push_back(1000.0 / runOnce(program, PROGRAM_VARIANT, setup).fpsHidden);
        bareMs.push_back(1000.0 / runOnce(program, BARE_VARIANT, setup).fpsHidden);
    }
    return {median(programMs), median(bareMs)};
}

GrowthLine bySize(const std::string& program, int runs)
{
    GrowthLine line{program, {}};
    for (const WindowSize& size : SIZES)
    {
        RunSetup setup;
        setup.width = size.width;
        setup.height = size.height;
        setup.frames = FRAMES;
        const auto [programMs, bareMs] = frameTimes(program, runs, setup);
        // The pixel count is divided as a double: 1920 by 1080 gives 2.0736.
        line.points.push_back({std::to_string(size.width) + " x " + std::to_string(size.height),
                               size.width * size.height / 1e6, programMs, bareMs});
    }
    return line;
}

// The head's folder of the benchmark's media lists in place of the generated media.
std::function<void(e2e::RunFolder&)> withHeadOf(const fs::path& media)
{
    const fs::path generated = fs::canonical(BENCH_GENERATED_MEDIA_DIR);
    // Both paths are captured by value because the returned function outlives this call.
    return [media, generated](e2e::RunFolder& folder)
    {
        // The existence test must come first, since canonical throws for a missing path. Comparing
        // canonical paths also matches a location written relatively or through a symbolic link.
        folder.removeResourceLocations(
            [&](const fs::path& location)
            { return fs::exists(location) && fs::canonical(location) == generated; });
        folder.addResourceLocation(media);
    };
}

GrowthLine byTriangles(int runs)
{
    GrowthLine line{"Tiskavar", {}};
    std::istringstream details(BENCH_HEAD_DETAILS);
    for (std::string detail; std::getline(details, detail, ',');)
    {
        const fs::path media = fs::path(BENCH_MEDIA_DIR) / ("head-" + detail);
        double triangles = 0;
        std::ifstream(media / "head_triangles.txt") >> triangles;
        // Width and height are left alone here, so the mesh is the only thing that varies between
        // points.
        RunSetup setup;
        setup.edit = withHeadOf(media);
        setup.frames = FRAMES;
        const auto [programMs, bareMs] = frameTimes("Tiskavar", runs, setup);
        std::ostringstream label;
        label << std::fixed << std::setprecision(1) << triangles / 1000 << " k triangles (detail " << detail
              << ")";
        line.points.push_back({label.str(), triangles / 1000, programMs, bareMs});
    }
    return line;
}

void printLine(const GrowthLine& line, std::ostream& out)
{
    // The last column is bare time over program time, which equals program rate over bare rate.
    // With 2.5 ms against 2 ms, 0.50 is added and the ratio is 0.800.
    for (const GrowthPoint& p : line.points)
        out << std::left << std::setw(10) << line.program << std::setw(36) << p.label << std::right
            << std::fixed << std::setprecision(2) << std::setw(10) << p.programMs << std::setw(10) << p.bareMs
            << std::setw(10) << p.programMs - p.bareMs << std::setw(10) << std::setprecision(3)
            << p.bareMs / p.programMs << "\n";
}
} // namespace

GrowthResults measureGrowth(int runs)
{
    // The library line gets no points here, which keeps its panel out of the chart unless a caller
    // fills it in.
    GrowthResults results;
    for (const std::string program : DEMO_PROGRAMS)
        results.bySize.push_back(bySize(program, runs));
    results.byTriangles = byTriangles(runs);
    return results;
}

void printGrowth(const GrowthResults& results, std::ostream& out)
{
    // The blank 46 characters span the name and label columns of printLine, 10 and 36 wide, so the
    // headings line up with the numbers.
    out << "\nFrame time in ms, panel hidden, median of the runs\n"
        << std::left << std::setw(46) << "" << std::right << std::setw(10) << "program" << std::setw(10)
        << "bare" << std::setw(10) << "added" << std::setw(10) << "fps ratio"
        << "\n";
    for (const GrowthLine& line : results.bySize)
        printLine(line, out);
    printLine(results.byTriangles, out);
    out.flush();
}
