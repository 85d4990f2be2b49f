#pragma once

// One running program taking the fuzzer's saves: after each save it must still run and draw frames, and
// once every file is restored it must show what a fresh start on the same files shows.
#include "Corpus.h"

#include "DemoRun.h"
#include "Image.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace live_fuzz
{
// What the program shows: its material, and whether that material follows the engine's clock (its picture
// is then compared coarser).
struct Scene
{
    std::string program;
    std::string material;
    bool moving = false;
};

// A step's result: empty when it held, otherwise what failed.
using Failure = std::optional<std::string>;

class LiveSession
{
public:
    // `fresh`: the fresh start's picture, when a session before this one has taken it. `wrapper`, if given,
    // runs the program (a debugger, a heap profiler), as DemoRun::start has it.
    LiveSession(const Scene& scene, const Corpus& corpus, const std::optional<e2e::Image>& fresh = {},
                const std::vector<std::string>& wrapper = {});

    // Draws the fresh start's picture with the companion (unless given), then starts the program.
    Failure start();
    Failure save(const Save& save);
    // Saves every file that differs from the corpus back to its original, then compares the picture.
    Failure restore();

    const e2e::Image& fresh() const { return *mFresh; }
    bool running() { return mRun.running(); }
    pid_t pid() const { return mRun.pid(); }
    // Keeps the run folder (the program's output, its log) and names it.
    std::string keep();

private:
    Failure alive(const std::string& after);
    // The scene's part of a picture of the window, as compared.
    e2e::Image compared(const e2e::Image& window) const;

    Scene mScene;
    const Corpus& mCorpus;
    std::optional<e2e::Image> mFresh;
    std::vector<std::string> mWrapper;
    e2e::DemoRun mRun;
    std::set<std::string> mChanged;
};
} // namespace live_fuzz
