#include "Settings/SettingsFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
std::string contents(const fs::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

Ogre::ConfigOption option(const Ogre::String& name, const Ogre::String& value)
{
    Ogre::ConfigOption o{};
    o.name = name;
    o.currentValue = value;
    return o;
}

// The engine reads back what it wrote: the active render system first, each one's options in a section.
TEST(SettingsFile, TextIsTheEnginesOwn)
{
    const std::vector<RenderSystemSettings> all = {
        {"OpenGL Rendering Subsystem",
         {{"Full Screen", option("Full Screen", "No")}, {"Video Mode", option("Video Mode", "1024 x 768")}}},
        {"Other", {}}};

    EXPECT_EQ(settingsText("OpenGL Rendering Subsystem", all),
              "Render System=OpenGL Rendering Subsystem\n"
              "\n[OpenGL Rendering Subsystem]\nFull Screen=No\nVideo Mode=1024 x 768\n"
              "\n[Other]\n");
}

TEST(SettingsFile, ReplacesTheFileAndLeavesNothingBeside)
{
    const TempFolder folder;
    const fs::path settings = folder.path() / "ogre.cfg";
    std::ofstream(settings) << "old settings, longer than the new ones\n";

    replaceFile(settings.string(), "new\n");

    EXPECT_EQ(contents(settings), "new\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(SettingsFile, ALinkStaysALinkToTheReplacedFile)
{
    const TempFolder folder;
    fs::create_directory(folder.path() / "shared");
    std::ofstream(folder.path() / "shared" / "ogre.cfg") << "old\n";
    fs::create_symlink(folder.path() / "shared" / "ogre.cfg", folder.path() / "ogre.cfg");

    replaceFile((folder.path() / "ogre.cfg").string(), "new\n");

    EXPECT_TRUE(fs::is_symlink(folder.path() / "ogre.cfg"));
    EXPECT_EQ(contents(folder.path() / "shared" / "ogre.cfg"), "new\n");
}

// A private file stays private; a new one is made as any other file of the user's.
TEST(SettingsFile, TheNewFileHasTheOldOnesModeOrTheUsualOne)
{
    const TempFolder folder;
    const fs::path settings = folder.path() / "ogre.cfg";
    std::ofstream(settings) << "old\n";
    fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
    replaceFile(settings.string(), "new\n");
    EXPECT_EQ(fs::status(settings).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const mode_t mask = ::umask(027);
    replaceFile((folder.path() / "fresh.cfg").string(), "new\n");
    ::umask(mask);
    EXPECT_EQ(fs::status(folder.path() / "fresh.cfg").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Two programs that save at once (two runs in one folder, each accepting its dialog): every save works,
// and whoever reads the file meanwhile finds one whole text or the other, never an empty or cut one.
TEST(SettingsFile, TwoProgramsSavingAtOnceNeverFailNorLeaveItCut)
{
    const TempFolder folder;
    const fs::path settings = folder.path() / "ogre.cfg";
    const std::string first(4096, 'a');
    const std::string second(4096, 'b');
    std::ofstream(settings) << first;
    const auto saveMany = [&](const std::string& text)
    {
        for (int i = 0; i < 300; ++i)
        {
            try
            {
                replaceFile(settings.string(), text);
            }
            catch (const Ogre::Exception& e)
            {
                std::cerr << e.getDescription() << std::endl;
                return false;
            }
        }
        return true;
    };
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0)
        ::_exit(saveMany(second) ? 0 : 1);
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0)
    {
        while (!fs::exists(folder.path() / "done"))
        {
            const std::string seen = contents(settings);
            if (seen != first && seen != second)
                ::_exit(1);
        }
        ::_exit(0);
    }
    EXPECT_TRUE(saveMany(first));
    int saved = 0, read = 0;
    ::waitpid(saver, &saved, 0);
    std::ofstream(folder.path() / "done").close();
    ::waitpid(reader, &read, 0);
    EXPECT_TRUE(WIFEXITED(saved) && WEXITSTATUS(saved) == 0) << "the other program's saves failed";
    EXPECT_TRUE(WIFEXITED(read) && WEXITSTATUS(read) == 0) << "a reader found the file empty or cut";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2)
        << "a new file was left beside";
}

// A save that cannot even start (no folder to write in) says why and writes nothing.
TEST(SettingsFile, ASaveThatCannotStartSaysWhyAndWritesNothing)
{
    const TempFolder folder;
    const fs::path settings = folder.path() / "gone" / "ogre.cfg";

    try
    {
        replaceFile(settings.string(), "new\n");
        ADD_FAILURE() << "no failure reported";
    }
    catch (const Ogre::IOException& e)
    {
        EXPECT_NE(e.getDescription().find("cannot create a new file beside " + settings.string() +
                                          ": No such file or directory"),
                  std::string::npos)
            << e.getDescription();
    }
    EXPECT_FALSE(fs::exists(settings));
}
} // namespace
