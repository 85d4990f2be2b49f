/*
 * Walks one script's abstract nodes, finds the constants of each program that the nodes give
 * parameters to, and takes out the `param_named` lines that cannot be written to them. A Checker
 * lives for a single call: its constructor gathers the programs that the script defines, check
 * descends the tree, and misfits both judges a line and records its Problem. constantsOf remembers
 * what it finds for each program name, failures too, so a program used by many passes is read
 * once.
 */
#include "ParameterCheck.h"

#include "Includes.h"
#include "Includes.h"
#include "ParameterTypes.h"
#include "ScriptPrograms.h"

#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreUnifiedHighLevelGpuProgram.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace live
{
namespace
{
using Constants = Ogre::GpuConstantDefinitionMap;

// The engine's own reading of a program's constants from its text (GLSL's are read from the text, not
// asked of the driver), on a copy that is never compiled.
std::optional<Constants> constantsOfText(const ProgramSource& program, const std::string& text,
                                         const std::string& group)
{
    // The count only rises, so two copies made from the same file never share a name in the
    // manager.
    static int copies = 0;
    Ogre::HighLevelGpuProgramManager& manager = Ogre::HighLevelGpuProgramManager::getSingleton();
    try
    {
        Ogre::HighLevelGpuProgramPtr copy =
            manager.createProgram("constants of " + program.file + " #" + std::to_string(++copies), group,
                                  program.language, program.type);
        copy->setSource(text);
        // The map is copied out here because the program that owns it is removed on the next line.
        std::optional<Constants> constants = copy->getConstantDefinitions().map;
        manager.remove(copy);
        return constants;
    }
    catch (const Ogre::Exception&)
    {
        // Text or a language that the engine refuses with an exception counts as "constants
        // unknown", and the program's parameters then stay as they are.
        return std::nullopt;
    }
}

class Checker
{
public:
    Checker(Ogre::AbstractNodeList& nodes, const std::string& group) : mGroup(group)
    {
        // Keyed by name: of two definitions with the same name, the later one stays.
        for (const auto& [object, program] : programDefinitions(nodes))
            mDefined[object->name] = program;
    }

    void check(Ogre::ObjectAbstractNode& object)
    {
        // An abstract object is passed over with everything below it; the engine translates only
        // the objects that inherit from it.
        if (object.abstract)
            return;
        // The two kinds of block name their program differently: `default_params` sits inside the
        // program's definition, so the parent has the name, while a pass's reference carries it
        // itself.
        if (object.cls == "default_params" && object.parent)
            checkParameters(object, static_cast<Ogre::ObjectAbstractNode*>(object.parent)->name);
        else if (isProgramRef(object.cls))
            checkParameters(object, object.name);
        for (const Ogre::AbstractNodePtr& child : object.children)
        {
            if (child->type == Ogre::ANT_OBJECT)
                check(static_cast<Ogre::ObjectAbstractNode&>(*child));
        }
    }

    std::vector<Problem> problems;

private:
    void checkParameters(Ogre::ObjectAbstractNode& parameters, const std::string& program)
    {
        const Constants* constants = constantsOf(program);
        if (!constants)
            return;
        // The predicate has a side effect: misfits adds to `problems` as the node leaves the list.
        parameters.children.remove_if([&](const Ogre::AbstractNodePtr& node)
                                      { return misfits(*node, *constants); });
    }

    bool misfits(const Ogre::AbstractNode& node, const Constants& constants)
    {
        if (node.type != Ogre::ANT_PROPERTY)
            return false;
        const auto& property = static_cast<const Ogre::PropertyAbstractNode&>(node);
        // A line without both a name and a type cannot be judged and stays.
        if (property.name != "param_named" || property.values.size() < 2)
            return false;
        const std::string name = property.values.front()->getValue();
        const auto constant = constants.find(name);
        if (constant == constants.end())
            return false;
        // The values are the name, then the type, then the numbers: in `param_named level int 1`
        // the second value is "int".
        const std::string words =
            parameterMismatch(name, constant->second, (*std::next(property.values.begin()))->getValue());
        if (words.empty())
            return false;
        const Problem found{property.file, int(property.line), words};
        // Nodes with the same file, line and words give one Problem, yet each of them is removed.
        if (std::find(problems.begin(), problems.end(), found) == problems.end())
            problems.push_back(found);
        return true;
    }

    // The program's constants by its name, as this script defines it or the engine holds it.
    const Constants* constantsOf(const std::string& name)
    {
        const auto known = mConstants.find(name);
        // An entry without a value is a remembered failure and answers null without another
        // search.
        if (known != mConstants.end())
            return known->second ? &*known->second : nullptr;
        // The empty entry goes in before any delegate is followed. If A delegates to B and B to A,
        // the second question about A finds it and ends with null. The reference stays good
        // through the recursion, since inserting into a std::map moves no entry.
        std::optional<Constants>& found = mConstants[name];
        const std::optional<ProgramSource> program = sourceOf(name);
        if (program && !program->delegates.empty())
        {
            for (const std::string& delegate : program->delegates)
            {
                const std::optional<ProgramSource> delegated = sourceOf(delegate);
                // The first delegate that is found and passes the language test decides; if its
                // constants are unknown, later delegates are not tried.
                if (delegated && !builtByTheEngine(delegated->language))
                    return (found = copyOf(constantsOf(delegate))) ? &*found : nullptr;
            }
        }
        else if (program && !builtByTheEngine(program->language) && !program->file.empty())
        {
            const SplicedSource text = splice(program->file, sourceReader(mGroup));
            // Without origins there is no text to read, and the name keeps its empty entry.
            if (!text.origins.empty())
                found = constantsOfText(*program, text.text, mGroup);
        }
        return found ? &*found : nullptr;
    }

    static std::optional<Constants> copyOf(const Constants* constants)
    {
        return constants ? std::optional<Constants>(*constants) : std::nullopt;
    }

    // The script's own definition goes before a program of that name held by the engine, which may
    // come from an earlier text.
    std::optional<ProgramSource> sourceOf(const std::string& name) const
    {
        const auto defined = mDefined.find(name);
        if (defined != mDefined.end())
            return defined->second;
        Ogre::GpuProgramPtr held = Ogre::GpuProgramManager::getSingleton().getByName(name, mGroup);
        if (!held)
            return std::nullopt;
        ProgramSource program{held->getLanguage(), held->getType(), held->getSourceFile(), {}};
        if (auto* unified = dynamic_cast<Ogre::UnifiedHighLevelGpuProgram*>(held.get()))
        {
            // For a held unified program only the delegate chosen now is listed; with none chosen
            // the list stays empty.
            const Ogre::GpuProgramPtr& chosen = unified->_getDelegate();
            if (chosen)
                program.delegates.push_back(chosen->getName());
        }
        return program;
    }

    std::string mGroup;
    std::map<std::string, ProgramSource> mDefined;
    std::map<std::string, std::optional<Constants>> mConstants;
};
} // namespace

std::vector<Problem> dropMismatchedParameters(Ogre::AbstractNodeList& nodes, const std::string& group)
{
    Checker checker(nodes, group);
    for (const Ogre::AbstractNodePtr& node : nodes)
    {
        if (node->type == Ogre::ANT_OBJECT)
            checker.check(static_cast<Ogre::ObjectAbstractNode&>(*node));
    }
    return checker.problems;
}
} // namespace live
