#include "HeadlessEngine.h"
#include "Live/DependencyIndex.h"
#include "Live/Problems.h"
#include "Live/ProgramCheck.h"
#include "Overlay/Notices.h"
#include "StandInShaders.h"
#include "TempFolder.h"

#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Named: the unit tests are built as one unit.
namespace program_check
{
const char* const GROUP = "Checked";

// Which programs a save of the shared include checks, in the order given.
struct Order
{
    const char* name;
    std::vector<std::string> programs;
    bool breaksWhatWorks;
};

void PrintTo(const Order& order, std::ostream* out)
{
    *out << order.name;
}

// Broken is a program that failed to compile when it was built and fails still; Working compiled and
// fails now that the include they share is saved broken. Only Working's failure is a loss: the check
// holds a save back for any program that it would break, wherever that program comes in the order.
const Order ORDERS[] = {
    {"TheOneThatWorksCheckedLast", {"Broken", "Working"}, true},
    {"TheOneThatWorksCheckedFirst", {"Working", "Broken"}, true},
    {"OnlyTheOneAlreadyBroken", {"Broken"}, false},
};

class ProgramCheckTest : public ::testing::TestWithParam<Order>
{
protected:
    ProgramCheckTest()
    {
        write("Shared.glsl", "uniform vec4 tint;\n");
        write("Broken.frag",
              std::string("#include \"Shared.glsl\"\n") + STAND_IN_ERROR + "\nvoid main() {}\n");
        write("Working.frag", "#include \"Shared.glsl\"\nvoid main() {}\n");
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(folder.path().string(), "FileSystem", GROUP);
        groups.initialiseResourceGroup(GROUP);
        build("Broken");
        build("Working");
    }
    ~ProgramCheckTest() override
    {
        built.clear();
        Ogre::HighLevelGpuProgramManager::getSingleton().removeAll();
        Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup(GROUP);
    }

    void write(const std::string& file, const std::string& text) const
    {
        std::ofstream(folder.path() / file) << text;
    }

    void build(const std::string& name)
    {
        Ogre::HighLevelGpuProgramPtr program = Ogre::HighLevelGpuProgramManager::getSingleton().createProgram(
            name, GROUP, "glsl", Ogre::GPT_FRAGMENT_PROGRAM);
        program->setSourceFile(name + ".frag");
        program->load();
        built[name] = program;
    }

    media::HeadlessEngine engine{""};
    Ogre::GpuProgramManager programs;
    StandInShaders shaders;
    TempFolder folder;
    std::map<std::string, Ogre::GpuProgramPtr> built;
    Notices notices;
    live::Problems problems{notices};
    // No script runs the programs: no pass is linked.
    live::DependencyIndex index;
};

TEST_P(ProgramCheckTest, ASaveThatBreaksAWorkingProgramBreaksWhatWorksInAnyOrder)
{
    ASSERT_TRUE(built["Broken"]->hasCompileError());
    ASSERT_TRUE(built["Working"]->isLoaded() && !built["Working"]->hasCompileError());
    write("Shared.glsl", std::string("uniform vec4 tint;") + STAND_IN_ERROR + "\n");

    std::vector<Ogre::GpuProgramPtr> checked;
    for (const std::string& name : GetParam().programs)
        checked.push_back(built[name]);
    const live::Checked result =
        live::checkPrograms(checked, live::CheckFrom::Files, index, problems, nullptr);

    EXPECT_EQ(result.breaksWhatWorks, GetParam().breaksWhatWorks);
    EXPECT_TRUE(result.compiled.empty());
}

INSTANTIATE_TEST_SUITE_P(CheckOrders, ProgramCheckTest, ::testing::ValuesIn(ORDERS),
                         [](const ::testing::TestParamInfo<Order>& info) { return info.param.name; });
} // namespace program_check
