/*
 * Registers a factory for "glsl" programs whose compiling is only a scan of the text. Loading
 * resolves the includes, throws an error in a driver's style on a refused character or an empty
 * text, and otherwise keeps the text. When the engine asks for named constants, the kept text is
 * read again line by line and its uniform declarations are laid out in the float and int buffers.
 * Script settings go through parameter commands into a map on each program and don't affect the
 * scan.
 */
#include "StandInShaders.h"

#include <OgreStringConverter.h>

#include <map>
#include <sstream>

namespace
{
const Ogre::String LANGUAGE = "glsl";

// A uniform of a type that is not listed here is skipped and gets no named constant.
const std::map<std::string, Ogre::GpuConstantType> TYPES{
    {"float", Ogre::GCT_FLOAT1}, {"vec2", Ogre::GCT_FLOAT2},         {"vec3", Ogre::GCT_FLOAT3},
    {"vec4", Ogre::GCT_FLOAT4},  {"mat4", Ogre::GCT_MATRIX_4X4},     {"int", Ogre::GCT_INT1},
    {"ivec4", Ogre::GCT_INT4},   {"sampler2D", Ogre::GCT_SAMPLER2D}, {"samplerCube", Ogre::GCT_SAMPLERCUBE},
};

// The program settings that a script may give a GLSL program, kept as text.
class Setting : public Ogre::ParamCommand
{
public:
    explicit Setting(std::string name) : mName(std::move(name)) {}
    Ogre::String doGet(const void* target) const override;
    void doSet(void* target, const Ogre::String& value) override;

private:
    std::string mName;
};

// The parameter dictionary keeps pointers to these commands, so they live as long as the process
// and hold nothing about a single program.
Setting PREPROCESSOR_DEFINES("preprocessor_defines");
Setting ATTACH("attach");
Setting COLUMN_MAJOR("column_major_matrices");

class StandInProgram : public Ogre::HighLevelGpuProgram
{
public:
    StandInProgram(Ogre::ResourceManager* creator, const Ogre::String& name, Ogre::ResourceHandle handle,
                   const Ogre::String& group, bool isManual, Ogre::ManualResourceLoader* loader)
        : Ogre::HighLevelGpuProgram(creator, name, handle, group, isManual, loader)
    {
        // True only for the first program made: the dictionary is shared by the class, so later
        // programs find it filled.
        if (createParamDictionary("StandInGLSL"))
        {
            Ogre::ParamDictionary* dictionary = getParamDictionary();
            dictionary->addParameter(Ogre::ParameterDef("preprocessor_defines", "", Ogre::PT_STRING),
                                     &PREPROCESSOR_DEFINES);
            dictionary->addParameter(Ogre::ParameterDef("attach", "", Ogre::PT_STRING), &ATTACH);
            dictionary->addParameter(Ogre::ParameterDef("column_major_matrices", "", Ogre::PT_BOOL),
                                     &COLUMN_MAJOR);
        }
    }
    // Unloading has to happen here, because once this destructor is done the base class can no
    // longer reach unloadHighLevelImpl.
    ~StandInProgram() override { unload(); }

    const Ogre::String& getLanguage() const override { return LANGUAGE; }
    // The engine asks the render system's capabilities, which there are none of.
    bool isSupported() const override { return !mCompileError; }

