#include "HeadlessEngine.h"
#include "Live/DependencyIndex.h"
#include "Live/ScriptReader.h"
#include "Live/ScriptReload.h"
#include "TempFolder.h"

#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>

namespace
{
const char* const INDEX_GROUP = "Live";
using NameSet = std::set<std::string>;
using LibraryFiles = std::map<std::string, std::string>;

// A small library: a program script of two programs, the first one's source including a file at two
// removes and a file that no location has yet; a parent material that runs the first and shows a
// texture; a script that imports the parent and inherits from it; a material that runs the second
// program, and one that runs it as the delegate of a unified program; one that depends on nothing.
const LibraryFiles INDEXED_LIBRARY = {
    {"Programs.program", "fragment_program Lib/ShinyFP glsl\n{\n    source Shiny.frag\n}\n"
                         "fragment_program Lib/HelperFP glsl\n{\n    source Helper.frag\n}\n"},
    {"Shiny.frag", "#include \"Common.glsl\"\n#include \"Later.glsl\"\nvoid main() {}\n"},
    {"Common.glsl", "#include \"Deeper.glsl\"\n"},
    {"Deeper.glsl", "// #include \"Commented.glsl\" is no include\n"},
    {"Helper.frag", "vec4 helper() { return vec4(1.0); }\n"},
    {"Parent.material", "material Lib/Parent\n{\n    technique\n    {\n        pass\n        {\n"
                        "            fragment_program_ref Lib/ShinyFP\n            {\n            }\n"
                        "            texture_unit\n            {\n                texture Wood.png\n"
                        "            }\n        }\n    }\n}\n"},
    {"Child.material", "import * from \"Parent.material\"\n"
                       "material Lib/Child : Lib/Parent\n{\n    receive_shadows off\n}\n"},
    {"Helped.material", "material Lib/Helped\n{\n    technique\n    {\n        pass\n        {\n"
                        "            fragment_program_ref Lib/HelperFP\n            {\n            }\n"
                        "        }\n    }\n}\n"},
    {"Unified.material", "fragment_program Lib/EitherFP unified\n{\n    delegate Lib/HelperFP\n}\n"
                         "material Lib/Either\n{\n    technique\n    {\n        pass\n        {\n"
                         "            fragment_program_ref Lib/EitherFP\n            {\n            }\n"
                         "        }\n    }\n}\n"},
    {"Plain.material", "material Lib/Plain\n{\n    technique\n    {\n        pass\n        {\n"
                       "            lighting off\n        }\n    }\n}\n"},
    {"Wood.png", "not read: the engine loads no texture here"},
};

// The engine with the framework's reader of scripts in the compiler's place, over a folder of files.
class Library
{
public:
    explicit Library(const std::filesystem::path& folder) : mReader(nullptr), mScripts(mReader)
    {
        // What the render system's start would do: the default material that a part falls back to.
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(folder.string(), "FileSystem", INDEX_GROUP);
        groups.initialiseResourceGroup(INDEX_GROUP);
        mScene = Ogre::Root::getSingleton().createSceneManager();
        // Built as a pass that shows them would build them.
        for (const char* name : {"Lib/ShinyFP", "Lib/HelperFP"})
            Ogre::GpuProgramManager::getSingleton().getByName(name, INDEX_GROUP)->load();
    }

    live::DependencyIndex& index() { return mReader.index(); }

    // What a save of `file` touches, as the reloads ask the index.
    struct Touched
    {
        NameSet scripts, programs, materials;
    };
    Touched touchedBy(const std::string& file)
    {
        Touched touched;
        const std::vector<Ogre::GpuProgramPtr> programs = index().programsFrom(file);
        std::vector<std::string> names;
        for (const Ogre::GpuProgramPtr& program : programs)
        {
            names.push_back(program->getName());
            touched.programs.insert(program->getName());
        }
        std::vector<live::ScriptFile> scripts = index().scriptsBuilding(programs);
        for (const live::ScriptFile& more : index().scriptsImporting(file))
            scripts.push_back(more);
        for (const live::ScriptFile& script : scripts)
            touched.scripts.insert(script.name);
        for (const Ogre::MaterialPtr& material : index().materialsRunning(names))
            touched.materials.insert(material->getName());
        return touched;
    }

    void reloadScript(const std::string& file) { mScripts.reload({file, INDEX_GROUP}, *mScene); }

private:
    live::ScriptReader mReader;
    live::ScriptReload mScripts;
    Ogre::SceneManager* mScene = nullptr;
};

class DependencyIndexTest : public ::testing::Test
{
protected:
    DependencyIndexTest()
    {
        for (const auto& [name, text] : INDEXED_LIBRARY)
            write(name, text);
    }

    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(folder.path() / name, std::ios::trunc) << text;
    }

