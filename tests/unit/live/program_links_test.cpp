#include "HeadlessEngine.h"
#include "Live/ProgramLinks.h"
#include "TempFolder.h"

#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

// Named: the unit tests are built as one unit.
namespace program_links
{
const char* const GROUP = "Links";
const char* const LANGUAGE = "tabled";

// A program of the test's own language, which the render system runs or not as the test says.
class TabledProgram : public Ogre::HighLevelGpuProgram
{
public:
    using Ogre::HighLevelGpuProgram::HighLevelGpuProgram;
    bool isSupported() const override { return runs && !mCompileError; }
    const Ogre::String& getLanguage() const override { return mLanguage; }

    bool runs = true;
    void failCompiling() { mCompileError = true; }

protected:
    void loadFromSource() override {}
    void createLowLevelImpl() override {}
    void unloadHighLevelImpl() override {}
    void buildConstantDefinitions() const override {}

private:
    const Ogre::String mLanguage = LANGUAGE;
};

class TabledFactory : public Ogre::HighLevelGpuProgramFactory
{
public:
    const Ogre::String& getLanguage() const override { return mLanguage; }
    Ogre::GpuProgram* create(Ogre::ResourceManager* creator, const Ogre::String& name,
                             Ogre::ResourceHandle handle, const Ogre::String& group, bool isManual,
                             Ogre::ManualResourceLoader* loader) override
    {
        return new TabledProgram(creator, name, handle, group, isManual, loader);
    }

private:
    const Ogre::String mLanguage = LANGUAGE;
};

// The programs a test's unified program may delegate to, of the test's language: Runs and Other run,
// Idle does not, Vertex is a vertex program, Broken fails to compile; Inner is a unified program that
// delegates to Other.
struct Delegation
{
    const char* name;
    std::vector<std::string> delegates;
    // The program that the engine compiles for the unified one; empty for none.
    std::string compiled;
    // What is said of the unified program where it has none to run.
    std::string said;
};

const Delegation DELEGATIONS[] = {
    // Not the first, as the engine's documentation has it: of programs of one language it takes the last.
    {"OfTwoThatRunTheOneThatTheEnginePicks", {"Runs", "Other"}, "Other", ""},
    {"OneThatNoScriptDefinesPassedOver", {"Missing", "Other"}, "Other", ""},
    {"OneThatDoesNotRunPassedOver", {"Idle", "Runs"}, "Runs", ""},
    {"OneOfAnotherTypePassedOver", {"Vertex", "Runs"}, "Runs", ""},
    {"ThroughAUnifiedProgram", {"Inner"}, "Other", ""},
    {"NoneDefinedARenamedDelegate",
     {"Renamed"},
     "",
     "Tested.script: line 2: the unified program Tested has no program to run: no script defines Renamed"},
    {"NoneThatRuns",
     {"Missing", "Idle", "Vertex"},
     "",
     "Tested.script: line 2: the unified program Tested has no program to run: no script defines Missing; "
     "Idle (tabled) does not run on this render system; Vertex is a vertex program"},
    {"NoneThatCompiles",
     {"Broken"},
     "",
     "Tested.script: line 2: the unified program Tested has no program to run: Broken does not compile"},
};

class ProgramLinksTest : public ::testing::TestWithParam<Delegation>
{
protected:
    ProgramLinksTest()
    {
        Ogre::HighLevelGpuProgramManager::getSingleton().addFactory(&factory);
        std::ofstream(folder.path() / "Tested.script") << "// The program under test\n"
                                                          "fragment_program Tested unified\n{\n}\n";
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(folder.path().string(), "FileSystem", GROUP);
        groups.initialiseResourceGroup(GROUP);
        make("Runs", LANGUAGE, Ogre::GPT_FRAGMENT_PROGRAM);
        make("Other", LANGUAGE, Ogre::GPT_FRAGMENT_PROGRAM);
        static_cast<TabledProgram&>(*make("Idle", LANGUAGE, Ogre::GPT_FRAGMENT_PROGRAM)).runs = false;
        make("Vertex", LANGUAGE, Ogre::GPT_VERTEX_PROGRAM);
        static_cast<TabledProgram&>(*make("Broken", LANGUAGE, Ogre::GPT_FRAGMENT_PROGRAM)).failCompiling();
        unified("Inner", {"Other"});
    }
    ~ProgramLinksTest() override { Ogre::HighLevelGpuProgramManager::getSingleton().removeFactory(&factory); }

    Ogre::HighLevelGpuProgramPtr make(const std::string& name, const std::string& language,
                                      Ogre::GpuProgramType type)
    {
        Ogre::HighLevelGpuProgramPtr program =
            Ogre::HighLevelGpuProgramManager::getSingleton().createProgram(name, GROUP, language, type);
        program->_notifyOrigin("Tested.script");
        // Loaded from no file.
        program->setSource("void main() {}");
        return program;
    }

