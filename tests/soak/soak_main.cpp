// soak <program> [seconds] [seed]: runs the program from a fresh copy of its run folder under an X server
// of its own, feeds it random keys and mouse moves, one input a frame, for the given time, then ends it
// with Escape. Prints its resident memory as the session goes, from the first sample (taken after a
// warm-up, once shaders are compiled and textures loaded) to the last. Exit status 0 when the program ran
// the whole time, ended cleanly and its memory stayed flat.
#include "DemoPrograms.h"
#include "DemoRun.h"
#include "RandomUser.h"
#include "ResidentMemory.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace
{
using std::chrono::seconds;

const int SAMPLES = 10;
// What a flat memory may still drift by: the allocator's and the driver's own ups and downs.
const long TOLERATED_GROWTH_KIB = 4096;

struct Sample
{
    seconds at;
    long kib;
};

// How far the floor rose: the least memory of the last third of the samples over that of the first.
// Memory taken and given back (a texture reload, say) comes and goes between samples; memory that leaks
// raises every later sample.
long floorGrowth(const std::vector<Sample>& samples)
{
    const auto third = static_cast<std::ptrdiff_t>(std::max<std::size_t>(1, samples.size() / 3));
    const auto byMemory = [](const Sample& a, const Sample& b) { return a.kib < b.kib; };
    const auto least = [&](auto from, auto to) { return std::min_element(from, to, byMemory)->kib; };
    return least(samples.end() - third, samples.end()) - least(samples.begin(), samples.begin() + third);
}

void print(const std::string& program, const Sample& sample)
{
    std::cout << program << ": " << sample.at.count() << " s, resident " << sample.kib << " KiB" << std::endl;
}

// Drives the session; returns the samples, the first after the warm-up, the last at the end.
std::vector<Sample> drive(e2e::DemoRun& run, const std::string& program, seconds length, unsigned seed,
                          long& frames, long& inputs)
{
    soak::RandomUser user(run.input(), seed);
    const auto start = e2e::Clock::now();
    const seconds warmUp = std::max(seconds(5), length / SAMPLES);
    std::vector<Sample> samples;
    seconds next = warmUp;
    for (auto now = start; now - start < length + warmUp && run.running(); now = e2e::Clock::now())
    {
        user.act();
        if (run.waitFrames(1))
            ++frames;
        const auto elapsed = std::chrono::duration_cast<seconds>(e2e::Clock::now() - start);
        if (elapsed >= next)
        {
            samples.push_back({elapsed, soak::residentKiB(run.pid())});
            print(program, samples.back());
            next += length / SAMPLES;
        }
    }
    user.releaseAll();
    inputs = user.inputs();
    return samples;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: " << argv[0] << " ";
        for (const char* program : DEMO_PROGRAMS)
            std::cerr << (program == DEMO_PROGRAMS[0] ? "" : "|") << program;
        std::cerr << " [seconds] [seed]\n";
        return 2;
    }
    const std::string program = argv[1];
    const seconds length(argc > 2 ? std::atoi(argv[2]) : 60);
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;

    e2e::DemoRun run(std::filesystem::path(SOAK_RUN_DIR) / program, program);
    run.startAccepted();
    long frames = 0, inputs = 0;
    const std::vector<Sample> samples = drive(run, program, length, seed, frames, inputs);
    const bool lasted = run.running() && samples.size() >= 2;
    if (run.running())
        run.pressKey(XK_Escape);
    const e2e::ExitStatus status = run.waitForExit();

    std::cout << program << ": " << frames << " frames, " << inputs << " inputs (seed " << seed << "), "
              << status << std::endl;
    if (!lasted)
    {
        std::cout << program << ": FAILED, the session did not last\n" << run.err();
        return 1;
    }
    const long growth = floorGrowth(samples);
    std::cout << program << ": resident memory " << samples.front().kib << " KiB at start, "
              << samples.back().kib << " KiB at end; its floor rose by " << growth << " KiB" << std::endl;
    const bool flat = growth <= TOLERATED_GROWTH_KIB;
    if (!flat || !status.exitedWith(0))
    {
        std::cout << program << ": FAILED" << (flat ? "" : ", memory grows") << "\n" << run.err();
        return 1;
    }
    std::cout << program << ": passed" << std::endl;
    return 0;
}
