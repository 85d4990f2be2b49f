/*
 * Checks which programs DependencyIndex finds from the name of a source file, and which file names
 * count as scripts. The fixture writes shaders into a temporary folder and registers it as a
 * resource group of a headless engine, so that programs load through the engine's own managers. A
 * test makes programs, then asks for the ones that a file reaches, directly or through includes.
 */
#include "HeadlessEngine.h"
#include "Live/DependencyIndex.h"
#include "Live/Includes.h"
#include "Live/ReloadKinds.h"
#include "TempFolder.h"

#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace
{
const char* const GROUP = "Live";

class ProgramSourcesTest : public ::testing::Test
{
protected:
    // The files must exist before the folder is added and its group initialised, as the engine
    // lists a location's files then.
    ProgramSourcesTest()
    {
        write("Shiny.frag", "#version 120\n#include \"Common.glsl\"\nvoid main() {}\n");
        // Includes itself as well as Deeper.glsl, so a walk over the includes has to stop at a
        // file that it has already seen.
        write("Common.glsl", "#include <Deeper.glsl>\n#include \"Common.glsl\"\n");
        write("Deeper.glsl", "// #include \"Commented.glsl\" is no include of this file's\n");
        write("Plain.frag", "void main() {}\n");
        write("Unnamed.frag",
              "#version 120\n#include \"\"\n#include\n#include \"Common.glsl\"\nvoid main() {}\n");
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(folder.path().string(), "FileSystem", GROUP);
        groups.initialiseResourceGroup(GROUP);
    }

    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(folder.path() / name) << text;
    }

    // With load false the program is only declared with its source, and the index is expected to
    // leave it out.
    Ogre::GpuProgramPtr program(const std::string& name, const std::string& source, bool load)
    {
        Ogre::HighLevelGpuProgramPtr p = Ogre::HighLevelGpuProgramManager::getSingleton().createProgram(
            name, GROUP, "glsl", Ogre::GPT_FRAGMENT_PROGRAM);
        p->setSourceFile(source);
        if (load)
            p->load();
        return p;
    }

    std::vector<std::string> namesFrom(const std::string& file)
    {
        std::vector<std::string> names;
        for (const Ogre::GpuProgramPtr& p : index.programsFrom(file))
            names.push_back(p->getName());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Members are built in the order declared: the engine comes first, since the program manager
    // and the constructor's body need its singletons.
    media::HeadlessEngine engine{""};
    live::DependencyIndex index;
    // A render system brings one; without it a program is the engine's placeholder, which compiles nothing.
    Ogre::GpuProgramManager programs;
    TempFolder folder;
};

TEST_F(ProgramSourcesTest, AProgramDependsOnItsSourceAndWhatItIncludesAtAnyDepth)
{
    program("Shiny", "Shiny.frag", true);
    program("Plain", "Plain.frag", true);
    program("NeverBuilt", "Shiny.frag", false);

    EXPECT_EQ(namesFrom("Shiny.frag"), std::vector<std::string>{"Shiny"});
    // Two includes away: Shiny.frag takes in Common.glsl, which takes in Deeper.glsl.
    EXPECT_EQ(namesFrom("Deeper.glsl"), std::vector<std::string>{"Shiny"});
    EXPECT_EQ(namesFrom("Plain.frag"), std::vector<std::string>{"Plain"});
    EXPECT_TRUE(namesFrom("Commented.glsl").empty()) << "an include in a comment counts";
    EXPECT_TRUE(namesFrom("Other.glsl").empty());
}

// A directive that names no file is its shader's problem: the programs of every other file are still found.
TEST_F(ProgramSourcesTest, AnIncludeOfNoFileLeavesTheOtherProgramsFound)
{
    write("Unnamed.frag",
          "#version 120\n#include \"\"\n#include\n#include \"Common.glsl\"\nvoid main() {}\n");
    Ogre::ResourceGroupManager::getSingleton().clearResourceGroup(GROUP);
    Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup(GROUP);
    program("Unnamed", "Unnamed.frag", true);
    program("Plain", "Plain.frag", true);

    EXPECT_EQ(namesFrom("Plain.frag"), std::vector<std::string>{"Plain"});
    EXPECT_EQ(namesFrom("Deeper.glsl"), std::vector<std::string>{"Unnamed"});
    // The reader must answer an empty name with a false value, not throw.
    EXPECT_FALSE(live::sourceReader(GROUP)(""));
}

// The extension at the end of the name decides: material.txt only starts with the word, and
// .material.swp has it in the middle.
TEST(ScriptFiles, AreTheMaterialAndProgramScripts)
{
    EXPECT_TRUE(live::isScript("Shiny.material"));
    EXPECT_TRUE(live::isScript("Surface.program"));
    EXPECT_FALSE(live::isScript("Shiny.frag"));
    EXPECT_FALSE(live::isScript("material.txt"));
    EXPECT_FALSE(live::isScript(".material.swp"));
}
} // namespace