    Ogre::GpuProgramPtr unified(const std::string& name, const std::vector<std::string>& delegates)
    {
        Ogre::HighLevelGpuProgramPtr program = make(name, "unified", Ogre::GPT_FRAGMENT_PROGRAM);
        for (const std::string& delegate : delegates)
            program->setParameter("delegate", delegate);
        return program;
    }

    media::HeadlessEngine engine{""};
    Ogre::GpuProgramManager programs;
    TabledFactory factory;
    TempFolder folder;
};

TEST_P(ProgramLinksTest, AUnifiedProgramCompilesTheDelegateThatTheEnginePicks)
{
    const Delegation& row = GetParam();
    const Ogre::GpuProgramPtr tested = unified("Tested", row.delegates);

    EXPECT_EQ(live::delegateNames(*tested), row.delegates);
    const Ogre::GpuProgramPtr compiled = live::compiledProgram(tested);
    EXPECT_EQ(compiled ? compiled->getName() : std::string(), row.compiled);
    const std::vector<live::Problem> problems = live::delegateProblems(tested);
    EXPECT_EQ(problems.empty() ? std::string() : problems.front().diagnostic(), row.said);
    EXPECT_LE(problems.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Delegations, ProgramLinksTest, ::testing::ValuesIn(DELEGATIONS),
                         [](const ::testing::TestParamInfo<Delegation>& info) { return info.param.name; });

std::vector<std::string> namesOf(const std::vector<Ogre::GpuProgramPtr>& programs)
{
    std::vector<std::string> names;
    for (const Ogre::GpuProgramPtr& program : programs)
        names.push_back(program->getName());
    std::sort(names.begin(), names.end());
    return names;
}

// What a save of a delegate's files reloads: the unified programs that stand for it at any remove, and
// the passes that run them, by every name that they stand for, a delegate passed over too.
TEST_F(ProgramLinksTest, ADelegateIsTakenInByTheUnifiedProgramsAndThePassesThatRunIt)
{
    unified("Outer", {"Missing", "Inner"});
    unified("Elsewhere", {"Runs"});

    EXPECT_EQ(namesOf(live::programsLinking({"Other"})), (std::vector<std::string>{"Inner", "Outer"}));
    EXPECT_EQ(namesOf(live::programsLinking({"Missing"})), std::vector<std::string>{"Outer"});
    EXPECT_TRUE(live::programsLinking({"Idle"}).empty());
    EXPECT_EQ(namesOf(live::unifiedPrograms()), (std::vector<std::string>{"Elsewhere", "Inner", "Outer"}));

    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("Links/Material", GROUP);
    Ogre::Pass* pass = material->createTechnique()->createPass();
    pass->setFragmentProgram("Outer", false);
    std::vector<std::string> names = live::namesLinkedBy(*pass);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Inner", "Missing", "Other", "Outer"}));
}
// Where each delegate is there and only fails to compile, the script's text is sound: its sources are at
// fault, and a fresh start defines it as it is.
TEST_F(ProgramLinksTest, AUnifiedProgramWhoseDelegatesOnlyFailToCompile)
{
    unified("Through", {"Broken"});
    EXPECT_TRUE(live::delegatesFailToCompile(unified("Tested", {"Broken", "Through"})));
    EXPECT_FALSE(live::delegatesFailToCompile(unified("Missed", {"Broken", "Missing"})));
    EXPECT_FALSE(live::delegatesFailToCompile(unified("Typed", {"Broken", "Vertex"})));
    EXPECT_FALSE(live::delegatesFailToCompile(unified("Running", {"Broken", "Runs"})));
    EXPECT_FALSE(live::delegatesFailToCompile(unified("Named", {})));
}

// A delegate defined again is a new program: the unified program runs it, not the one it picked before.
TEST_F(ProgramLinksTest, AUnifiedProgramRunsADelegateDefinedAgain)
{
    const Ogre::GpuProgramPtr tested = unified("Tested", {"Runs"});
    const Ogre::GpuProgramPtr before = live::compiledProgram(tested);
    Ogre::HighLevelGpuProgramManager::getSingleton().remove("Runs", GROUP);
    const Ogre::GpuProgramPtr again = make("Runs", LANGUAGE, Ogre::GPT_FRAGMENT_PROGRAM);

    live::chooseDelegatesAgain({"Runs"});
    EXPECT_EQ(live::compiledProgram(tested), again);
    EXPECT_NE(again, before);
    EXPECT_EQ(live::delegateNames(*tested), std::vector<std::string>{"Runs"});
}
} // namespace program_links
