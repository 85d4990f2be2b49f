#include "Settings/SettingsFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

// A private file stays private, a shared one shared (the new file is made private at first); a new one
// is made as any other file of the user's.
TEST(SettingsFile, TheNewFileHasTheOldOnesModeOrTheUsualOne)
{
    const TempFolder folder;
    const fs::path settings = folder.path() / "ogre.cfg";
    std::ofstream(settings) << "old\n";
    for (const mode_t mode : {0600, 0644, 0664, 0400})
    {
        ::chmod(settings.c_str(), mode);
        replaceFile(settings.string(), "new\n");
        struct stat status
        {
        };
        ASSERT_EQ(::stat(settings.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
    }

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

// What is no regular file is never replaced by one: a rename would take a device's place, even one of
// the system's for a user who may (root), or a FIFO's, or a link's that leads nowhere.
TEST(SettingsFile, WhatIsNoRegularFileIsRefusedAndStaysAsItWas)
{
    const TempFolder folder;
    const auto path = [&](const char* name) { return (folder.path() / name).string(); };
    ASSERT_EQ(::mkfifo(path("fifo.cfg").c_str(), 0644), 0);
    fs::create_directory(path("folder.cfg"));
    fs::create_symlink("/dev/null", path("null.cfg"));
    fs::create_symlink("fifo.cfg", path("to-fifo.cfg"));
    fs::create_symlink(path("gone"), path("dangling.cfg"));
    fs::create_symlink("self.cfg", path("self.cfg"));
    const struct
    {
        const char* name;
        std::string why;
        fs::file_type type; // what stays at the name, not followed
    } cases[] = {
        {"fifo.cfg", "it is a FIFO, not a file", fs::file_type::fifo},
        {"folder.cfg", "it is a directory, not a file", fs::file_type::directory},
        {"null.cfg", "it is a character device, not a file", fs::file_type::symlink},
        {"to-fifo.cfg", "it is a FIFO, not a file", fs::file_type::symlink},
        {"dangling.cfg", "it is a symbolic link to " + path("gone") + ", which does not exist",
         fs::file_type::symlink},
        {"self.cfg", "it is a loop of symbolic links", fs::file_type::symlink},
    };
    for (const auto& c : cases)
    {
        try
        {
            replaceFile(path(c.name), "new\n");
            ADD_FAILURE() << c.name << " was replaced";
        }
        catch (const Ogre::IOException& e)
        {
            EXPECT_EQ(e.getDescription(), "cannot write " + path(c.name) + ": " + c.why);
        }
        EXPECT_EQ(fs::symlink_status(path(c.name)).type(), c.type) << c.name;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_FALSE(fs::exists(path("gone")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 6)
        << "a new file was left beside";
}

// A file that cannot be written whole is named as the user named it, not by the new file beside it,
// which is gone.
TEST(SettingsFile, AWriteThatFailsNamesTheFileAndLeavesNothingBeside)
{
    const TempFolder folder;
    const fs::path settings = folder.path() / "ogre.cfg";
    std::ofstream(settings) << "old\n";
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0)
    {
        // Past the limit a write fails with EFBIG, as a full disk's with ENOSPC.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &small);
        try
        {
            replaceFile(settings.string(), std::string(1024, 'x'));
        }
        catch (const Ogre::IOException& e)
        {
            ::_exit(e.getDescription() == "cannot write " + settings.string() + ": File too large" ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);
    EXPECT_EQ(contents(settings), "old\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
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
