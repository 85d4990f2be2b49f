// A fresh start is the judge: after any sequence of saves, what a running program holds for the scene's
// media (EngineSnapshot) equals what a fresh start on the final files holds.
//
// The corpus (fresh_start/) is written the way the engine's samples are written. Each row of the table of
// edits sets one file to a version of its shipped text (broken, renamed, emptied, ...) or deletes and
// writes it again; a row and the row that mends its file are run alone, listed sequences are run as given,
// and seeded random sequences are drawn from the whole table. Each save goes through live editing as a
// running program's frames apply it. A sequence that fails is shrunk to the fewest edits that still fail.
//
// Shaders compile with StandInShaders: a '@' in a shader's text (or in what it includes) is a compile
// error under the file and line where it is, so that breaking and mending a shader is in the table too.
//
// FRESH_START_EDITS (default 3000) is the number of random edits in all; FRESH_START_SEED (default 1) the
// first seed. ./scripts/soak runs many more.
#include "Canvas.h"
#include "HeadlessEngine.h"
#include "Live/EngineSnapshot.h"
#include "LiveStart.h"
#include "MeshExport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Text = std::optional<std::string>;
using Version = std::function<Text(const std::string& shipped)>;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The shipped text with `from` (which must be there) replaced by `to`, each time it occurs.
Version replaced(std::string from, std::string to)
{
    return [from, to](const std::string& shipped) -> Text
    {
        std::string text = shipped;
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
}

Version appended(std::string more)
{
    return [more](const std::string& shipped) -> Text { return shipped + more; };
}

Version exactly(std::string text)
{
    return [text](const std::string&) -> Text { return text; };
}

Version asShipped()
{
    return [](const std::string& shipped) -> Text { return shipped; };
}

struct Edit
{
    const char* name;
    // Relative to the run folder: "media/<file>" or material.txt.
    const char* file;
    Version version;
    // Whether it leaves its file broken: a running program then keeps what the file defined when it last
    // worked, which a fresh start cannot know. A sequence mends such a file before it is judged.
    bool breaks = false;
    // Deleted, the deletion seen, then written as it was.
    bool deleteAndWrite = false;
};

const char* const PASTED_PROGRAM = R"(
fragment_program Corpus/TintFP_GLSL glsl
{
    source Tint.frag
}
)";

const char* const ADDED_MATERIAL = R"(
material Corpus/Added : Corpus/Base
{
    set $diffuse tiles.png
    set $tint "0.2 0.4 0.6 1"
}
)";

const char* const TILES_ALONE = R"(material Corpus/Tiles
{
    technique
    {
        pass
        {
            lighting off
        }
    }
}
)";

const char* const LATER_PROGRAM = R"(
fragment_program Corpus/LaterFP glsl
{
    source Later.frag
}

material Corpus/Later
{
    technique
    {
        pass
        {
            fragment_program_ref Corpus/LaterFP
            {
            }
        }
    }
}
)";

const char* const LATER_SHADER = "#version 120\nvoid main()\n{\n    gl_FragColor = vec4(1.0);\n}\n";

