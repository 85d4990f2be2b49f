/*
 * Runs live::FileWatcher over real files in a temporary folder: a test sets a watch, changes
 * files, polls, and looks for their paths in what the poll returned. Nothing waits between a
 * change and its poll, so a change has to be seen by the very next one. A poll also uses up what
 * it reports, so each check covers only what happened since the poll before it. The cases in which
 * the watched folder itself goes or comes late are rows of a table, which share one test body and
 * its closing checks.
 */
#include "Live/FileWatcher.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace
{
// The stream is a temporary, closed at the end of the statement, so a poll straight after the call
// meets a finished save. A missing folder is not created, and a failed write goes unnoticed.
void write(const fs::path& file, const std::string& text)
{
    std::ofstream(file) << text;
}

class FileWatcherTest : public ::testing::Test
{
protected:
    // Drops the result of poll and each change's complete flag; tests that need those call poll
    // themselves. To check several files after one step, keep the returned list, since a second
    // call starts from nothing.
    std::vector<std::string> changes()
    {
        std::vector<live::FileWatcher::Change> changed;
        watcher.poll(changed);
        std::vector<std::string> paths;
        for (const live::FileWatcher::Change& change : changed)
            paths.push_back(change.path);
        return paths;
    }
    // Compares whole strings without normalising, so a path must be spelled the way its folder was
    // given to watch.
    bool reports(const std::vector<std::string>& changed, const fs::path& file)
    {
        return std::find(changed.begin(), changed.end(), file.string()) != changed.end();
    }

    TempFolder folder;
    live::FileWatcher watcher;
};

TEST_F(FileWatcherTest, ReportsTheFilesOfTheFolderThatChange)
{
    write(folder.path() / "kept.material", "old");
    ASSERT_TRUE(watcher.watch(folder.path().string()));
    // The file was there before the watch began, so starting a watch must not report what it
    // finds.
    EXPECT_TRUE(changes().empty()) << "reported with nothing changed";

    write(folder.path() / "kept.material", "new");
    EXPECT_TRUE(reports(changes(), folder.path() / "kept.material"));
    EXPECT_TRUE(changes().empty()) << "a change reported twice";

    // Many editors save this way. The file is replaced, not written, so its name is only ever the
    // target of a rename.
    write(folder.path() / ".kept.material.swp", "newer");
    fs::rename(folder.path() / ".kept.material.swp", folder.path() / "kept.material");
    EXPECT_TRUE(reports(changes(), folder.path() / "kept.material")) << "a rename over the file";

    fs::remove(folder.path() / "kept.material");
    EXPECT_TRUE(reports(changes(), folder.path() / "kept.material")) << "a deletion";
}

TEST_F(FileWatcherTest, WatchesTheFolderItselfNotItsSubfolders)
{
    fs::create_directory(folder.path() / "sub");
    ASSERT_TRUE(watcher.watch(folder.path().string()));
    write(folder.path() / "sub" / "deep.png", "x");
    const std::vector<std::string> changed = changes();
    EXPECT_FALSE(reports(changed, folder.path() / "sub" / "deep.png"));
}

TEST_F(FileWatcherTest, AFolderWatchedForOneFileReportsThatFileAlone)
{
    ASSERT_TRUE(watcher.watch(folder.path().string(), "material.txt"));
    write(folder.path() / "Ogre.log", "a line");
    EXPECT_TRUE(changes().empty());
    write(folder.path() / "material.txt", "Demo/ToonRim");
    EXPECT_TRUE(reports(changes(), folder.path() / "material.txt"));
}

TEST_F(FileWatcherTest, AFolderWatchedForTwoFilesReportsBothAndNoOther)
{
    ASSERT_TRUE(watcher.watch(folder.path().string(), "material.txt"));
    // The second call for the same folder must add a name to the first call's, not take its place.
    ASSERT_TRUE(watcher.watch(folder.path().string(), "resources.cfg"));
    write(folder.path() / "Ogre.log", "a line");
    write(folder.path() / "material.txt", "Demo/ToonRim");
    write(folder.path() / "resources.cfg", "[General]");
    const std::vector<std::string> changed = changes();
    EXPECT_TRUE(reports(changed, folder.path() / "material.txt"));
    EXPECT_TRUE(reports(changed, folder.path() / "resources.cfg"));
    EXPECT_FALSE(reports(changed, folder.path() / "Ogre.log"));
}

TEST_F(FileWatcherTest, AFileIsRefusedAndAFolderGoneForGoodReportsNothing)
{
    write(folder.path() / "textures.zip", "PK");
    EXPECT_FALSE(watcher.watch((folder.path() / "textures.zip").string()));
    fs::create_directory(folder.path() / "gone");
    ASSERT_TRUE(watcher.watch((folder.path() / "gone").string()));
    fs::remove_all(folder.path() / "gone");
    EXPECT_TRUE(changes().empty());
}

// The run folder as "." and as a location by its absolute path: one kernel watch, each name reported.
TEST_F(FileWatcherTest, AFolderWatchedUnderTwoNamesReportsItsFilesUnderEach)
{
    // Joining keeps the dot, so the two spellings stay different strings for one folder, and one
    // write has to come back as two paths.
    const fs::path other = folder.path() / ".";
    ASSERT_TRUE(watcher.watch(other.string(), "material.txt"));
    ASSERT_TRUE(watcher.watch(folder.path().string()));
    write(folder.path() / "material.txt", "Demo/ToonRim");
    const std::vector<std::string> changed = changes();
    EXPECT_TRUE(reports(changed, other / "material.txt"));
    EXPECT_TRUE(reports(changed, folder.path() / "material.txt"));
}

// A folder watched that goes and comes back, or comes late: once it is there its files are reported, and
// then its saves, never those of a copy that went elsewhere.
struct Replacement
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits. The
    // test body also compares it with the row that starts without a folder.
    const char* name;
    // Between the start of the watch and the folder's return; `poll` lets the watcher see a step.
    void (*replace)(const fs::path& media, const std::function<std::vector<std::string>()>& poll);
};

