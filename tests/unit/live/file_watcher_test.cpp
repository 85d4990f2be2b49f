#include "Live/FileWatcher.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
void write(const fs::path& file, const std::string& text)
{
    std::ofstream(file) << text;
}

class FileWatcherTest : public ::testing::Test
{
protected:
    std::vector<std::string> changes()
    {
        std::vector<std::string> changed;
        watcher.poll(changed);
        return changed;
    }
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
    EXPECT_TRUE(changes().empty()) << "reported with nothing changed";

    write(folder.path() / "kept.material", "new");
    EXPECT_TRUE(reports(changes(), folder.path() / "kept.material"));
    EXPECT_TRUE(changes().empty()) << "a change reported twice";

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
    ASSERT_TRUE(watcher.watch(folder.path().string(), "resources.cfg"));
    write(folder.path() / "Ogre.log", "a line");
    write(folder.path() / "material.txt", "Demo/ToonRim");
    write(folder.path() / "resources.cfg", "[General]");
    const std::vector<std::string> changed = changes();
    EXPECT_TRUE(reports(changed, folder.path() / "material.txt"));
    EXPECT_TRUE(reports(changed, folder.path() / "resources.cfg"));
    EXPECT_FALSE(reports(changed, folder.path() / "Ogre.log"));
}

TEST_F(FileWatcherTest, AFolderThatIsMissingOrGoneIsRefusedOrForgottenWithoutHarm)
{
    EXPECT_FALSE(watcher.watch((folder.path() / "missing").string()));
    fs::create_directory(folder.path() / "gone");
    ASSERT_TRUE(watcher.watch((folder.path() / "gone").string()));
    fs::remove_all(folder.path() / "gone");
    EXPECT_TRUE(changes().empty());
}
} // namespace
