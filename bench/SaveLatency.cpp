#include "SaveLatency.h"

#include "DemoPrograms.h"
#include "DemoRun.h"
#include "ImageFiles.h"
#include "Runner.h"
#include "Sample.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <optional>
#include <stdexcept>

namespace fs = std::filesystem;

namespace
{
using Clock = std::chrono::steady_clock;

const e2e::Rgb GREEN{0, 255, 0};
const int TOLERANCE = 8;
// Far beyond any latency: a save that does not show in this time is a fault of the run.
const auto GIVE_UP = std::chrono::seconds(10);

// The colours that the saves take in turn, as the shader's included file writes them and as they show;
// not blue, the colour of the material's second technique.
struct Colour
{
    const char* rgb;
    e2e::Rgb shown;
};
const Colour COLOURS[] = {{"1.0, 0.0, 0.0", {255, 0, 0}}, {"1.0, 0.0, 1.0", {255, 0, 255}}};

void writeText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The ways an editor ends a save: the file closed after writing, or a whole new file renamed into place.
struct Style
{
    const char* name;
    void (*save)(const fs::path& file, const std::string& text);
};
const Style STYLES[] = {
    {"written in place", writeText},
    {"renamed into place",
     [](const fs::path& file, const std::string& text)
     {
         const fs::path temporary = file.parent_path() / ("." + file.filename().string() + ".swp");
         writeText(temporary, text);
         fs::rename(temporary, file);
     }},
};

std::string colourFunction(const char* rgb)
{
    return std::string("vec4 liveColour()\n{\n    return vec4(") + rgb + ", 1.0);\n}\n";
}

// The pixel nearest the window's centre that shows the shader's first colour.
e2e::Rect probeOf(const e2e::Image& window)
{
    e2e::Rect probe{-1, -1, 1, 1};
    long best = -1;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
        {
            const long dx = x - window.width() / 2, dy = y - window.height() / 2;
            if (window.at(x, y).near(GREEN, TOLERANCE) && (best < 0 || dx * dx + dy * dy < best))
            {
                best = dx * dx + dy * dy;
                probe.x = x;
                probe.y = y;
            }
        }
    if (best < 0)
        throw std::runtime_error("the shader's colour does not show");
    return probe;
}

// The time from the start of the save to the first of two reads in a row that show the colour: a picture
// read while the server copies a frame in may show a stray pixel. Timed from before the save, which takes
// microseconds, since on a busy machine this process may wait a while between the save and the clock.
double latencyOf(const e2e::DemoRun& run, const e2e::Rect& probe, const std::function<void()>& save,
                 e2e::Rgb colour)
{
    const Clock::time_point saved = Clock::now();
    save();
    std::optional<Clock::time_point> seen;
    while (Clock::now() - saved < GIVE_UP)
    {
        const Clock::time_point read = Clock::now();
        if (!run.x().capture(run.window(), probe).at(0, 0).near(colour, TOLERANCE))
            seen.reset();
        else if (!seen)
            seen = read;
        else
            return std::chrono::duration<double, std::milli>(*seen - saved).count();
    }
    throw std::runtime_error("a saved colour does not show");
}

std::vector<SaveLatency> measureProgram(const std::string& program, int saves)
{
    e2e::DemoRun run(std::string(BENCH_RUN_DIR) + "/" + program, program);
    const fs::path media = run.folder().file("live-media");
    fs::copy(BENCH_LIVE_MEDIA_DIR, media);
    // The fixture's scripts name a texture of their own, which the tests write too.
    e2e::savePng(e2e::Image(16, 16, {0, 0, 255}), (media / "live_colour.png").string());
    run.folder().addResourceLocation(media);
    run.folder().write("material.txt", "Live/Shader");
    run.startAccepted();
    if (!run.waitFrames(20))
        throw std::runtime_error(program + " does not draw");
    const e2e::Rect probe = probeOf(run.capture());

    const fs::path file = media / "LiveColour.glsl";
    std::vector<SaveLatency> results;
    for (const Style& style : STYLES)
        results.push_back({program, style.name, {}});
    // The first save of each style warms up what a first compile needs, and is not counted.
    for (int save = -1; save < saves; ++save)
    {
        for (size_t s = 0; s < results.size(); ++s)
        {
            const Colour& colour = COLOURS[(save + 1) % 2];
            const double ms = latencyOf(
                run, probe, [&] { STYLES[s].save(file, colourFunction(colour.rgb)); }, colour.shown);
            if (save >= 0)
                results[s].latencyMs.push_back(ms);
            // Back to the first colour, so that the next save changes the picture again.
            latencyOf(
                run, probe, [&] { STYLES[s].save(file, colourFunction("0.0, 1.0, 0.0")); }, GREEN);
        }
    }
    return results;
}
} // namespace

std::vector<SaveLatency> measureSaveLatency(int saves)
{
    std::vector<SaveLatency> results;
    for (const std::string program : DEMO_PROGRAMS)
    {
        for (SaveLatency& result : measureProgram(program, saves))
            results.push_back(std::move(result));
    }
    return results;
}

void printSaveLatency(const std::vector<SaveLatency>& results, std::ostream& out)
{
    out << "\nA saved shader on the screen, in ms from the end of the save (median, least, most)\n";
    for (const SaveLatency& result : results)
    {
        const auto [least, most] = std::minmax_element(result.latencyMs.begin(), result.latencyMs.end());
        out << std::left << std::setw(10) << result.program << std::setw(20) << result.style << std::right
            << std::fixed << std::setprecision(1) << std::setw(8) << median(result.latencyMs) << std::setw(8)
            << *least << std::setw(8) << *most << "   (" << result.latencyMs.size() << " saves)\n";
    }
    out.flush();
}