// Every edit, by name. The rows "<file> as shipped" mend what the others break.
const std::vector<Edit>& edits()
{
    static const std::vector<Edit> table{
        {"Programs.program as shipped", "media/Programs.program", asShipped()},
        {"Programs.program: a closing brace lost", "media/Programs.program",
         replaced("    delegate Corpus/TintFP_GLSL\n}", "    delegate Corpus/TintFP_GLSL\n"), true},
        {"Programs.program: a word misspelt", "media/Programs.program",
         replaced("    source Tint.frag", "    sourse Tint.frag"), true},
        {"Programs.program: emptied", "media/Programs.program", exactly(""), true},
        {"Programs.program: a block pasted twice", "media/Programs.program", appended(PASTED_PROGRAM), true},
        {"Programs.program: a define changed", "media/Programs.program",
         replaced("WORLD_NORMALS=1", "WORLD_NORMALS=0")},
        {"Programs.program: a default value changed", "media/Programs.program",
         replaced("param_named strength float 0.5", "param_named strength float 0.75")},
        {"Programs.program: the shared parameters changed", "media/Programs.program",
         replaced("sunColour float4 1 0.9 0.8 1", "sunColour float4 0.5 0.5 0.5 1")},
        {"Programs.program: a program made later added", "media/Programs.program", appended(LATER_PROGRAM),
         true},
        {"Programs.program: a delegate renamed", "media/Programs.program",
         replaced("vertex_program Corpus/SurfaceVP_GLSL glsl", "vertex_program Corpus/SurfaceVP_GL2 glsl"),
         true},
        {"Programs.program: deleted and written again", "media/Programs.program", nullptr, false, true},

        {"Base.material as shipped", "media/Base.material", asShipped()},
        {"Base.material: an import cycle", "media/Base.material",
         [](const std::string& shipped) -> Text { return "import * from \"Tiles.material\"\n" + shipped; },
         true},
        {"Base.material: the sampler renamed", "media/Base.material",
         replaced("Corpus/Clamped", "Corpus/Clamp")},
        {"Base.material: a token the lexer refuses", "media/Base.material",
         replaced("        lod_index 1\n", "        lod_index 1 }\n"), true},
        {"Base.material: a parameter of the wrong type", "media/Base.material",
         replaced("param_named tint float4 $tint", "param_named tint int 1"), true},
        {"Base.material: emptied", "media/Base.material", exactly(""), true},

        {"Tiles.material as shipped", "media/Tiles.material", asShipped()},
        {"Tiles.material: a new tint", "media/Tiles.material", replaced("0.8 0.8 0.8 1", "0.3 0.9 0.3 1")},
        {"Tiles.material: a material added", "media/Tiles.material", appended(ADDED_MATERIAL)},
        {"Tiles.material: the material renamed", "media/Tiles.material",
         replaced("material Corpus/Tiles :", "material Corpus/Tiled :")},
        {"Tiles.material: a syntax error", "media/Tiles.material",
         replaced("    set $tint", "    set $tint \"unclosed\n    set $tint"), true},
        {"Tiles.material: emptied", "media/Tiles.material", exactly("")},
        {"Tiles.material: standing alone", "media/Tiles.material", exactly(TILES_ALONE)},
        {"Tiles.material: deleted and written again", "media/Tiles.material", nullptr, false, true},

        {"Water.material as shipped", "media/Water.material", asShipped()},
        {"Water.material: the program renamed", "media/Water.material",
         replaced("fragment_program Corpus/WaterFP glsl", "fragment_program Corpus/WavesFP glsl"), true},
        {"Water.material: emptied", "media/Water.material", exactly(""), true},
        {"Water.material: cut short in its material", "media/Water.material",
         [](const std::string& shipped) -> Text
         { return shipped.substr(0, shipped.find("material Corpus/Water")) + "material Corpus/Water\n{\n"; },
         true},
        {"Water.material: its source misnamed", "media/Water.material",
         replaced("    source Water.frag", "    source Water#frag"), true},
        {"Water.material: deleted and written again", "media/Water.material", nullptr, false, true},

        {"Pool.material as shipped", "media/Pool.material", asShipped()},
        {"Pool.material: imports the water", "media/Pool.material",
         [](const std::string& shipped) -> Text { return "import * from \"Water.material\"\n" + shipped; }},
        {"Pool.material: a broken brace", "media/Pool.material",
         replaced("    technique\n    {", "    technique\n"), true},

        {"Head.material as shipped", "media/Head.material", asShipped()},
        {"Head.material: a new skin colour", "media/Head.material",
         replaced("0.42 0.62 0.30", "0.80 0.50 0.40")},
        {"Head.material: a parent not found", "media/Head.material",
         replaced("material Corpus/Skin : Corpus/Part", "material Corpus/Skin : Corpus/Pard"), true},

        {"Tint.frag as shipped", "media/Tint.frag", asShipped()},
        {"Tint.frag: broken", "media/Tint.frag",
         replaced("uniform float strength;", "uniform float @strength;"), true},
        {"Tint.frag: a uniform dropped", "media/Tint.frag", replaced("uniform float strength;\n", ""), true},
        {"Surface.vert as shipped", "media/Surface.vert", asShipped()},
        {"Surface.vert: broken", "media/Surface.vert", replaced("gl_Position =", "gl_Position @="), true},
        {"Common.glsl as shipped", "media/Common.glsl", asShipped()},
        {"Common.glsl: broken", "media/Common.glsl", appended("@\n"), true},
        {"Deeper.glsl as shipped", "media/Deeper.glsl", asShipped()},
        {"Deeper.glsl: broken", "media/Deeper.glsl", appended("vec2 @uv2;\n"), true},
        {"Water.frag as shipped", "media/Water.frag", asShipped()},
        {"Water.frag: broken", "media/Water.frag", replaced("waveHeight;", "waveHeight@;"), true},
        {"Water.frag: emptied", "media/Water.frag", exactly(""), true},
        {"Later.frag: made", "media/Later.frag", exactly(LATER_SHADER)},
        {"Later.frag: made broken", "media/Later.frag", exactly("@\n"), true},

        {"material.txt as shipped", "material.txt", asShipped()},
        {"material.txt: emptied", "material.txt", exactly("")},
        {"material.txt: the water", "material.txt", exactly("Corpus/Water\n")},
        {"material.txt: the added material", "material.txt", exactly("Corpus/Added\n")},
        {"material.txt: the renamed material", "material.txt", exactly("Corpus/Tiled\n")},
        {"material.txt: a name no script defines", "material.txt", exactly("Corpus/Nowhere\n")},
        {"material.txt: deleted and written again", "material.txt", nullptr, false, true},
    };
    return table;
}

