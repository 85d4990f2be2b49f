// A run folder's copy: what is copied and linked, that edits stay in the copy, and resources.cfg's locations.
#include "RunFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;
using e2e::RunFolder;

namespace
{
// A comment, a section and one location of each kind, so that an edit which disturbs neighbouring
// lines or their order shows up in the text.
const char* const RESOURCES =
    "# locations\n[General]\nZip=/media/packs/Trays.zip\nFileSystem=/media/meshes\n";

// Builds a small program folder afresh for each test and deletes it afterwards. The program is a
// mere stub, as these tests link to it but never run it.
class RunFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(source);
        // The first entry spells out its pair type because the list's element type is deduced from
        // it; the bare braces after it convert to that type.
        for (const auto& [name, text] : {std::pair<std::string, std::string>{"Demo", "#!/bin/sh\n"},
                                         {"plugins.cfg", "plugins\n"},
                                         {"ogre.cfg", "settings\n"},
                                         {"resources.cfg", RESOURCES},
                                         {"material.txt", "Demo/Flat"},
                                         {"Ogre.log", "an old log\n"}})
            std::ofstream(source / name) << text;
    }
    void TearDown() override { fs::remove_all(source); }

    // One per test process: ctest runs the cases of this fixture in parallel.
    const fs::path source = fs::temp_directory_path() / ("e2e-run-folder-source-" + std::to_string(getpid()));
};
} // namespace

TEST_F(RunFolderTest, CopiesTheConfigurationAndLinksTheProgram)
{
    RunFolder folder(source, "Demo");

    EXPECT_NE(folder.path(), source);
    EXPECT_EQ(folder.read("material.txt"), "Demo/Flat");
    EXPECT_EQ(folder.read("resources.cfg"), RESOURCES);
    EXPECT_TRUE(fs::exists(folder.file("plugins.cfg")));
    EXPECT_TRUE(fs::exists(folder.file("ogre.cfg")));
    EXPECT_FALSE(fs::exists(folder.file("Ogre.log")));
    // read_symlink gives the target as stored in the link, so the link must hold the absolute,
    // resolved path of the program.
    EXPECT_EQ(fs::read_symlink(folder.executable()), fs::canonical(source / "Demo"));
}

TEST_F(RunFolderTest, EditsStayInTheCopyWhichGoesAwayUnlessKept)
{
    // Declared outside the blocks because the paths are looked at after both folders have been
    // destroyed.
    fs::path removed, kept;
    {
        RunFolder folder(source, "Demo");
        folder.write("material.txt", "Other/Material\n");
        folder.remove("ogre.cfg");
        // The source has no textures folder, so this write succeeds only if the copy gets one.
        folder.write("textures/flat.png", "not really a picture");
        // Written in reverse order, so the expected list also shows that the names come back
        // sorted.
        folder.write("screenshot_2.jpg", "");
        folder.write("screenshot_1.jpg", "");
        EXPECT_EQ(folder.filesStartingWith("screenshot"),
                  (std::vector<std::string>{"screenshot_1.jpg", "screenshot_2.jpg"}));
        removed = folder.path();
    }
    {
        RunFolder folder(source, "Demo");
        folder.keep();
        kept = folder.path();
    }

    EXPECT_FALSE(fs::exists(removed));
    EXPECT_TRUE(fs::exists(kept / "material.txt"));
    // The kept copy outlives its RunFolder, so the test deletes it itself.
    fs::remove_all(kept);
    std::ifstream original(source / "material.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(original), {}), "Demo/Flat");
    EXPECT_TRUE(fs::exists(source / "ogre.cfg"));
}

TEST_F(RunFolderTest, ListsAddsAndRemovesResourceLocations)
{
    RunFolder folder(source, "Demo");
    // Locations come in file order, stripped of their Zip= or FileSystem= key.
    EXPECT_EQ(folder.resourceLocations(), (std::vector<fs::path>{"/media/packs/Trays.zip", "/media/meshes"}));

    folder.addResourceLocation("/tests/media");
    // The new line goes directly under [General], ahead of the existing locations, not at the end
    // of the file.
    EXPECT_EQ(folder.read("resources.cfg"), "# locations\n[General]\nFileSystem=/tests/media\n"
                                            "Zip=/media/packs/Trays.zip\nFileSystem=/media/meshes\n");

    // The predicate sees the bare path; only the line it accepts goes, and the one just added
    // stays.
    folder.removeResourceLocations([](const fs::path& location) { return location == "/media/meshes"; });
    EXPECT_EQ(folder.read("resources.cfg"), "# locations\n[General]\nFileSystem=/tests/media\n"
                                            "Zip=/media/packs/Trays.zip\n");
}

TEST_F(RunFolderTest, RefusesAFolderWithoutItsProgram)
{
    EXPECT_THROW(RunFolder(source, "Missing"), std::runtime_error);
}
