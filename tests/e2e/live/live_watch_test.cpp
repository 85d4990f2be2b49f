// Saves that the watch must not miss: a folder replaced or made after start, a link's target, a queue of
// events that overflowed, the run folder listed as a location; and what a save that reloads nothing says.
#include "LiveTest.h"

#include "ImageFiles.h"
#include "Wait.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace e2e;
using namespace live_test;

namespace
{
const char* const SHADER = "Live/Shader";

class LiveWatchTest : public LiveTest
{
public:
    // Long enough for a change that waits for quiet to have been taken, and a few frames drawn since.
    void letSettle()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        ASSERT_TRUE(run.waitFrames(3)) << "the program ended";
    }

protected:
    LiveWatchTest() : LiveTest("Tiskavar") {}

    // Starts on the shader's first colour.
    ::testing::AssertionResult startOnTheShader()
    {
        useLiveMaterial(SHADER);
        if (!startAccepted())
            return ::testing::AssertionFailure() << "no window";
        if (!shows(GREEN))
            return ::testing::AssertionFailure() << "the shader's first colour does not show";
        return ::testing::AssertionSuccess();
    }

    // The shader's colour saved as an editor does, through its included file.
    bool savedShowsRed()
    {
        SAVE_STYLES[2].save(media() / "LiveColour.glsl", colourFunction("1.0, 0.0, 0.0"));
        return shows(RED);
    }
};

// What a folder goes through while it is away: its files, changed meanwhile, show once it is back, and
// a save after that too.
struct Replacement
{
    const char* name;
    void (*replace)(const fs::path& media, LiveWatchTest& test);
};

const Replacement REPLACEMENTS[] = {
    {"DeletedAndMadeAgain",
     [](const fs::path& media, LiveWatchTest& test)
     {
         fs::remove_all(media);
         test.letSettle();
         copyLiveMedia(media);
         writeFile(media / "LiveColour.glsl", colourFunction("1.0, 1.0, 0.0"));
     }},
    {"RenamedAwayAndBack",
     [](const fs::path& media, LiveWatchTest& test)
     {
         const fs::path away = media.string() + ".away";
         fs::rename(media, away);
         test.letSettle();
         writeFile(away / "LiveColour.glsl", colourFunction("1.0, 1.0, 0.0"));
         test.letSettle();
         fs::rename(away, media);
     }},
};

class ReplacedFolderTest : public LiveWatchTest, public ::testing::WithParamInterface<Replacement>
{
};

TEST_P(ReplacedFolderTest, IsWatchedAgainOnceItIsBack)
{
    ASSERT_TRUE(startOnTheShader());
    GetParam().replace(media(), *this);
    EXPECT_TRUE(shows(YELLOW)) << "a file changed while its folder was away";
    EXPECT_TRUE(savedShowsRed()) << "a save once the folder is back";
    EXPECT_EQ(run.err(), "");
    quit();
}

INSTANTIATE_TEST_SUITE_P(Folders, ReplacedFolderTest, ::testing::ValuesIn(REPLACEMENTS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LiveWatchTest, ALinkedFileReloadsWhenItsTargetIsSaved)
{
    useLiveMaterial(SHADER);
    const fs::path target = run.folder().file("elsewhere") / "Colour.glsl";
    fs::create_directory(target.parent_path());
    fs::rename(media() / "LiveColour.glsl", target);
    fs::create_symlink(target, media() / "LiveColour.glsl");
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shows(GREEN));

    SAVE_STYLES[0].save(target, colourFunction("1.0, 1.0, 0.0"));
    EXPECT_TRUE(shows(YELLOW)) << "the target written in place";
    SAVE_STYLES[2].save(target, colourFunction("1.0, 0.0, 1.0"));
    EXPECT_TRUE(shows(MAGENTA)) << "the target renamed over";
    EXPECT_EQ(run.err(), "");
    quit();
}

// The program stopped while more events come than the kernel keeps, one of them a real save.
TEST_F(LiveWatchTest, ASaveAmongMoreEventsThanTheKernelKeepsShows)
{
    ASSERT_TRUE(startOnTheShader());
    long queued = 0;
    std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> queued;
    ASSERT_GT(queued, 0);

    ASSERT_EQ(kill(run.pid(), SIGSTOP), 0);
    // Each file made and removed is three events: made, closed, removed.
    for (long file = 0; file < queued / 3 + 1; ++file)
    {
        const fs::path scratch = media() / ("scratch" + std::to_string(file));
        writeFile(scratch, "");
        fs::remove(scratch);
    }
    writeFile(media() / "LiveColour.glsl", colourFunction("1.0, 1.0, 0.0"));
    ASSERT_EQ(kill(run.pid(), SIGCONT), 0);

    EXPECT_TRUE(shows(YELLOW));
    EXPECT_TRUE(contains(run.folder().read("Ogre.log"), "overflowed")) << "the overflow is not logged";
    EXPECT_EQ(run.err(), "");
    quit();
}

