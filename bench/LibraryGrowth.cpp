/*
 * Runs one program and its bare loop against script libraries of growing size and compares
 * start-up time and peak memory. Measuring yields one point of medians per size, and both the
 * table and the chart line are made from those points without running anything again.
 */
#include "LibraryGrowth.h"

#include "Runner.h"

#include <iomanip>

namespace fs = std::filesystem;

namespace
{
// Start-up and memory only: short stretches of frames.
const int LIBRARY_FRAMES = 100;

// A divisor of zero or less yields 0, so the table shows 0.000 instead of an infinity.
double ratio(double of, double to)
{
    return to > 0 ? of / to : 0;
}
} // namespace

// The program and the bare loop in turn, each with the library as one more resource location.
std::vector<LibraryPoint> measureLibraryGrowth(int runs)
{
    std::vector<LibraryPoint> points;
    for (int scripts : librarySizes())
    {
        RunSetup setup;
        const fs::path folder = libraryFolder(scripts);
        // The edit runs later, inside the run, so it holds its own copy of the folder path.
        setup.edit = [folder](e2e::RunFolder& run) { run.addResourceLocation(folder); };
        setup.frames = LIBRARY_FRAMES;
        // Fresh lists for each size keep one library's samples out of the next one's medians.
        std::vector<double> programMs, bareMs, programKiB, bareKiB;
        for (int run = 0; run < runs; ++run)
        {
            const Sample program = runOnce(LIBRARY_PROGRAM, PROGRAM_VARIANT, setup);
            const Sample bare = runOnce(LIBRARY_PROGRAM, BARE_VARIANT, setup);
            programMs.push_back(program.startupMs);
            bareMs.push_back(bare.startupMs);
            programKiB.push_back(program.peakRssKiB);
            bareKiB.push_back(bare.peakRssKiB);
        }
        // The four medians are taken separately, so time and memory in one point may come from
        // different runs.
        points.push_back({scripts, median(programMs), median(bareMs), median(programKiB), median(bareKiB)});
    }
    return points;
}

void printLibraryGrowth(const std::vector<LibraryPoint>& points, std::ostream& out)
{
    out << "\n"
        << LIBRARY_PROGRAM << " with a library of scripts in one resource location, median of the runs\n"
        << std::setw(10) << "scripts" << std::setw(14) << "start-up ms" << std::setw(10) << "bare"
        << std::setw(10) << "ratio" << std::setw(14) << "memory MiB" << std::setw(10) << "bare"
        << std::setw(10) << "ratio"
        << "   goal <= 1.15 (start-up), <= 1.10 (memory)\n";
    // Ratios are program over bare, so above 1 the program costs more. They use the unrounded
    // values: 110000 against 100000 KiB gives 1.100, whatever the MiB columns show.
    for (const LibraryPoint& p : points)
        out << std::setw(10) << p.scripts << std::fixed << std::setprecision(0) << std::setw(14)
            << p.programStartupMs << std::setw(10) << p.bareStartupMs << std::setprecision(3) << std::setw(10)
            << ratio(p.programStartupMs, p.bareStartupMs) << std::setprecision(1) << std::setw(14)
            << p.programRssKiB / 1024 << std::setw(10) << p.bareRssKiB / 1024 << std::setprecision(3)
            << std::setw(10) << ratio(p.programRssKiB, p.bareRssKiB) << "\n";
    out.flush();
}

GrowthLine startupByLibrary(const std::vector<LibraryPoint>& points)
{
    GrowthLine line{LIBRARY_PROGRAM, {}};
    // Dividing by 1000.0 keeps fractions, so 500 scripts are plotted at 0.5.
    for (const LibraryPoint& p : points)
        line.points.push_back({std::to_string(p.scripts) + " scripts", p.scripts / 1000.0, p.programStartupMs,
                               p.bareStartupMs});
    return line;
}
