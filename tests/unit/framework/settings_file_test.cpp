#include "Settings/SettingsFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
        EXPECT_NE(e.getDescription().find("cannot create " + settings.string() + ".new"), std::string::npos)
            << e.getDescription();
    }
    EXPECT_FALSE(fs::exists(settings));
}
} // namespace
