#pragma once

#include "Sample.h"

#include "RunFolder.h"

#include <functional>
#include <string>

// One run of a benchmark executable under an X server of its own, from a fresh copy of the program's run
// folder.
struct Variant
{
    const char* heading;
    const char* executablePrefix; // "Bench" for the framework's build, "Bare" for the bare loop
    const char* overlay;          // BENCH_OVERLAY, or null
};

const Variant PROGRAM_VARIANT{"program", "Bench", nullptr};
const Variant OVERLAY_OFF_VARIANT{"overlay off", "Bench", "off"};
const Variant BARE_VARIANT{"bare", "Bare", nullptr};

// What a run changes in its copy of the run folder, and how long it measures.
struct RunSetup
{
    std::function<void(e2e::RunFolder&)> edit;
    int width = 1024, height = 768;
    int frames = 0; // the measured frames of each stretch; 0 for the meter's default
};

// Throws if the run ends without its result line.
Sample runOnce(const std::string& program, const Variant& variant, const RunSetup& setup = {});

// The engine's log of the first run, for the description of the machine.
const std::string& firstEngineLog();
