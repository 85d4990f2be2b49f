/*
 * Finds the program definitions among a script's abstract nodes, and takes out those whose source
 * file is in no location of the group. programDefinitions pairs each definition's node with the
 * language, type, source and delegates read from it, and dropProgramsWithoutSource walks those
 * pairs while it edits the node list. The pairs hold plain pointers into nodes that the list owns,
 * so a pair must not outlast its node.
 */
#include "ScriptPrograms.h"

#include <OgreHighLevelGpuProgramManager.h>
#include <OgreResourceGroupManager.h>

#include <algorithm>

#include <map>

namespace live
{
namespace
{
// Also the test of what a definition is: a class that is no key here, such as
// "fragment_program_ref", is passed over.
const std::map<std::string, Ogre::GpuProgramType> PROGRAM_TYPES = {
    {"vertex_program", Ogre::GPT_VERTEX_PROGRAM},
    {"fragment_program", Ogre::GPT_FRAGMENT_PROGRAM},
    {"geometry_program", Ogre::GPT_GEOMETRY_PROGRAM},
    {"tessellation_hull_program", Ogre::GPT_HULL_PROGRAM},
    {"tessellation_domain_program", Ogre::GPT_DOMAIN_PROGRAM},
    {"compute_program", Ogre::GPT_COMPUTE_PROGRAM},
};

const Ogre::PropertyAbstractNode* asProperty(const Ogre::AbstractNodePtr& node)
{
    return node->type == Ogre::ANT_PROPERTY ? static_cast<const Ogre::PropertyAbstractNode*>(node.get())
                                            : nullptr;
}

std::string firstValue(const Ogre::AbstractNodeList& values)
{
    // front() of an empty list is undefined, so a property without values reads as an empty
    // string.
    return values.empty() ? std::string() : values.front()->getValue();
}
} // namespace

std::vector<std::pair<const Ogre::ObjectAbstractNode*, ProgramSource>>
programDefinitions(const Ogre::AbstractNodeList& nodes)
{
    std::vector<std::pair<const Ogre::ObjectAbstractNode*, ProgramSource>> programs;
    for (const Ogre::AbstractNodePtr& node : nodes)
    {
        if (node->type != Ogre::ANT_OBJECT)
            continue;
        const auto* object = static_cast<const Ogre::ObjectAbstractNode*>(node.get());
        const auto type = PROGRAM_TYPES.find(object->cls);
        if (object->abstract || type == PROGRAM_TYPES.end())
            continue;
        ProgramSource program;
        program.language = firstValue(object->values);
        program.type = type->second;
        // A program without a source keeps an empty file, which dropProgramsWithoutSource passes
        // over.
        const Ogre::PropertyAbstractNode* source = sourceProperty(*object);
        program.file = source ? firstValue(source->values) : std::string();
        for (const Ogre::AbstractNodePtr& child : object->children)
        {
            const Ogre::PropertyAbstractNode* property = asProperty(child);
            if (property && property->name == "delegate")
                program.delegates.push_back(firstValue(property->values));
        }
        programs.push_back({object, program});
    }
    return programs;
}

bool isProgramRef(const std::string& cls)
{
    const std::string end = "_program_ref";
    // The size test comes first, since the subtraction would wrap for a shorter name. For
    // "fragment_program_ref", 20 characters, the last 12 are compared from position 8.
    return cls.size() >= end.size() && cls.compare(cls.size() - end.size(), end.size(), end) == 0;
}

const Ogre::PropertyAbstractNode* sourceProperty(const Ogre::ObjectAbstractNode& program)
{
    for (const Ogre::AbstractNodePtr& child : program.children)
    {
        const Ogre::PropertyAbstractNode* property = asProperty(child);
        if (property && property->name == "source")
            return property;
    }
    return nullptr;
}

bool builtByTheEngine(const std::string& language)
{
    // "unified" is excluded by name: such a program picks among its delegates, and has no source
    // of its own to build.
    return language != "unified" &&
           !Ogre::HighLevelGpuProgramManager::getSingleton().isLanguageSupported(language);
}

std::vector<std::string> dropProgramsWithoutSource(Ogre::AbstractNodeList& nodes, const std::string& group,
                                                   std::vector<Problem>& problems)
{
    std::vector<std::string> dropped;
    for (const auto& [object, program] : programDefinitions(nodes))
    {
        if (!builtByTheEngine(program.language) || program.file.empty() ||
            Ogre::ResourceGroupManager::getSingleton().resourceExists(group, program.file))
            continue;
        // Not null here: program.file is not empty, and it was read from this property.
        const Ogre::PropertyAbstractNode* source = sourceProperty(*object);
        problems.push_back({source->file, int(source->line), "cannot find " + program.file});
        // The problem and the name are copied before the removal, which may free the node that
        // object points to. The loop itself runs over the pairs made beforehand, so changing the
        // list does not disturb it.
        dropped.push_back(object->name);
        nodes.remove_if([object = object](const Ogre::AbstractNodePtr& node)
                        { return node.get() == object; });
    }
    return dropped;
}
} // namespace live