// Joined to the parent of the watched folder, which puts the renamed copy beside it, outside the
// watch.
const fs::path AWAY = "away";

const Replacement REPLACEMENTS[] = {
    {"DeletedAndMadeAgain",
     [](const fs::path& media, const std::function<std::vector<std::string>()>& poll)
     {
         fs::remove_all(media);
         poll();
         fs::create_directory(media);
         // Written before the next poll, so no watch can be on the new folder yet: the file is
         // found only by looking into the folder.
         write(media / "Live.frag", "again");
     }},
    {"RenamedAwayAndBack",
     [](const fs::path& media, const std::function<std::vector<std::string>()>& poll)
     {
         // An inotify watch stays with the folder through a rename, so it would go on reporting
         // these files under their old path unless it is dropped.
         fs::rename(media, media.parent_path() / AWAY);
         poll();
         write(media.parent_path() / AWAY / "Live.frag", "changed while away");
         EXPECT_TRUE(poll().empty()) << "the folder renamed away is still watched";
         fs::rename(media.parent_path() / AWAY, media);
     }},
    {"RenamedAwayAndBackBetweenTwoPolls",
     [](const fs::path& media, const std::function<std::vector<std::string>()>&)
     {
         fs::rename(media, media.parent_path() / AWAY);
         fs::rename(media.parent_path() / AWAY, media);
     }},
    {"RenamedAwayAndANewOneMadeInItsPlace",
     [](const fs::path& media, const std::function<std::vector<std::string>()>& poll)
     {
         fs::rename(media, media.parent_path() / AWAY);
         poll();
         fs::create_directory(media);
         write(media / "Live.frag", "new");
     }},
    {"MissingAtStartTwoLevelsDeep",
     [](const fs::path& media, const std::function<std::vector<std::string>()>& poll)
     {
         // Neither level exists at the start. The parent appears first and a poll sees it, then
         // the folder itself appears.
         fs::create_directory(media.parent_path());
         poll();
         fs::create_directory(media);
         write(media / "Live.frag", "late");
     }},
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FolderReplacedTest : public FileWatcherTest, public ::testing::WithParamInterface<Replacement>
{
};

TEST_P(FolderReplacedTest, IsWatchedAgainAndItsFilesAreReportedOnceItIsBack)
{
    const fs::path media = folder.path() / "later" / "media";
    if (std::string(GetParam().name) != "MissingAtStartTwoLevelsDeep")
    {
        fs::create_directories(media);
        write(media / "Live.frag", "first");
    }
    // Must succeed for a folder that does not exist yet, too.
    ASSERT_TRUE(watcher.watch(media.string()));
    GetParam().replace(media, [&] { return changes(); });
    std::vector<live::FileWatcher::Change> back;
    watcher.poll(back);
    EXPECT_TRUE(std::any_of(back.begin(), back.end(),
                            [&](const live::FileWatcher::Change& c)
                            { return c.path == (media / "Live.frag").string() && c.complete; }))
        << "the folder's file is not reported, complete, once it is back";

    // The first report may come from looking into the folder; this save shows that events arrive
    // from it again.
    write(media / "Live.frag", "saved");
    EXPECT_TRUE(reports(changes(), media / "Live.frag")) << "a save once it is back";
    // Holds only for the row that makes a new folder while the old one stays away.
    if (fs::exists(media.parent_path() / AWAY))
    {
        write(media.parent_path() / AWAY / "Live.frag", "elsewhere");
        EXPECT_TRUE(changes().empty()) << "the folder renamed away is still watched";
    }
}

INSTANTIATE_TEST_SUITE_P(Replacements, FolderReplacedTest, ::testing::ValuesIn(REPLACEMENTS),
                         [](const auto& info) { return std::string(info.param.name); });

// A link in the folder to a file elsewhere: the target's saves are the link's, whichever way it is saved,
// and a link made, or pointed elsewhere, while watched is followed from then on.
TEST_F(FileWatcherTest, ALinkReportsTheSavesOfTheFileItPointsTo)
{
    const fs::path media = folder.path() / "media", elsewhere = folder.path() / "elsewhere";
    fs::create_directory(media);
    fs::create_directory(elsewhere);
    write(elsewhere / "Live.frag", "first");
    write(elsewhere / "Other.frag", "other");
    fs::create_symlink(elsewhere / "Live.frag", media / "Live.frag");
    ASSERT_TRUE(watcher.watch(media.string()));

    write(elsewhere / "Live.frag", "in place");
    EXPECT_TRUE(reports(changes(), media / "Live.frag")) << "written in place";
    write(elsewhere / ".Live.frag.swp", "renamed over");
    fs::rename(elsewhere / ".Live.frag.swp", elsewhere / "Live.frag");
    EXPECT_TRUE(reports(changes(), media / "Live.frag")) << "renamed over";

    // A relative target counts from the link's own folder, so it leads from media to elsewhere
    // beside it.
    fs::create_symlink("../elsewhere/Other.frag", media / "Later.frag");
    EXPECT_TRUE(reports(changes(), media / "Later.frag"));
    write(elsewhere / "Other.frag", "saved");
    EXPECT_TRUE(reports(changes(), media / "Later.frag")) << "a link made while watched";

    fs::remove(media / "Later.frag");
    fs::create_symlink(elsewhere / "Live.frag", media / "Later.frag");
    // Uses up the report of the link being remade, so that the next check sees only the save of
    // the old target.
    changes();
    write(elsewhere / "Other.frag", "saved again");
    EXPECT_FALSE(reports(changes(), media / "Later.frag")) << "a link pointed elsewhere keeps its old target";
}

// More events than the kernel keeps: every watched file is reported, the one saved among them too.
TEST_F(FileWatcherTest, AnOverflowedQueueReportsEveryWatchedFile)
{
    const fs::path media = folder.path() / "media";
    fs::create_directory(media);
    write(media / "Kept.material", "kept");
    write(media / "Live.frag", "first");
    ASSERT_TRUE(watcher.watch(media.string()));
    long queued = 0;
    // If the limit cannot be read, queued stays 0 and the next line ends the test.
    std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> queued;
    ASSERT_GT(queued, 0);
    // Each file made and removed is three events: made, closed, removed.
    for (long file = 0; file < queued / 3 + 1; ++file)
    {
        // With a limit of 16384, the loop makes 5462 files, or 16386 events, just over what the
        // queue holds. A poll in here would empty the queue and spoil the overflow.
        const fs::path scratch = media / ("scratch" + std::to_string(file));
        write(scratch, "");
        fs::remove(scratch);
    }
    // The queue is already full, so this save leaves no event of its own.
    write(media / "Live.frag", "saved");

    std::vector<live::FileWatcher::Change> changed;
    EXPECT_TRUE(watcher.poll(changed));
    std::vector<std::string> paths;
    for (const live::FileWatcher::Change& change : changed)
    {
        EXPECT_TRUE(change.complete) << change.path;
        paths.push_back(change.path);
    }
    // Sorted because the order of reports is not part of the check. The lists must match exactly:
    // a scratch file or a path given twice fails.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths,
              (std::vector<std::string>{(media / "Kept.material").string(), (media / "Live.frag").string()}));
    write(media / "Live.frag", "after");
    EXPECT_TRUE(reports(changes(), media / "Live.frag")) << "the watch goes on";
}
} // namespace