TEST_F(LiveWatchTest, ALocationMadeAfterStartIsWatchedOnceItExists)
{
    useLiveMaterial("Live/Later");
    const fs::path later = run.folder().file("later") / "media";
    run.folder().addResourceLocation(later);
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(saysOnError("material.txt: no material named \"Live/Later\""));

    fs::create_directories(later);
    writeFile(later / "Later.material",
              "material Live/Later\n{\n    technique\n    {\n        pass\n        {\n"
              "            lighting off\n            texture_unit\n            {\n"
              "                colour_op_ex source1 src_manual src_current 1 0 0\n            }\n"
              "        }\n    }\n}\n");
    ASSERT_TRUE(waitUntil([&] { return contains(run.folder().read("Ogre.log"), "Reloaded Later.material"); },
                          run.timeouts().frames))
        << "the new location's script is not read";
    // Saved again as it was: the material that it names exists now.
    run.folder().write("material.txt", "Live/Later");
    EXPECT_TRUE(shows(RED));
    EXPECT_TRUE(noticeGone());
    quit();
}

TEST_F(LiveWatchTest, TheRunFolderAsALocationStillLetsTheSelectionFileSwitch)
{
    run.folder().addResourceLocation(run.folder().path());
    ASSERT_TRUE(startOnTheShader());
    run.folder().write("material.txt", "Live/Plain");
    EXPECT_TRUE(shows(RED));
    quit();
}

TEST_F(LiveWatchTest, ResourcesCfgSavedSaysOnceThatItTakesEffectAtTheNextStart)
{
    ASSERT_TRUE(startOnTheShader());
    const std::string locations = run.folder().read("resources.cfg");
    const char* const SAID = "resources.cfg: the resource locations take effect at the next start\n";

    run.folder().write("resources.cfg", locations + "# a comment\n");
    EXPECT_TRUE(saysOnError(SAID));
    EXPECT_TRUE(noticeShown());
    run.folder().write("resources.cfg", locations + "# another comment\n");
    EXPECT_TRUE(savedShowsRed()) << "the program goes on";
    EXPECT_EQ(run.err(), SAID) << "said more than once";
    EXPECT_GT(noticePixels(run), 0) << "the message goes before the next start";
    quit();
}

TEST_F(LiveWatchTest, ASaveThatLeavesTheFileAsItWasCompilesNothing)
{
    ASSERT_TRUE(startOnTheShader());
    ASSERT_TRUE(savedShowsRed());
    auto compiles = [&]
    {
        const std::string log = run.folder().read("Ogre.log");
        size_t count = 0;
        for (size_t at = log.find("Reloaded Live.frag"); at != std::string::npos;
             at = log.find("Reloaded Live.frag", at + 1))
            ++count;
        return count;
    };
    const size_t before = compiles();
    ASSERT_GT(before, 0u);
    SAVE_STYLES[2].save(media() / "LiveColour.glsl", colourFunction("1.0, 0.0, 0.0"));
    letSettle();
    EXPECT_EQ(compiles(), before);
    quit();
}

// A file that the scene shows, deleted: nothing is said and the picture stays until it is saved again.
struct Deletion
{
    const char* name;
    const char* material;
    const char* file;
    Rgb before;
    // Writes the file again, to show `after`.
    void (*saveAgain)(const fs::path& file);
    Rgb after;
};

const Deletion DELETIONS[] = {
    {"Texture", "Live/Textured", "live_colour.png", YELLOW,
     [](const fs::path& file) { savePng(Image(16, 16, CYAN), file.string()); }, CYAN},
    {"Script", "Live/Plain", "Live.material", RED,
     [](const fs::path& file)
     {
         writeFile(file, replaced(readFile(std::string(LIVE_MEDIA_DIR) + "/Live.material"),
                                  "src_current 1 0 0", "src_current 0 1 0"));
     },
     GREEN},
};

class DeletedShownFileTest : public LiveWatchTest, public ::testing::WithParamInterface<Deletion>
{
};

TEST_P(DeletedShownFileTest, SaysNothingAndTheSceneStaysUntilItIsBack)
{
    const Deletion& deletion = GetParam();
    useLiveMaterial(deletion.material);
    savePng(Image(16, 16, YELLOW), (media() / "live_colour.png").string());
    ASSERT_TRUE(startAccepted());
    ASSERT_TRUE(shows(deletion.before));

    fs::remove(media() / deletion.file);
    letSettle();
    EXPECT_TRUE(shows(deletion.before)) << "the picture goes with the file";
    EXPECT_EQ(run.err(), "");
    EXPECT_EQ(noticePixels(run), 0);

    deletion.saveAgain(media() / deletion.file);
    EXPECT_TRUE(shows(deletion.after)) << "the file saved again";
    EXPECT_EQ(run.err(), "");
    quit();
}

INSTANTIATE_TEST_SUITE_P(Deletions, DeletedShownFileTest, ::testing::ValuesIn(DELETIONS),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
