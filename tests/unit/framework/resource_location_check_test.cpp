/*
 * Checks the warning printed when a resource location cannot be used, by capturing what
 * warnOfUnusableLocation writes to standard error. Each test makes real files, folders or links in
 * a temporary folder and compares the whole text, so a change of wording must be made here too. An
 * empty text means that the location was accepted.
 */
#include "Resources/ResourceLocationCheck.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
class ResourceLocationCheck : public ::testing::Test
{
protected:
    std::string warningFor(const std::string& type, const fs::path& location)
    {
        ::testing::internal::CaptureStderr();
        // Must run between the start of the capture and its collection; otherwise the text goes to
        // the real standard error.
        warnOfUnusableLocation(type, location.string(), "resources.cfg");
        return ::testing::internal::GetCapturedStderr();
    }

    TempFolder folder;
};

TEST_F(ResourceLocationCheck, AFileIsNamed)
{
    const fs::path file = folder.path() / "textures.zip";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is checked.
    std::ofstream(file) << "PK";
    EXPECT_EQ(warningFor("FileSystem", file), "The FileSystem location " + file.string() +
                                                  " of resources.cfg is a file, not a folder: nothing can be "
                                                  "found in it\n");
}

TEST_F(ResourceLocationCheck, ALoopOfLinksIsNamed)
{
    // A link may point to what does not exist yet: a names b first, and the next line closes the
    // loop.
    fs::create_symlink(folder.path() / "b", folder.path() / "a");
    fs::create_symlink(folder.path() / "a", folder.path() / "b");
    EXPECT_EQ(warningFor("FileSystem", folder.path() / "a"),
              "The FileSystem location " + (folder.path() / "a").string() +
                  " of resources.cfg is a loop of symbolic links: nothing can be found in it\n");
}

TEST_F(ResourceLocationCheck, AMissingFolderIsNamed)
{
    // Nothing is created here. The wording differs from the other cases because making the folder
    // later cures it.
    EXPECT_EQ(warningFor("FileSystem", folder.path() / "missing"),
              "The FileSystem location " + (folder.path() / "missing").string() +
                  " of resources.cfg does not exist: nothing can be found in it until it is made\n");
}

TEST_F(ResourceLocationCheck, FoldersLinksToThemAndArchivesPassSilently)
{
    fs::create_directory(folder.path() / "media");
    fs::create_symlink(folder.path() / "media", folder.path() / "link");
    std::ofstream(folder.path() / "packs.zip") << "PK";

    EXPECT_EQ(warningFor("FileSystem", folder.path() / "media"), "");
    EXPECT_EQ(warningFor("FileSystem", folder.path() / "link"), "");
    // A file is right for a Zip location, though the same kind of file draws a warning as a
    // FileSystem one.
    EXPECT_EQ(warningFor("Zip", folder.path() / "packs.zip"), "");
}
} // namespace