    void start()
    {
        stop();
        engine = std::make_unique<media::HeadlessEngine>("");
        // A render system brings one; without it a program is the engine's placeholder.
        programs = std::make_unique<Ogre::GpuProgramManager>();
        textures = std::make_unique<Ogre::DefaultTextureManager>();
        library = std::make_unique<Library>(folder.path());
    }

    // A unified program asks the program manager for its delegate as the passes that run it go: they
    // go first.
    void stop()
    {
        library.reset();
        if (engine)
        {
            Ogre::MaterialManager::getSingleton().removeAll();
            Ogre::HighLevelGpuProgramManager::getSingleton().removeAll();
        }
        textures.reset();
        programs.reset();
        engine.reset();
    }

    ~DependencyIndexTest() override { stop(); }

    TempFolder folder;
    std::unique_ptr<media::HeadlessEngine> engine;
    std::unique_ptr<Ogre::GpuProgramManager> programs;
    std::unique_ptr<Ogre::DefaultTextureManager> textures;
    std::unique_ptr<Library> library;
};

struct IndexedSave
{
    const char* what;
    const char* file;
    NameSet scripts, programs, materials;
};

const IndexedSave INDEXED_SAVES[] = {
    {"a shader",
     "Shiny.frag",
     {"Programs.program", "Parent.material", "Child.material", "Helped.material", "Unified.material"},
     {"Lib/ShinyFP"},
     {"Lib/Parent", "Lib/Child"}},
    {"an include at two removes",
     "Deeper.glsl",
     {"Programs.program", "Parent.material", "Child.material", "Helped.material", "Unified.material"},
     {"Lib/ShinyFP"},
     {"Lib/Parent", "Lib/Child"}},
    {"a second program's source",
     "Helper.frag",
     {"Programs.program", "Parent.material", "Child.material", "Helped.material", "Unified.material"},
     {"Lib/HelperFP", "Lib/EitherFP"},
     {"Lib/Helped", "Lib/Either"}},
    {"a parent script", "Parent.material", {"Child.material"}, {}, {}},
    // The texture files that a save reads are the texture reloads' own question.
    {"a texture", "Wood.png", {}, {}, {}},
    {"a new file that a shader included",
     "Later.glsl",
     {"Programs.program", "Parent.material", "Child.material", "Helped.material", "Unified.material"},
     {"Lib/ShinyFP"},
     {"Lib/Parent", "Lib/Child"}},
    {"a file that nothing takes in", "Commented.glsl", {}, {}, {}},
    {"a script that nothing imports", "Plain.material", {}, {}, {}},
};

TEST_F(DependencyIndexTest, ASaveTouchesWhatDependsOnTheSavedFileAndNothingElse)
{
    start();
    for (const IndexedSave& save : INDEXED_SAVES)
    {
        const Library::Touched touched = library->touchedBy(save.file);
        EXPECT_EQ(touched.scripts, save.scripts) << save.what;
        EXPECT_EQ(touched.programs, save.programs) << save.what;
        EXPECT_EQ(touched.materials, save.materials) << save.what;
    }
}

// Saves that change what depends on what: the child stops importing, the shader includes another file
// and no longer the first, a script made since the start imports the parent.
TEST_F(DependencyIndexTest, AfterSavesTheIndexIsTheOneAFreshStartBuilds)
{
    start();
    library->touchedBy("Shiny.frag");

    write("Child.material", "material Lib/Child\n{\n    receive_shadows off\n}\n");
    library->reloadScript("Child.material");
    write("Shiny.frag", "#include \"Other.glsl\"\nvoid main() {}\n");
    write("Other.glsl", "// other\n");
    library->touchedBy("Shiny.frag");
    library->index().noteSourceSaved("Shiny.frag");
    write("Newer.material", INDEXED_LIBRARY.at("Child.material"));
    Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(folder.path().string(), INDEX_GROUP);
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder.path().string(), "FileSystem",
                                                                   INDEX_GROUP);
    write("Newer.material", "import * from \"Parent.material\"\n"
                            "material Lib/Newer : Lib/Parent\n{\n}\n");
    library->reloadScript("Newer.material");
    library->touchedBy("Other.glsl");
    const auto afterSaves = library->index().describe();

    start();
    library->touchedBy("Other.glsl");
    EXPECT_EQ(afterSaves, library->index().describe());
    EXPECT_EQ(library->touchedBy("Other.glsl").programs, NameSet{"Lib/ShinyFP"});
    EXPECT_TRUE(library->touchedBy("Common.glsl").programs.empty());
    EXPECT_EQ(library->touchedBy("Parent.material").scripts, NameSet{"Newer.material"});
}
} // namespace
