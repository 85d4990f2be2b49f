#include "Runner.h"

#include "DemoRun.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace
{
// A slow software renderer on a small machine needs a while for the run's fixed number of frames.
const e2e::Timeouts TIMEOUTS{e2e::milliseconds(60000), e2e::milliseconds(60000), e2e::milliseconds(300000)};

std::string engineLog;

// A run's setting for the child, or none: what the runner's previous run set must not stay.
void setOrUnset(const char* name, const char* value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

// The launch time goes to the child through the environment, which it inherits.
void setEnvironment(const Variant& variant, const RunSetup& setup)
{
    setOrUnset("BENCH_OVERLAY", variant.overlay);
    const std::string frames = std::to_string(setup.frames);
    setOrUnset("BENCH_FRAMES", setup.frames > 0 ? frames.c_str() : nullptr);
    const auto launch = std::chrono::steady_clock::now().time_since_epoch();
    setenv("BENCH_LAUNCH_NS",
           std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(launch).count()).c_str(), 1);
}

void setVideoMode(e2e::RunFolder& folder, int width, int height)
{
    static const std::regex mode("Video Mode=[^\n]*");
    const std::string line = "Video Mode=" + std::to_string(width) + " x " + std::to_string(height);
    folder.write("ogre.cfg", std::regex_replace(folder.read("ogre.cfg"), mode, line));
}

// Room for the window and its position on the screen.
std::string screenFor(const RunSetup& setup)
{
    return std::to_string(std::max(setup.width, 1280)) + "x" + std::to_string(std::max(setup.height, 1024)) +
           "x24";
}
} // namespace

Sample runOnce(const std::string& program, const Variant& variant, const RunSetup& setup)
{
    const std::string executable = variant.executablePrefix + program;
    e2e::DemoRun run(std::string(BENCH_RUN_DIR) + "/" + program, executable, TIMEOUTS, screenFor(setup));
    setVideoMode(run.folder(), setup.width, setup.height);
    if (setup.edit)
        setup.edit(run.folder());
    setEnvironment(variant, setup);
    run.start();
    const e2e::ExitStatus status = run.waitForExit();
    const auto sample = parseSample(run.out());
    if (!status.exitedWith(0) || !sample)
    {
        std::ostringstream why;
        why << executable << " ended with " << status << " and no result:\n" << run.err();
        throw std::runtime_error(why.str());
    }
    if (engineLog.empty())
        engineLog = run.folder().read("Ogre.log");
    return *sample;
}

const std::string& firstEngineLog()
{
    return engineLog;
}
