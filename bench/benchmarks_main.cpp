// Runs, per program, its framework build, the same with the overlay's frame statistics and logo hidden,
// and its bare engine loop, in turn (A B C A B C ...), each run under an X server of its own from a fresh
// copy of the program's run folder, and prints the medians. Usage: benchmarks [runs per variant, default 5]
#include "Machine.h"
#include "Sample.h"

#include "DemoRun.h"

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace
{
const char* const PROGRAMS[] = {"Dunmirel", "Halvexa", "Brelloq", "Tiskavar"};

// A slow software renderer on a small machine needs a while for the run's fixed number of frames.
const e2e::Timeouts TIMEOUTS{e2e::milliseconds(60000), e2e::milliseconds(60000), e2e::milliseconds(300000)};

struct Variant
{
    const char* heading;
    const char* executablePrefix;
    const char* overlay; // BENCH_OVERLAY, or null
};

const Variant VARIANTS[] = {
    {"program", "Bench", nullptr},
    {"overlay off", "Bench", "off"},
    {"bare", "Bare", nullptr},
};
const size_t PROGRAM = 0, OVERLAY_OFF = 1, BARE = 2;
const size_t VARIANT_COUNT = sizeof(VARIANTS) / sizeof(VARIANTS[0]);

using Series = std::vector<Sample>;

std::string engineLogOfFirstRun;

// The launch time goes to the child through the environment, which it inherits.
void setLaunchEnvironment(const Variant& variant)
{
    if (variant.overlay)
        setenv("BENCH_OVERLAY", variant.overlay, 1);
    else
        unsetenv("BENCH_OVERLAY");
    const auto launch = std::chrono::steady_clock::now().time_since_epoch();
    setenv("BENCH_LAUNCH_NS",
           std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(launch).count()).c_str(), 1);
}

Sample runOnce(const std::string& program, const Variant& variant)
{
    const std::string executable = variant.executablePrefix + program;
    e2e::DemoRun run(std::string(BENCH_RUN_DIR) + "/" + program, executable, TIMEOUTS);
    setLaunchEnvironment(variant);
    run.start();
    const e2e::ExitStatus status = run.waitForExit();
    const auto sample = parseSample(run.out());
    if (!status.exitedWith(0) || !sample)
    {
        std::ostringstream why;
        why << executable << " ended with " << status << " and no result:\n" << run.err();
        throw std::runtime_error(why.str());
    }
    if (engineLogOfFirstRun.empty())
        engineLogOfFirstRun = run.folder().read("Ogre.log");
    return *sample;
}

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
} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    if (runs < 1)
    {
        std::cerr << "usage: " << argv[0] << " [runs per variant]\n";
        return 2;
    }
    try
    {
        for (const std::string program : PROGRAMS)
        {
            Series series[VARIANT_COUNT];
            for (int run = 0; run < runs; ++run)
            {
                for (size_t v = 0; v < VARIANT_COUNT; ++v)
                    series[v].push_back(runOnce(program, VARIANTS[v]));
            }
            printTable(program, series);
        }
        std::cout << "\n" << describeMachine(engineLogOfFirstRun);
    }
    catch (const std::exception& e)
    {
        std::cerr << "benchmarks: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
