// The live reader fuzzed: seeded mutations of the live fixture's scripts and shaders (bytes flipped, cuts,
// lines and braces deleted and doubled, imports and includes of one another, long names, NUL bytes,
// bytes that are no UTF-8) saved one after another into a running program. After each save the program
// must still draw frames; every few saves the fixture is restored, and the head must come to show what
// the fresh start showed. A failing sequence is kept in the build folder, shrunk by replaying it on fresh
// runs with parts left out. LIVE_FUZZ_SAVES (200), LIVE_FUZZ_SEED (1) and LIVE_FUZZ_RESTORE_EVERY (25)
// set the run; ./scripts/fuzz --live gives them.
#include "LiveTest.h"

#include "Wait.h"

#include <X11/keysym.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

namespace fs = std::filesystem;
using namespace e2e;
using namespace live_test;

namespace
{
const char* const CORPUS[] = {"Live.material", "Live.program", "Live.frag", "LiveColour.glsl",
                              "LiveParam.frag"};
// Two pictures of the head that show the same differ at most by this many pixels by more than this.
const int CHANNEL = 16;
const long PIXELS = 200;

struct Save
{
    std::string file;
    std::string text;
};

int setting(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

bool isScript(const std::string& file)
{
    return file.find(".material") != std::string::npos || file.find(".program") != std::string::npos;
}

std::vector<size_t> lineStarts(const std::string& text)
{
    std::vector<size_t> starts{0};
    for (size_t at = text.find('\n'); at != std::string::npos && at + 1 < text.size();
         at = text.find('\n', at + 1))
        starts.push_back(at + 1);
    return starts;
}

// One mutation of `text`, a file of the corpus.
std::string mutated(std::string text, const std::string& file, std::mt19937& random)
{
    auto below = [&](size_t n) { return n == 0 ? size_t(0) : size_t(random() % n); };
    const size_t at = below(text.size());
    const std::vector<size_t> lines = lineStarts(text);
    const size_t line = lines[below(lines.size())];
    const size_t lineEnd = std::min(text.find('\n', line), text.size());
    const std::string other = CORPUS[below(std::size(CORPUS))];
    switch (below(10))
    {
    case 0:
        if (!text.empty())
            text[at] = char(text[at] ^ (1 << below(8)));
        return text;
    case 1:
        return text.substr(0, at);
    case 2:
        return text.erase(line, lineEnd + 1 - line);
    case 3:
        return text.insert(line, text.substr(line, lineEnd + 1 - line));
    case 4:
    case 5:
    {
        const size_t brace = text.find_first_of(below(2) ? "{" : "}", at);
        if (brace == std::string::npos)
            return text;
        return below(2) ? text.erase(brace, 1) : text.insert(brace, 1, text[brace]);
    }
    case 6:
        return isScript(file) ? "import * from \"" + other + "\"\n" + text
                              : text.insert(line, "#include \"" + other + "\"\n");
    case 7:
        return text.insert(at, std::string(300 + below(3000), 'n'));
    case 8:
        return text.insert(at, 1, '\0');
    default:
        return text.insert(at, "\xff\xc0\xaf\xed\xa0\x80");
    }
}

std::string quotedBytes(const std::string& text)
{
    std::string out;
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n' || (byte >= 0x20 && byte < 0x7f && byte != '\\'))
            out += c;
        else
        {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    return out;
}

// A program on the fixture's own copy, Live/Shader selected.
class FuzzRun
{
public:
    explicit FuzzRun(const fs::path& runDirectory) : run(runDirectory, "Tiskavar")
    {
        copyLiveMedia(media());
        for (const char* file : CORPUS)
            corpus[file] = readFile(media() / file);
        run.folder().addResourceLocation(media());
        run.folder().write("material.txt", "Live/Shader");
    }

    fs::path media() { return run.folder().file("live-media"); }

    Image head()
    {
        const Image shot = run.capture();
        return shot.crop(
            {shot.width() / 4, shot.height() * 7 / 20, shot.width() / 2, shot.height() * 9 / 20});
    }

    bool startsGreen()
    {
        run.startAccepted();
        return waitUntil([&] { return head().countNear(GREEN, TOLERANCE) > 500; }, run.timeouts().frames);
    }

    bool save(const Save& save)
    {
        writeFile(media() / save.file, save.text);
        return run.waitFrames(2);
    }

    // Whether, the corpus restored, the head comes to show `fresh`.
    bool restores(const Image& fresh)
    {
        for (const auto& [file, text] : corpus)
            writeFile(media() / file, text);
        return waitUntil([&] { return head().countDifferent(fresh, CHANNEL) <= PIXELS; },
                         run.timeouts().frames);
    }

    DemoRun run;
    std::map<std::string, std::string> corpus;
};

// Whether the saves, replayed on a fresh run and followed by a restore, fail.
bool fails(const std::vector<Save>& saves)
{
    FuzzRun replay(fs::path(E2E_RUN_DIR) / "Tiskavar");
    if (!replay.startsGreen())
        return false;
    const Image freshHead = replay.head();
    for (const Save& save : saves)
    {
        if (!replay.save(save))
            return true;
    }
    return !replay.restores(freshHead);
}

// Leaves out parts of the sequence while it still fails, halving the parts down to single saves, within
// a bound of replays.
std::vector<Save> shrunk(std::vector<Save> saves)
{
    int replays = 40;
    for (size_t part = saves.size() / 2; part >= 1 && replays > 0; part /= 2)
    {
        for (size_t start = 0; start < saves.size() && replays > 0;)
        {
            std::vector<Save> without(saves.begin(), saves.begin() + long(start));
            without.insert(without.end(), saves.begin() + long(std::min(start + part, saves.size())),
                           saves.end());
            --replays;
            if (!without.empty() && fails(without))
                saves = without;
            else
                start += part;
        }
    }
    return saves;
}

void keep(const std::vector<Save>& saves, int seed, const std::string& what)
{
    const fs::path folder = fs::path(E2E_RUN_DIR).parent_path() / "live-fuzz";
    fs::create_directories(folder);
    std::ofstream out(folder / ("failure-seed-" + std::to_string(seed) + ".txt"), std::ios::binary);
    for (const Save& save : saves)
        out << "=== " << save.file << "\n" << quotedBytes(save.text) << "\n";
    ADD_FAILURE() << what << "; the failing sequence, shrunk to " << saves.size() << " saves, is kept in "
                  << folder;
}

TEST(LiveFuzz, SeededSavesEndNothingAndTheRestoredFixtureShowsTheFreshStartsPicture)
{
    const int saves = setting("LIVE_FUZZ_SAVES", 200);
    const int seed = setting("LIVE_FUZZ_SEED", 1);
    const int every = std::max(1, setting("LIVE_FUZZ_RESTORE_EVERY", 25));
    FuzzRun fuzz(fs::path(E2E_RUN_DIR) / "Tiskavar");
    ASSERT_TRUE(fuzz.startsGreen()) << fuzz.run.err();
    const Image fresh = fuzz.head();
    std::mt19937 random(seed);
    std::vector<Save> sequence;
    for (int i = 1; i <= saves; ++i)
    {
        const std::string file = CORPUS[random() % std::size(CORPUS)];
        sequence.push_back({file, mutated(fuzz.corpus[file], file, random)});
        const bool alive = fuzz.save(sequence.back());
        if (!alive || (i % every == 0 && !fuzz.restores(fresh)))
        {
            keep(shrunk(sequence), seed,
                 alive ? "the restored fixture does not show the fresh start's picture"
                       : "the program draws no frames after save " + std::to_string(i));
            return;
        }
        if (i % every == 0)
            sequence.clear();
    }
    EXPECT_TRUE(fuzz.restores(fresh));
    fuzz.run.pressKey(XK_Escape);
    EXPECT_TRUE(fuzz.run.waitForExit().exitedWith(0)) << fuzz.run.err();
}
} // namespace
