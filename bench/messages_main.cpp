// The frame rate of Tiskavar with the window full of messages against one message: a library of scripts
// with a deprecated property and as many broken scripts, at start. Runs each size in turn (1 1 300 300
// ...), under an X server of its own from a fresh copy of the run folder, and prints the medians of the
// frame rates with the details panel hidden and shown, and of the heap allocations per frame, which a busy
// machine does not change.
// Usage: bench_messages [runs per size, default 5]
#include "Runner.h"
#include "Sample.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

namespace
{
const int SIZES[] = {1, 300};

void writeLibrary(e2e::RunFolder& folder, int scripts)
{
    const std::filesystem::path library = folder.file("library");
    std::filesystem::create_directories(library);
    for (int i = 0; i < scripts; ++i)
    {
        const std::string n = std::to_string(i);
        std::ofstream(library / ("Alias" + n + ".material"))
            << "material Library/Alias" << n
            << "\n{\n technique\n {\n  pass\n  {\n   texture_unit\n   {\n    texture_alias diffuse\n   }\n  "
               "}\n"
               " }\n}\n";
        std::ofstream(library / ("Broken" + n + ".material"))
            << "material Library/Broken" << n
            << "\n{\n technique\n {\n  pass\n  {\n   shinyness 1\n  }\n }\n}\n";
    }
    folder.addResourceLocation(library);
}
} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    std::vector<double> hidden[2], shown[2], allocations[2];
    try
    {
        for (int run = 0; run < runs; ++run)
        {
            for (int size = 0; size < 2; ++size)
            {
                RunSetup setup;
                setup.edit = [size](e2e::RunFolder& folder) { writeLibrary(folder, SIZES[size]); };
                const Sample sample = runOnce("Tiskavar", PROGRAM_VARIANT, setup);
                hidden[size].push_back(sample.fpsHidden);
                shown[size].push_back(sample.fpsShown);
                allocations[size].push_back(sample.allocsHidden);
            }
        }
    }
    catch (const std::exception& e)
    {
        std::cerr << e.what() << "\n";
        return 1;
    }
    std::cout << "Tiskavar at 1024 x 768, median of " << runs << " runs\n"
              << "scripts of each kind   frames/s, panel hidden   panel shown   allocations/frame\n";
    for (int size = 0; size < 2; ++size)
        std::cout << std::setw(20) << SIZES[size] << std::setw(25) << std::fixed << std::setprecision(1)
                  << median(hidden[size]) << std::setw(14) << median(shown[size]) << std::setw(20)
                  << std::setprecision(2) << median(allocations[size]) << "\n";
    return 0;
}
