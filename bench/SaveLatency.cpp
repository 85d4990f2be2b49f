#include "SaveLatency.h"

#include "DemoPrograms.h"
#include "DemoRun.h"
#include "ImageFiles.h"
#include "LibrarySizes.h"
#include "Runner.h"
#include "Sample.h"
#include "ScriptLibrary.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace
{
using Clock = std::chrono::steady_clock;

const e2e::Rgb GREEN{0, 255, 0};
const int TOLERANCE = 8;
// Far beyond any latency: a save that does not show in this time is a fault of the run.
const auto GIVE_UP = std::chrono::seconds(10);

// The colours that the saves take in turn, as 0 to 1 each and as they show; not blue, the colour of the
// shader material's second technique.
struct Colour
{
    float r, g, b;
    e2e::Rgb shown;
};
const Colour COLOURS[] = {{1, 0, 0, {255, 0, 0}}, {1, 0, 1, {255, 0, 255}}};
const Colour FIRST{0, 1, 0, GREEN};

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

// What is saved: the shader's included file, or the library's parent script; in the colour given.
struct Target
{
    const char* name;
    const char* material; // that shows the colour
    const char* folder;   // of the run folder
    const char* file;
    std::string (*text)(const Colour& colour);
};

std::string shaderText(const Colour& c)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << "vec4 liveColour()\n{\n    return vec4(" << c.r << ", "
         << c.g << ", " << c.b << ", 1.0);\n}\n";
    return text.str();
}

std::string parentText(const Colour& c)
{
    std::ostringstream rgb;
    rgb << c.r << " " << c.g << " " << c.b;
    return library::parentScript(rgb.str());
}

const char* const LIVE_MEDIA = "live-media";
const char* const LIBRARY = "library";
const Target SHADER{"a shader", "Live/Shader", LIVE_MEDIA, "LiveColour.glsl", shaderText};
const Target PARENT{"the parent script", library::INHERITING_MATERIAL, LIBRARY, library::PARENT_FILE,
                    parentText};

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

// A library's saves are fewer: one at 3,000 scripts may take seconds.
const int LIBRARY_SAVES_MAX = 12;

// The live editing tests' media and the library in the run folder, the target's material shown.
void prepare(e2e::DemoRun& run, int scripts, const Target& target)
{
    const fs::path media = run.folder().file(LIVE_MEDIA);
    fs::copy(BENCH_LIVE_MEDIA_DIR, media);
    // The fixture's scripts name a texture of their own, which the tests write too.
    e2e::savePng(e2e::Image(16, 16, {0, 0, 255}), (media / "live_colour.png").string());
    run.folder().addResourceLocation(media);
    if (scripts > 0)
    {
        const fs::path library = run.folder().file(LIBRARY);
        fs::copy(libraryFolder(scripts), library);
        run.folder().addResourceLocation(library);
    }
    run.folder().write("material.txt", target.material);
}

std::vector<SaveLatency> measureRun(const std::string& program, int scripts, const Target& target,
                                    const std::vector<Style>& styles, int saves)
{
    e2e::DemoRun run(std::string(BENCH_RUN_DIR) + "/" + program, program);
    prepare(run, scripts, target);
    run.startAccepted();
    if (!run.waitFrames(20))
        throw std::runtime_error(program + " does not draw");
    const e2e::Rect probe = probeOf(run.capture());

    const fs::path file = run.folder().file(target.folder) / target.file;
    std::vector<SaveLatency> results;
    for (const Style& style : styles)
        results.push_back({program, target.name, scripts, style.name, {}});
    // The first save of each style warms up what a first compile needs, and is not counted.
    for (int save = -1; save < saves; ++save)
    {
        for (size_t s = 0; s < results.size(); ++s)
        {
            const Colour& colour = COLOURS[(save + 1) % 2];
            const double ms = latencyOf(
                run, probe, [&] { styles[s].save(file, target.text(colour)); }, colour.shown);
            if (save >= 0)
                results[s].latencyMs.push_back(ms);
            // Back to the first colour, so that the next save changes the picture again.
            latencyOf(
                run, probe, [&] { styles[s].save(file, target.text(FIRST)); }, GREEN);
        }
    }
    return results;
}

void append(std::vector<SaveLatency>& to, std::vector<SaveLatency> from)
{
    for (SaveLatency& result : from)
        to.push_back(std::move(result));
}
} // namespace

std::vector<SaveLatency> measureSaveLatency(int saves)
{
    const std::vector<Style> styles(std::begin(STYLES), std::end(STYLES));
    std::vector<SaveLatency> results;
    for (const std::string program : DEMO_PROGRAMS)
        append(results, measureRun(program, 0, SHADER, styles, saves));
    return results;
}

std::vector<SaveLatency> measureLibrarySaveLatency(int saves)
{
    const std::vector<Style> inPlace{STYLES[0]};
    const int librarySaves = std::min(saves, LIBRARY_SAVES_MAX);
    std::vector<SaveLatency> results;
    for (int scripts : librarySizes())
    {
        append(results, measureRun(LIBRARY_PROGRAM, scripts, SHADER, inPlace, librarySaves));
        if (scripts > 0)
            append(results, measureRun(LIBRARY_PROGRAM, scripts, PARENT, inPlace, librarySaves));
    }
    return results;
}

void printSaveLatency(const std::vector<SaveLatency>& results, std::ostream& out)
{
    out << "\nA save on the screen, in ms from the end of the save (median, least, most)\n";
    for (const SaveLatency& result : results)
    {
        const auto [least, most] = std::minmax_element(result.latencyMs.begin(), result.latencyMs.end());
        out << std::left << std::setw(10) << result.program << std::setw(19) << result.saved << std::right
            << std::setw(6) << result.scripts << " scripts  " << std::left << std::setw(20) << result.style
            << std::right << std::fixed << std::setprecision(1) << std::setw(8) << median(result.latencyMs)
            << std::setw(8) << *least << std::setw(8) << *most << "   (" << result.latencyMs.size()
            << " saves)\n";
    }
    out.flush();
}
