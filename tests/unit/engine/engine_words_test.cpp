// The engine's words that the framework reads, made by the installed engine, headless, and matched with
// the unit's own constants: a test here fails when an engine words a line otherwise.
#include "Engine/EngineWords.h"
#include "HeadlessEngine.h"

#include <OgreDataStream.h>
#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreScriptCompiler.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace
{
const char* const FAILING_LANGUAGE = "failing";
// The words of a driver's compiler that rejects a program.
const char* const COMPILER_LOG = "0:3(1): error: syntax error";

// What an installed library of the engine holds, its words among it.
std::string libraryBytes(const std::string& path)
{
    std::ifstream library(path, std::ios::binary);
    EXPECT_TRUE(library) << path;
    return std::string((std::istreambuf_iterator<char>(library)), std::istreambuf_iterator<char>());
}

// A program of a language of the test's own, whose compile fails as the driver's does: the engine says
// of it what it says of any program that does not build.
class FailingProgram : public Ogre::HighLevelGpuProgram
{
public:
    using HighLevelGpuProgram::HighLevelGpuProgram;
    bool isSupported() const override { return !mCompileError; }

protected:
    void loadFromSource() override
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR, COMPILER_LOG, "FailingProgram::loadFromSource");
    }
    void createLowLevelImpl() override {}
    void unloadHighLevelImpl() override {}
    void buildConstantDefinitions() const override {}
};

class FailingFactory : public Ogre::HighLevelGpuProgramFactory
{
public:
    const Ogre::String& getLanguage() const override
    {
        static const Ogre::String language = FAILING_LANGUAGE;
        return language;
    }
    Ogre::GpuProgram* create(Ogre::ResourceManager* creator, const Ogre::String& name,
                             Ogre::ResourceHandle handle, const Ogre::String& group, bool isManual,
                             Ogre::ManualResourceLoader* loader) override
    {
        return new FailingProgram(creator, name, handle, group, isManual, loader);
    }
};

// The engine without a window, and every line that it logs.
class EngineLines : public ::testing::Test, private Ogre::LogListener
{
protected:
    EngineLines()
    {
        Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this);
        Ogre::HighLevelGpuProgramManager::getSingleton().addFactory(&factory);
    }
    ~EngineLines() override
    {
        Ogre::HighLevelGpuProgramManager::getSingleton().removeFactory(&factory);
        Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this);
    }

    // The first line logged that holds `words`; empty for none.
    std::string lineWith(const std::string& words) const
    {
        const auto found =
            std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.find(words) != std::string::npos; });
        return found == lines.end() ? std::string() : *found;
    }

    void parse(const std::string& name, const std::string& script)
    {
        Ogre::DataStreamPtr stream = std::make_shared<Ogre::MemoryDataStream>(
            name, const_cast<char*>(script.data()), script.size(), false, true);
        Ogre::ScriptCompilerManager::getSingleton().parseScript(stream, GROUP);
    }

    Ogre::GpuProgramPtr failingProgram(const std::string& name)
    {
        Ogre::HighLevelGpuProgramPtr program = Ogre::HighLevelGpuProgramManager::getSingleton().createProgram(
            name, GROUP, FAILING_LANGUAGE, Ogre::GPT_FRAGMENT_PROGRAM);
        program->setSource("void main() {}");
        return program;
    }

    const Ogre::String GROUP = Ogre::RGN_DEFAULT;
    media::HeadlessEngine engine{IMAGE_CODEC};
    Ogre::DefaultTextureManager textures;
    Ogre::GpuProgramManager programs;
    FailingFactory factory;
    std::vector<std::string> lines;

private:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&,
                       bool&) override
    {
        lines.push_back(message);
    }
};