const Edit& editNamed(const std::string& name)
{
    for (const Edit& edit : edits())
    {
        if (edit.name == name)
            return edit;
    }
    throw std::invalid_argument("no edit named " + name);
}

// The row that puts the edit's file back as shipped, or makes it where none was shipped.
const Edit* mending(const Edit& edit)
{
    const std::string file = fs::path(edit.file).filename().string();
    for (const Edit& row : edits())
    {
        if (row.name == file + " as shipped" || row.name == file + ": made")
            return &row;
    }
    return nullptr;
}

// The sequence, then the mending of each file that it leaves broken (a file deleted and written again
// is as broken as it was).
std::vector<const Edit*> mended(const std::vector<const Edit*>& sequence)
{
    std::map<std::string, const Edit*> broken;
    for (const Edit* edit : sequence)
    {
        if (!edit->deleteAndWrite)
            broken[edit->file] = edit->breaks ? edit : nullptr;
    }
    std::vector<const Edit*> whole = sequence;
    for (const auto& [file, edit] : broken)
    {
        if (edit)
            whole.push_back(mending(*edit));
    }
    return whole;
}

std::string codec()
{
    return CORPUS_IMAGE_CODEC;
}

// The corpus's textures, the head's mesh (two parts, each with a material of its own) and a plate's, made
// once.
const fs::path& madeMedia()
{
    static TempFolder folder;
    static const bool made = []
    {
        media::HeadlessEngine engine(codec());
        media::Canvas picture(2, 2);
        for (const char* face : {"fr", "bk", "lf", "rt", "up", "dn"})
            picture.save((folder.path() / ("sky_" + std::string(face) + ".png")).string());
        for (const char* name : {"tiles.png", "water_0.png", "water_1.png", "water_2.png"})
            picture.save((folder.path() / name).string());
        std::vector<media::MeshPart> parts(2);
        parts[0].material = "Corpus/Skin";
        parts[1].material = "Corpus/Eyes";
        for (media::MeshPart& part : parts)
        {
            part.vertices = {{{0, 0, 0}, {0, 0, 1}, {0, 0}},
                             {{1, 0, 0}, {0, 0, 1}, {1, 0}},
                             {{0, 1, 0}, {0, 0, 1}, {0, 1}}};
            part.addTriangle(0, 1, 2);
        }
        media::exportMesh(parts, (folder.path() / "head.mesh").string());
        parts.resize(1);
        parts[0].material = "Corpus/Pool";
        media::exportMesh(parts, (folder.path() / "plate.mesh").string());
        return true;
    }();
    (void)made;
    return folder.path();
}

