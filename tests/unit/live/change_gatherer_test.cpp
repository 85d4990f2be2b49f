/*
 * Checks when ChangeGatherer hands out a changed file. The first tests feed it paths with made-up
 * times, so the quiet period is tested to the millisecond without waiting. The last ones save a
 * real file in several ways, pass on what FileWatcher reports for it, and check whether the file
 * settles at once or only after the quiet period.
 */
#include "Live/ChangeGatherer.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
namespace fs = std::filesystem;
using live::ChangeGatherer;
using std::chrono::milliseconds;

// Any fixed point will do, as the tests only use times relative to it.
const ChangeGatherer::Clock::time_point T0{};

// Taking a settled path also removes it from the gatherer, so the order of calls within a test
// matters.
std::vector<std::string> settledAt(ChangeGatherer& gatherer, milliseconds at)
{
    std::vector<std::string> settled;
    gatherer.takeSettled(T0 + at, settled);
    return settled;
}

// The events come at 0, 10, 20, 30 and 40 ms. Each one restarts the quiet period of 100 ms, so the
// file settles at 140 and not at 100.
TEST(ChangeGatherer, TheBurstOfOneSaveIsOneChangeOnceTheFileIsQuiet)
{
    ChangeGatherer gatherer(milliseconds(100));
    for (int event = 0; event < 5; ++event)
        gatherer.add("a/Shiny.frag", T0 + milliseconds(10 * event));

    EXPECT_TRUE(settledAt(gatherer, milliseconds(139)).empty())
        << "settled before the last event is 100 ms old";
    EXPECT_EQ(settledAt(gatherer, milliseconds(140)), std::vector<std::string>{"a/Shiny.frag"});
    EXPECT_TRUE(gatherer.empty());
    EXPECT_TRUE(settledAt(gatherer, milliseconds(1000)).empty()) << "one save reported twice";
}

TEST(ChangeGatherer, EachFileSettlesOnItsOwnInTheOrderOfItsFirstEvent)
{
    ChangeGatherer gatherer(milliseconds(100));
    gatherer.add("b.material", T0);
    gatherer.add("a.png", T0 + milliseconds(10));
    gatherer.add("c.glsl", T0 + milliseconds(20));
    // This second event moves b.material from 100 to 250 ms, so at 120 only the other two are
    // quiet, c.glsl just since that moment.
    gatherer.add("b.material", T0 + milliseconds(150));

    EXPECT_EQ(settledAt(gatherer, milliseconds(120)), (std::vector<std::string>{"a.png", "c.glsl"}));
    EXPECT_FALSE(gatherer.empty());
    EXPECT_EQ(settledAt(gatherer, milliseconds(250)), std::vector<std::string>{"b.material"});
}

// A way that an editor saves a file, what stays open after it, and whether the watcher's report of it
// settles at once or once the file has been quiet.
struct SaveStyle
{
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything. The returned
    // stream is null where the save leaves nothing open.
    std::unique_ptr<std::ofstream> (*save)(const fs::path& file);
    bool atOnce;
};

void PrintTo(const SaveStyle& style, std::ostream* os)
{
    *os << style.name;
}

const SaveStyle SAVE_STYLES[] = {
    {"WrittenAndClosed",
     [](const fs::path& file)
     {
         // The temporary stream closes the file at the end of this statement.
         std::ofstream(file) << "new";
         return std::unique_ptr<std::ofstream>();
     },
     true},
    {"RenamedOver",
     [](const fs::path& file)
     {
         // Beside the target, so that the rename stays within one file system and replaces the
         // file in one step.
         const fs::path temporary = file.parent_path() / ("." + file.filename().string() + ".swp");
         std::ofstream(temporary) << "new";
         fs::rename(temporary, file);
         return std::unique_ptr<std::ofstream>();
     },
     true},
    // How some editors begin a save: the text comes a moment later.
    {"ClosedEmpty",
     [](const fs::path& file)
     {
         std::ofstream(file, std::ios::trunc).close();
         return std::unique_ptr<std::ofstream>();
     },
     false},
    {"WrittenStillOpen",
     [](const fs::path& file)
     {
         // The flush hands the text to the system now; otherwise it would sit in the stream's
         // buffer and there might be no write to report.
         auto open = std::make_unique<std::ofstream>(file);
         *open << "new" << std::flush;
         return open;
     },
     false},
    {"Deleted",
     [](const fs::path& file)
     {
         fs::remove(file);
         return std::unique_ptr<std::ofstream>();
     },
     false},
};

class SavedThroughTheWatcher : public ::testing::TestWithParam<SaveStyle>
{
};

// The kernel's events for a save, as the watcher reports them, gathered as a running program gathers them.
TEST_P(SavedThroughTheWatcher, IsReportedAndSettlesAtOnceOnlyWhereTheSaveIsOver)
{
    TempFolder folder;
    const fs::path file = folder.path() / "Shiny.material";
    // Written before the watch begins, so that this first text is not reported as a change.
    std::ofstream(file) << "old";
    live::FileWatcher watcher;
    ASSERT_TRUE(watcher.watch(folder.path().string()));

    // Held to the end of the test, as destroying the stream would close the file and end the save.
    const std::unique_ptr<std::ofstream> stillOpen = GetParam().save(file);
    std::vector<live::FileWatcher::Change> changed;
    watcher.poll(changed);
    ChangeGatherer gatherer(milliseconds(100));
    for (const live::FileWatcher::Change& change : changed)
    {
        // Drops reports of other paths, such as the temporary file of the renaming style.
        if (change.path == file.string())
            gatherer.add(change, T0);
    }
    ASSERT_FALSE(gatherer.empty()) << "the save is not reported";

    const std::vector<std::string> saved{file.string()};
    const std::vector<std::string> none;
    // Both times are checked for each style: a path taken at 0 must not come again at 100, and one
    // still waiting at 0 must come then.
    EXPECT_EQ(settledAt(gatherer, milliseconds(0)), GetParam().atOnce ? saved : none);
    EXPECT_EQ(settledAt(gatherer, milliseconds(100)), GetParam().atOnce ? none : saved);
}

INSTANTIATE_TEST_SUITE_P(Styles, SavedThroughTheWatcher, ::testing::ValuesIn(SAVE_STYLES),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