TEST_F(EngineLines, AProgramThatDoesNotBuildIsReportedNotSupportedWithTheCompilersLog)
{
    failingProgram("Demo/FailingFP")->load();
    const std::string line = lineWith(COMPILER_LOG);
    ASSERT_FALSE(line.empty()) << testing::PrintToString(lines);
    EXPECT_EQ(line.rfind(engine::PROGRAM_PREFIX, 0), 0u) << line;
    EXPECT_NE(line.find(engine::quoted("Demo/FailingFP")), std::string::npos) << line;
    const size_t words = line.find(engine::NOT_SUPPORTED);
    ASSERT_NE(words, std::string::npos) << line;
    EXPECT_EQ(line.substr(words + std::string(engine::NOT_SUPPORTED).size()).rfind(COMPILER_LOG, 0), 0u)
        << line;
}

// A material that the engine cannot show is its warning: without a render system, for want of one.
TEST_F(EngineLines, AWarningIsLoggedAfterItsPrefix)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("Demo/Blank", GROUP);
    material->createTechnique()->createPass();
    material->load();
    const std::string line = lineWith("Demo/Blank");
    ASSERT_FALSE(line.empty()) << testing::PrintToString(lines);
    EXPECT_EQ(line.rfind(engine::WARNING_PREFIX, 0), 0u) << line;
}

// The framework looks for it in the engine's lines about a material whose pass runs a program that does
// not build. A technique is checked so only with a render system: the words are looked for in the
// installed engine.
TEST(EngineWords, TheWordsOfAProgramThatCannotBeUsedAreTheInstalledEnginesOwn)
{
    const std::string bytes = libraryBytes(OGRE_MAIN);
    const std::string words = engine::unusableProgram("\n");
    EXPECT_NE(bytes.find(words.substr(0, words.find('\n'))), std::string::npos);
    EXPECT_NE(bytes.find(words.substr(words.find('\n') + 1)), std::string::npos);
}

// The engine's words for a program that did not build, given a parameter.
TEST_F(EngineLines, AParameterOfAProgramWithoutNamedConstantsIsReportedUnset)
{
    Ogre::GpuProgramParameters parameters;
    try
    {
        parameters.setNamedConstant("tint", 1.0f);
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::Exception& e)
    {
        EXPECT_NE(e.getDescription().find(engine::UNSET_PARAMETERS), std::string::npos) << e.getDescription();
    }
}

// The engine's words for a parameter that a script gives and its program has no constant of.
TEST_F(EngineLines, AParameterThatTheProgramHasNoConstantOfIsReportedNotToExist)
{
    Ogre::GpuProgramParameters parameters;
    parameters._setNamedConstants(std::make_shared<Ogre::GpuNamedConstants>());
    try
    {
        parameters.setNamedConstant("tint", 1.0f);
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::Exception& e)
    {
        const std::string what = e.getDescription();
        EXPECT_EQ(what.find(engine::MISSING_CONSTANT_PREFIX + std::string("tint")), 0u) << what;
        EXPECT_NE(what.find(engine::MISSING_CONSTANT_SUFFIX), std::string::npos) << what;
    }
}

TEST_F(EngineLines, TheLexersErrorNamesTheFileAndLine)
{
    // One block left open: the lexer names its line; with two, it names the file only.
    parse("Lex.material", "material Demo/Lex\n{\n technique\n {\n }\n");
    std::optional<engine::LexerError> error;
    for (const std::string& line : lines)
        error = error ? error : engine::lexerError(line);
    ASSERT_TRUE(error) << testing::PrintToString(lines);
    EXPECT_EQ(error->file, "Lex.material");
    EXPECT_EQ(error->line, 2);
    EXPECT_EQ(error->what, "no matching closing bracket '}' for open bracket '{'");
}

// The render system's line needs a window: the words are looked for in the installed render system.
TEST(EngineWords, TheLinkResultIsWordedSoInTheInstalledRenderSystem)
{
    EXPECT_NE(libraryBytes(std::string(OGRE_PLUGINS) + "/RenderSystem_GL.so").find(engine::LINK_RESULT),
              std::string::npos);
}
} // namespace