// A run folder with the corpus as shipped, the working folder while it lives (material.txt is read
// from there).
class RunFolder
{
public:
    RunFolder() : mBefore(fs::current_path())
    {
        fs::copy(FRESH_START_CORPUS, mFolder.path(), fs::copy_options::recursive);
        fs::copy(madeMedia(), mFolder.path() / "media", fs::copy_options::recursive);
        fs::current_path(mFolder.path());
    }
    ~RunFolder() { fs::current_path(mBefore); }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    fs::path path(const std::string& file) const { return mFolder.path() / file; }

    void apply(const Edit& edit, LiveStart& running) const
    {
        const fs::path file = path(edit.file);
        if (edit.deleteAndWrite)
        {
            const std::string text = readFile(file);
            fs::remove(file);
            running.settle();
            writeFile(file, text);
            return;
        }
        const std::string shipped = readFile(fs::path(FRESH_START_CORPUS) / edit.file);
        const Text text = edit.version(shipped);
        writeFile(file, *text);
    }

    std::string log() const { return (mFolder.path() / "Ogre.log").string(); }

private:
    TempFolder mFolder;
    fs::path mBefore;
};

// The lines of `a` and `b` that differ, by the longest common run of lines: "-" what only the running
// program holds, "+" what only the fresh start holds.
std::string difference(const std::string& a, const std::string& b)
{
    auto split = [](const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> x = split(a), y = split(b);
    std::vector<std::vector<int>> common(x.size() + 1, std::vector<int>(y.size() + 1, 0));
    for (size_t i = x.size(); i-- > 0;)
        for (size_t j = y.size(); j-- > 0;)
            common[i][j] =
                x[i] == y[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::ostringstream out;
    std::string section;
    size_t i = 0, j = 0;
    auto say = [&](const char* mark, const std::string& line)
    {
        if (!section.empty())
            out << section << "\n";
        section.clear();
        out << mark << line << "\n";
    };
    while (i < x.size() || j < y.size())
    {
        if (i < x.size() && j < y.size() && x[i] == y[j])
        {
            if (x[i].rfind("== ", 0) == 0)
                section = x[i];
            ++i, ++j;
        }
        else if (j == y.size() || (i < x.size() && common[i + 1][j] >= common[i][j + 1]))
            say("- ", x[i++]);
        else
            say("+ ", y[j++]);
    }
    return out.str();
}

using Sequence = std::vector<const Edit*>;

// What live editing says on standard error is judged through the snapshot's problems instead.
class QuietErrors
{
public:
    QuietErrors() : mBefore(std::cerr.rdbuf(mCaptured.rdbuf())) {}
    ~QuietErrors() { std::cerr.rdbuf(mBefore); }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    std::ostringstream mCaptured;
    std::streambuf* mBefore;
};

// What differs between the running program after `sequence` and a fresh start on the files it left;
// empty where nothing does.
std::string judge(const Sequence& sequence)
{
    const QuietErrors quiet;
    RunFolder run;
    std::string running;
    {
        LiveStart live({run.path("media")}, run.log(), codec());
        for (const Edit* edit : mended(sequence))
        {
            run.apply(*edit, live);
            live.settle();
        }
        running = live.snapshot();
    }
    const LiveStart fresh({run.path("media")}, run.log(), codec());
    return difference(running, fresh.snapshot());
}

std::string said(const Sequence& sequence)
{
    std::string text;
    const Sequence whole = mended(sequence);
    for (size_t i = 0; i < whole.size(); ++i)
        text += std::string(i < sequence.size() ? "  " : "  (mended) ") + whole[i]->name + "\n";
    return text;
}

// Delta debugging: the fewest edits of `failing` (in their order) that still fail.
Sequence shrunk(Sequence failing)
{
    size_t chunks = 2;
    while (failing.size() >= 2)
    {
        const size_t size = (failing.size() + chunks - 1) / chunks;
        bool reduced = false;
        for (size_t start = 0; start < failing.size() && !reduced; start += size)
        {
            Sequence rest(failing.begin(), failing.begin() + long(start));
            rest.insert(rest.end(), failing.begin() + long(std::min(start + size, failing.size())),
                        failing.end());
            if (!judge(rest).empty())
            {
                failing = rest;
                chunks = std::max<size_t>(chunks - 1, 2);
                reduced = true;
            }
        }
        if (reduced)
            continue;
        if (chunks >= failing.size())
            break;
        chunks = std::min(chunks * 2, failing.size());
    }
    return failing;
}

void expectJudged(const Sequence& sequence)
{
    const std::string differs = judge(sequence);
    if (differs.empty())
        return;
    const Sequence fewest = shrunk(sequence);
    ADD_FAILURE() << "after the edits\n"
                  << said(sequence)
                  << "the running program differs from a fresh start; the fewest edits that "
                  << "still differ:\n"
                  << said(fewest) << "which leave (- running, + fresh start):\n"
                  << judge(fewest);
}

Sequence named(const std::vector<std::string>& names)
{
    Sequence sequence;
    for (const std::string& name : names)
        sequence.push_back(&editNamed(name));
    return sequence;
}

class EachEdit : public ::testing::TestWithParam<size_t>
{
};

// A breaking edit is judged once mended.
TEST_P(EachEdit, AloneAndFixedEqualsAFreshStart)
{
    const Edit& edit = edits()[GetParam()];
    expectJudged({&edit});
    if (!edit.breaks)
        expectJudged({&edit, mending(edit)});
}

std::string rowName(const ::testing::TestParamInfo<size_t>& info)
{
    std::string name;
    for (const char c : std::string(edits()[info.param].name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, EachEdit, ::testing::Range<size_t>(0, edits().size()), rowName);

// Sequences that each once went wrong, or that a slip of the code would break.
struct Listed
{
    const char* what;
    std::vector<std::string> edits;
};

const std::vector<Listed>& listedSequences()
{
    static const std::vector<Listed> listed{
        {"a valid edit of a script while one of its shaders is broken",
         {"Tint.frag: broken", "Tiles.material: a material added", "material.txt: the added material"}},
        {"an import cycle mended in the other file",
         {"Base.material: an import cycle", "Tiles.material: standing alone"}},
        {"a material renamed and named back",
         {"Tiles.material: the material renamed", "Tiles.material as shipped"}},
        {"material.txt emptied while running", {"material.txt: emptied"}},
        {"a script saved broken while its program's script is broken",
         {"Programs.program: a closing brace lost", "Tiles.material: a new tint"}},
        {"a changed script's entities with no material.txt",
         {"material.txt: emptied", "Head.material: a new skin colour"}},
        {"a script saved empty, its shader broken, then both restored",
         {"Water.material: emptied", "Water.frag: broken", "Water.material as shipped",
          "Water.frag as shipped"}},
        {"two files emptied and restored in one order",
         {"Water.material: emptied", "Pool.material: imports the water", "Programs.program: emptied",
          "Water.material as shipped", "Programs.program as shipped"}},
        {"a program's script emptied, a script that runs it cut short, then both restored",
         {"Programs.program: emptied", "Water.material: cut short in its material",
          "Programs.program as shipped", "Water.material as shipped"}},
        {"a program's script emptied, a script that runs it cut short, then both restored the other way",
         {"Programs.program: emptied", "Water.material: cut short in its material",
          "Water.material as shipped", "Programs.program as shipped"}},
        {"two files emptied and restored in the other order",
         {"Programs.program: emptied", "Water.material: emptied", "Water.material as shipped",
          "Programs.program as shipped"}},
        {"a program's script restored while its shader lacks a parameter that the script sets",
         {"Programs.program: emptied", "Tint.frag: a uniform dropped", "Programs.program as shipped",
          "Tint.frag as shipped"}},
        {"a script saved while what it imports is broken, then that mended",
         {"Base.material: a token the lexer refuses", "Tiles.material: standing alone",
          "Tiles.material: a syntax error", "Tiles.material: a material added"}},
        {"a program's source made after the program",
         {"Programs.program: a program made later added", "Later.frag: made broken", "Later.frag: made"}},
        {"a program's script restored while the source of a program it delegates to is broken",
         {"Programs.program: emptied", "Surface.vert: broken", "Programs.program as shipped",
          "Surface.vert as shipped"}},
        {"the selection emptied while its material's script was empty, then the script restored",
         {"material.txt: the water", "Water.material: emptied", "material.txt: emptied",
          "Water.material as shipped"}},
    };
    return listed;
}

TEST(FreshStartJudges, ListedSequences)
{
    for (const Listed& listed : listedSequences())
    {
        SCOPED_TRACE(listed.what);
        expectJudged(named(listed.edits));
    }
}

// The engine reads a group's scripts location by location: the pool's script (which runs the water's
// program without importing it) read before the water's, and after it, make the same start.
TEST(FreshStartJudges, TheStartDoesNotDependOnTheOrderScriptsAreRead)
{
    const QuietErrors quiet;
    RunFolder run;
    const fs::path first = run.path("first");
    fs::create_directory(first);
    fs::rename(run.path("media/Pool.material"), first / "Pool.material");
    std::string poolFirst, poolLast;
    {
        const LiveStart start({first, run.path("media")}, run.log(), codec());
        poolFirst = start.snapshot();
    }
    {
        const LiveStart start({run.path("media"), first}, run.log(), codec());
        poolLast = start.snapshot();
    }
    EXPECT_EQ(difference(poolFirst, poolLast), "");
    EXPECT_EQ(poolFirst.find("which no script defines"), std::string::npos) << poolFirst;
}

// An editor may delete a file and write it anew a moment later: while it is gone, nothing that it
// defined or selected changes and nothing is said.
TEST(FreshStartJudges, AFileDeletedChangesNothingUntilWrittenAgain)
{
    for (const char* file : {"material.txt", "media/Tiles.material", "media/Tint.frag"})
    {
        SCOPED_TRACE(file);
        const QuietErrors quiet;
        RunFolder run;
        LiveStart live({run.path("media")}, run.log(), codec());
        const std::string before = live.snapshot();
        fs::remove(run.path(file));
        live.settle();
        EXPECT_EQ(difference(before, live.snapshot()), "");
    }
}

// While the source of a delegate that runs is broken, a save of the delegate's script, which a fresh start
// would define with a unified program that has none to run, is held back: the passes keep running the
// delegate, and the last good picture stays until the source is mended.
TEST(FreshStartJudges, AScriptSavedWhileTheSourceOfARunningDelegateIsBrokenKeepsItRunning)
{
    const QuietErrors quiet;
    RunFolder run;
    LiveStart live({run.path("media")}, run.log(), codec());
    for (const char* edit : {"Surface.vert: broken", "Programs.program: a define changed"})
    {
        run.apply(editNamed(edit), live);
        live.settle();
    }
    const std::string held = live.snapshot();
    EXPECT_EQ(held.find("no delegate"), std::string::npos) << held;
    EXPECT_NE(held.find("has no program to run"), std::string::npos) << held;
}

// A mesh made in code names no material of its own: with the selection emptied it shows the engine's
// default, as a start with none selected shows it, and the engine is given no material of no name.
TEST(FreshStartJudges, ASelectionEmptiedGivesAMeshMadeInCodeTheDefaultWithoutAnError)
{
    const QuietErrors quiet;
    RunFolder run;
    LiveStart live({run.path("media")}, run.log(), codec());
    writeFile(run.path("material.txt"), "");
    live.settle();
    EXPECT_EQ(readFile(run.log()).find("Can't assign material"), std::string::npos) << readFile(run.log());
}

long fromEnvironment(const char* name, long otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : otherwise;
}

TEST(FreshStartJudges, SeededRandomSequences)
{
    const long total = fromEnvironment("FRESH_START_EDITS", 3000);
    const long firstSeed = fromEnvironment("FRESH_START_SEED", 1);
    Sequence runnable;
    for (const Edit& edit : edits())
        runnable.push_back(&edit);
    long done = 0;
    for (long seed = firstSeed; done < total; ++seed)
    {
        std::mt19937 random(static_cast<unsigned>(seed));
        const size_t length = std::uniform_int_distribution<size_t>(4, 24)(random);
        Sequence sequence;
        for (size_t i = 0; i < length; ++i)
            sequence.push_back(
                runnable[std::uniform_int_distribution<size_t>(0, runnable.size() - 1)(random)]);
        SCOPED_TRACE("seed " + std::to_string(seed));
        expectJudged(sequence);
        done += long(length);
        if (HasFailure())
            break;
    }
}
} // namespace