    // Public because Setting, which gets its target as a bare pointer, reads and writes it
    // directly.
    std::map<std::string, std::string> settings;

protected:
    void loadFromSource() override
    {
        // Includes are resolved first, so a refused character in an included file fails this
        // program too, and line numbers count in the joined text.
        const std::string text = _resolveIncludes(mSource, this, mFilename, true);
        std::istringstream lines(text);
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number)
        {
            // The character counts anywhere in a line, even in a shader comment. On the third line
            // it gives "0:3(1): error: ...".
            if (line.find(STAND_IN_ERROR) != std::string::npos)
                OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                            "0:" + std::to_string(number) + "(1): error: syntax error, unexpected '@'",
                            "StandInProgram::loadFromSource");
        }
        // As a driver's compiler says of a text with nothing in it.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos)
            OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                        "0:1(1): error: syntax error, unexpected end of file",
                        "StandInProgram::loadFromSource");
        // Reached only by a text that passed both checks, so a failed load never leaves its
        // uniforms here.
        mUniforms = text;
    }
    void createLowLevelImpl() override {}
    void unloadHighLevelImpl() override { mUniforms.clear(); }
    void populateParameterNames(Ogre::GpuProgramParametersSharedPtr params) override
    {
        // Builds the definitions if they are not built yet, which must come before the parameters
        // are given them.
        getConstantDefinitions();
        params->_setNamedConstants(mConstantDefs);
    }
    void buildConstantDefinitions() const override
    {
        // Passing true replaces the structures of an earlier build, so a reloaded program starts
        // with an empty map and offsets at zero.
        createParameterMappingStructures(true);
        std::istringstream lines(mUniforms);
        for (std::string line; std::getline(lines, line);)
            declare(line);
    }

private:
    void declare(const std::string& line) const
    {
        // Words are split at blanks, so "uniform vec4 tint;" gives the name "tint;" and the
        // semicolon is cut off below. A declaration that begins with any other word, such as a
        // layout qualifier, is passed over.
        std::istringstream words(line);
        std::string uniform, type, name;
        if (!(words >> uniform >> type >> name) || uniform != "uniform" || !TYPES.count(type))
            return;
        name = name.substr(0, name.find(';'));
        size_t count = 1;
        const size_t bracket = name.find('[');
        if (bracket != std::string::npos)
        {
            // A size given by name instead of digits can't be parsed and counts as 1.
            count = Ogre::StringConverter::parseUnsignedInt(name.substr(bracket + 1), 1);
            name.erase(bracket);
        }
        Ogre::GpuConstantDefinition def;
        def.constType = TYPES.at(type);
        def.elementSize = Ogre::GpuConstantDefinition::getElementSize(def.constType, false);
        def.arraySize = count;
        def.variability = Ogre::GPV_GLOBAL;
        // Constants are packed without padding in the order of their lines. A vec4 followed by a
        // float gets indices 0 and 4 and leaves the float buffer at 5. Samplers take their place
        // in the int buffer.
        size_t& buffer = def.isFloat() ? mConstantDefs->floatBufferSize : mConstantDefs->intBufferSize;
        def.physicalIndex = buffer;
        def.logicalIndex = buffer;
        buffer += def.elementSize * def.arraySize;
        mConstantDefs->map.emplace(name, def);
    }

    // The whole resolved text, not only its uniform lines; empty while the program is not loaded.
    std::string mUniforms;
};

Ogre::String Setting::doGet(const void* target) const
{
    const auto& settings = static_cast<const StandInProgram*>(target)->settings;
    const auto found = settings.find(mName);
    return found == settings.end() ? Ogre::String() : found->second;
}

void Setting::doSet(void* target, const Ogre::String& value)
{
    // The cast holds because these commands are registered only in the dictionary that
    // StandInProgram creates.
    static_cast<StandInProgram*>(target)->settings[mName] = value;
}
} // namespace

StandInShaders::StandInShaders()
{
    // The manager keeps this pointer and must already exist, so the engine's root has to be made
    // first.
    Ogre::HighLevelGpuProgramManager::getSingleton().addFactory(this);
}

StandInShaders::~StandInShaders()
{
    // The manager is gone if the root was destroyed earlier, and then there is nothing to leave.
    if (Ogre::HighLevelGpuProgramManager* manager = Ogre::HighLevelGpuProgramManager::getSingletonPtr())
        manager->removeFactory(this);
}

const Ogre::String& StandInShaders::getLanguage() const
{
    return LANGUAGE;
}

Ogre::GpuProgram* StandInShaders::create(Ogre::ResourceManager* creator, const Ogre::String& name,
                                         Ogre::ResourceHandle handle, const Ogre::String& group,
                                         bool isManual, Ogre::ManualResourceLoader* loader)
{
    return new StandInProgram(creator, name, handle, group, isManual, loader);
}
