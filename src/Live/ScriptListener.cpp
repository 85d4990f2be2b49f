#include "ScriptListener.h"

#include "Engine/EngineWords.h"
#include "ImportCycles.h"
#include "ParameterCheck.h"
#include "ScriptDefinitions.h"
#include "ScriptFiles.h"
#include "ScriptPrograms.h"
#include "ScriptShape.h"
#include "ScriptTextures.h"

#include <algorithm>

namespace live
{
namespace
{
using Ogre::ScriptCompiler;

// The blocks of a script that define a name in one of the engine's stores, by the store's kind.
const std::map<std::string, std::string> DEFINING = {
    {"material", "material"},
    {"vertex_program", "program"},
    {"fragment_program", "program"},
    {"geometry_program", "program"},
    {"tessellation_hull_program", "program"},
    {"tessellation_domain_program", "program"},
    {"compute_program", "program"},
    {"sampler", "sampler"},
    {"shared_params", "shared_params"},
};

const Ogre::ObjectAbstractNode* asObject(const Ogre::AbstractNode& node)
{
    return node.type == Ogre::ANT_OBJECT ? static_cast<const Ogre::ObjectAbstractNode*>(&node) : nullptr;
}

std::string notDefinedThere(const live::ScriptImport& import)
{
    return "imports \"" + import.what + "\" from " + import.source + ", which does not define it";
}

// A program that does not build is said in its own words, under its source's file and line, as it is
// checked: what the engine says of it while a script that runs it is read follows from that.
bool followsFromAProgram(const Problem& problem)
{
    return problem.what.find(engine::UNSET_PARAMETERS) != std::string::npos ||
           (problem.what.rfind(engine::PROGRAM_PREFIX, 0) == 0 &&
            problem.what.find(engine::NOT_SUPPORTED) != std::string::npos);
}

// "Parameter called strength does not exist.", as the engine says a named constant that is not there.
bool isMissingConstant(Ogre::uint32 code, const std::string& message)
{
    return code == ScriptCompiler::CE_INVALIDPARAMETERS &&
           message.rfind(engine::MISSING_CONSTANT_PREFIX, 0) == 0 &&
           message.find(engine::MISSING_CONSTANT_SUFFIX) != std::string::npos;
}

void addName(std::vector<std::string>& names, const std::string& name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

std::string quoted(const std::string& kind, const std::string& name)
{
    return kind + " \"" + name + "\"";
}
} // namespace

void ScriptListener::begin(const std::string& file, const std::string& group)
{
    mReading = true;
    mFile = file;
    mGroup = group;
    mRead = ScriptRead();
    mRefused.clear();
    mUnresolved.clear();
    mProgramRefs.clear();
}

// Where a script that the read imports is broken, the names that the read does not find there follow
// from it: its own problems say why, and these would only send the reader to the wrong file.
ScriptRead ScriptListener::end()
{
    mReading = false;
    const bool importBroken = std::any_of(mRead.problems.begin(), mRead.problems.end(),
                                          [&](const Problem& problem) { return problem.file != mFile; });
    for (auto at = mUnresolved.rbegin(); importBroken && at != mUnresolved.rend(); ++at)
        mRead.problems.erase(mRead.problems.begin() + long(*at));
    return std::move(mRead);
}

void ScriptListener::addUnresolved(const Problem& problem)
{
    mUnresolved.push_back(mRead.problems.size());
    add(problem);
}

// What follows from a program neither is the script's problem nor keeps its new text from being used: the
// script is read again once the program builds, and then gives it its parameters.
void ScriptListener::add(const Problem& problem, bool fails)
{
    if (followsFromAProgram(problem))
        return;
    mRead.problems.push_back(problem);
    mRead.failed = mRead.failed || fails;
}

Ogre::ConcreteNodeListPtr ScriptListener::importFile(Ogre::ScriptCompiler* compiler, const Ogre::String& name)
{
    if (!mReading)
        return ScriptCompilerListener::importFile(compiler, name);
    if (std::find(mRead.imports.begin(), mRead.imports.end(), name) == mRead.imports.end())
        mRead.imports.push_back(name);
    if (!runsIntoCycle(name) && !crashesTheCompiler(name) && !importsWhatIsNotThere(name))
        return ScriptCompilerListener::importFile(compiler, name);
    // An empty script in its place: the engine reads nothing of it, and says that it found nothing.
    mRefused.insert(name);
    return std::make_shared<Ogre::ConcreteNodeList>();
}

// Whether importing `name` runs into a cycle, which is then said. Only the script read imports one that
// does: the scripts that it imports otherwise run into none.
bool ScriptListener::runsIntoCycle(const std::string& name)
{
    const std::string& group = mGroup;
    auto importsOf = [&group](const std::string& script)
    {
        std::vector<std::string> names;
        for (const ScriptImport& import : importsIn(scriptText(script, group)))
            names.push_back(import.source);
        return names;
    };
    const std::vector<std::string> cycle = importCycleFrom(name, importsOf);
    if (cycle.empty())
        return false;
    int line = 0;
    for (const ScriptImport& import : importsIn(scriptText(mFile, mGroup)))
    {
        if (import.source == name && line == 0)
            line = import.line;
    }
    add({mFile, line, cycleWords(mFile, name, cycle)});
    return true;
}

// An imported script is read by the compiler as the script itself is, and crashes it the same.
bool ScriptListener::crashesTheCompiler(const std::string& name)
{
    const RefusedShape refused = refusedShape(scriptText(name, mGroup));
    if (refused.line == 0)
        return false;
    add({name, refused.line, refused.what});
    return true;
}

// A script imported that only imports, and imports an object that its script does not define: the
// compiler would read its error from the script's first block, which there is not.
bool ScriptListener::importsWhatIsNotThere(const std::string& name)
{
    const std::string text = scriptText(name, mGroup);
    if (!onlyImports(text))
        return false;
    for (const ScriptImport& import : importsIn(text))
    {
        const std::string source = scriptText(import.source, mGroup);
        if (import.what != "*" && !source.empty() && !definesAtTop(source, import.what))
        {
            add({name, import.line, notDefinedThere(import)});
            return true;
        }
    }
    return false;
}

bool ScriptListener::postConversion(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodeListPtr& nodes)
{
    if (!mReading || !nodes)
        return ScriptCompilerListener::postConversion(compiler, nodes);
    dropDefinedAgain(*nodes);
    dropWhatTheEngineDoesNotSurvive(*nodes);
    for (const Ogre::AbstractNodePtr& node : *nodes)
    {
        // An abstract material names what those that inherit it set ($diffuse): they are checked.
        const Ogre::ObjectAbstractNode* object = asObject(*node);
        if (object && object->cls == "material" && !object->abstract)
            noteNames(*object, object->name);
    }
    return true;
}

// A program whose source is missing is said as such, and its materials' references to it follow from it.
void ScriptListener::dropWhatTheEngineDoesNotSurvive(Ogre::AbstractNodeList& nodes)
{
    std::vector<Problem> found;
    for (const std::string& program : dropProgramsWithoutSource(nodes, mGroup, found))
        mRefused.insert(program);
    const std::vector<Problem> misfits = dropMismatchedParameters(nodes, mGroup);
    found.insert(found.end(), misfits.begin(), misfits.end());
    for (const Problem& problem : found)
        add(problem);
}

// The engine stops at a name that is defined already, and every block after it is lost: such a block
// is left out instead, and said.
void ScriptListener::dropDefinedAgain(Ogre::AbstractNodeList& nodes)
{
    std::map<std::pair<std::string, std::string>, const Ogre::AbstractNode*> first;
    for (auto node = nodes.begin(); node != nodes.end();)
    {
        const Ogre::ObjectAbstractNode* object = asObject(**node);
        const auto defining = object ? DEFINING.find(object->cls) : DEFINING.end();
        if (defining == DEFINING.end() || object->abstract)
        {
            ++node;
            continue;
        }
        const std::string& kind = defining->second;
        const auto key = std::make_pair(kind, object->name);
        const std::string owner = kind == "material"  ? materialDefinedBy(object->name, mGroup)
                                  : kind == "program" ? programDefinedBy(object->name, mGroup)
                                                      : mOwner(kind, object->name);
        const auto earlier = first.find(key);
        if (earlier != first.end())
        {
            add({object->file, int(object->line),
                 quoted(kind, object->name) + " is defined twice: first at line " +
                     std::to_string(earlier->second->line)});
        }
        else if (!owner.empty())
        {
            add({object->file, int(object->line),
                 quoted(kind, object->name) + " is defined already, by " + owner});
        }
        else
        {
            first[key] = object;
            noteDefined(kind, object->name);
            ++node;
            continue;
        }
        node = nodes.erase(node);
    }
}

void ScriptListener::noteDefined(const std::string& kind, const std::string& name)
{
    static const std::map<std::string, std::vector<std::string> ScriptRead::*> LISTS = {
        {"material", &ScriptRead::materials},
        {"program", &ScriptRead::programs},
        {"sampler", &ScriptRead::samplers},
        {"shared_params", &ScriptRead::shared},
    };
    (mRead.*LISTS.at(kind)).push_back(name);
}

// Notes the material's program references, for the compiler's word on one that nothing defines, and
// says each texture that no resource location holds.
void ScriptListener::noteNames(const Ogre::AbstractNode& node, const std::string& material)
{
    const Ogre::ObjectAbstractNode* object = asObject(node);
    if (object && isProgramRef(object->cls))
        mProgramRefs[{object->file, int(object->line)}] = {material, object->name};
    noteUsed(node);
    for (const std::string& texture : missingTextures(node))
    {
        mRead.missingTextures.push_back(texture);
        add({node.file, int(node.line), "no texture named \"" + texture + "\" in the resource locations"});
    }
    if (!object)
        return;
    for (const Ogre::AbstractNodePtr& child : object->children)
        noteNames(*child, material);
}

void ScriptListener::noteUsed(const Ogre::AbstractNode& node)
{
    const Ogre::ObjectAbstractNode* object = asObject(node);
    if (object && isProgramRef(object->cls))
        addName(mRead.programsRun, object->name);
    if (node.type != Ogre::ANT_PROPERTY)
        return;
    static const std::map<std::string, std::vector<std::string> ScriptRead::*> NAMING = {
        {"sampler_ref", &ScriptRead::samplersUsed},
        {"shared_params_ref", &ScriptRead::sharedUsed},
    };
    const auto& property = static_cast<const Ogre::PropertyAbstractNode&>(node);
    const auto naming = NAMING.find(property.name);
    if (naming != NAMING.end() && !property.values.empty())
        addName(mRead.*naming->second, property.values.front()->getValue());
}

// The compiler names an imported object that its script does not define, without a line: said at the
// line that imports it.
bool ScriptListener::unresolvedImport(const std::string& name, int line)
{
    if (line > 0)
        return false;
    for (const ScriptImport& import : importsIn(scriptText(mFile, mGroup)))
    {
        if (import.what == name)
        {
            addUnresolved({mFile, import.line, notDefinedThere(import)});
            return true;
        }
    }
    return false;
}

void ScriptListener::handleError(Ogre::ScriptCompiler* compiler, Ogre::uint32 code, const Ogre::String& file,
                                 int line, const Ogre::String& message)
{
    if (!mReading)
    {
        ScriptCompilerListener::handleError(compiler, code, file, line, message);
        return;
    }
    const std::string where = file.empty() ? mFile : file;
    std::string what = ScriptCompiler::formatErrorCode(code);
    if (!message.empty())
        what += ": " + message;
    if (code == ScriptCompiler::CE_OBJECTBASENOTFOUND)
        addUnresolved({where, line, what});
    else if (code != ScriptCompiler::CE_REFERENCETOANONEXISTINGOBJECT ||
             !reportedAsReference(where, line, message))
        // A word that the engine still takes, though it may not one day, leaves the script to read as
        // before. A parameter that the program does not have (its shader is being changed) is left out,
        // as a fresh start leaves it: the script is read again when the program is built again.
        add({where, line, what, code == ScriptCompiler::CE_DEPRECATEDSYMBOL},
            code != ScriptCompiler::CE_DEPRECATEDSYMBOL && !isMissingConstant(code, message));
}

// A name that the compiler finds nowhere, said for what it is: an import refused for its cycle (said
// already), an object that an import does not find, or a program.
bool ScriptListener::reportedAsReference(const std::string& where, int line, const std::string& name)
{
    if (mRefused.count(name) || unresolvedImport(name, line))
        return true;
    const auto ref = mProgramRefs.find({where, line});
    if (ref == mProgramRefs.end() || ref->second.second != name)
        return false;
    mRead.missingPrograms.push_back(name);
    add({where, line,
         quoted("material", ref->second.first) + " runs the program \"" + name +
             "\", which no script defines"});
    return true;
}
} // namespace live
