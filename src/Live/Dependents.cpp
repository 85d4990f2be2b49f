/*
 * Answers which programs, scripts and materials a file or program concerns, by asking the engine's
 * resource managers afresh on every call. programsFrom leads from a file to the built programs
 * that use it, scriptsDefining and scriptsBuilding lead from programs to scripts, and
 * programsBuiltBy leads back from scripts to programs. Scripts travel between these as pairs of
 * origin and group, programs as pointers or as names. Nothing is kept between calls, so an answer
 * holds only until resources are next defined, loaded or removed.
 */
#include "Dependents.h"

#include "Includes.h"
#include "ProgramLinks.h"

#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>

#include <algorithm>
#include <set>

namespace live
{
namespace
{
// The size test must come first: for "a.h" and ".material" the subtraction 3 - 9 would wrap to a
// huge position, and compare would throw.
bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
} // namespace

// Walks the include graph from `source` by name, so a file counts as pulling in itself. Names must
// match exactly as the directives spell them.
bool pullsIn(const std::string& source, const std::string& group, const std::string& file)
{
    // Holds each name ever queued, not just those read, so files that include each other end the
    // walk and a file included twice is read once.
    std::set<std::string> seen{source};
    std::vector<std::string> toRead{source};
    while (!toRead.empty())
    {
        const std::string next = toRead.back();
        toRead.pop_back();
        // Compared before the file is opened, so a file that was deleted is still found through
        // the directive that names it.
        if (next == file)
            return true;
        const std::optional<std::string> text = sourceReader(group)(next);
        if (!text)
            continue;
        for (const Include& included : includesIn(*text))
        {
            // A directive that names no file is its shader's own problem, said by its compile.
            if (!included.file.empty() && seen.insert(included.file).second)
                toRead.push_back(included.file);
        }
    }
    return false;
}

// The iterator walks the manager's own map, so `visit` must not create or remove resources in that
// manager.
template <class Manager, class Visit> void eachResource(Manager& manager, Visit visit)
{
    auto resources = manager.getResourceIterator();
    while (resources.hasMoreElements())
        visit(resources.getNext());
}

namespace
{
// Programs in a language that the render system compiles (GLSL) belong to a manager of their own.
template <class Visit> void eachProgram(Visit visit)
{
    auto asProgram = [&](const Ogre::ResourcePtr& resource)
    { visit(Ogre::static_pointer_cast<Ogre::GpuProgram>(resource)); };
    eachResource(Ogre::GpuProgramManager::getSingleton(), asProgram);
    eachResource(Ogre::HighLevelGpuProgramManager::getSingleton(), asProgram);
}

// Loaded, or failed to build; a program that failed is left unloaded, and is the one most awaited.
bool isBuilt(const Ogre::GpuProgram& program)
{
    return program.isLoaded() || program.hasCompileError();
}
} // namespace

ReadFile sourceReader(const std::string& group)
{
    // The group is captured by copy, so the reader may outlive the string it was made from.
    return [group](const std::string& file) -> std::optional<std::string>
    {
        // The engine throws for an empty name rather than finding nothing.
        if (file.empty())
            return std::nullopt;
        // The last argument makes a missing file come back as a null stream instead of an
        // exception.
        Ogre::DataStreamPtr stream =
            Ogre::ResourceGroupManager::getSingleton().openResource(file, group, nullptr, false);
        if (!stream)
            return std::nullopt;
        return stream->getAsString();
    };
}

bool isScript(const std::string& file)
{
    return endsWith(file, ".material") || endsWith(file, ".program");
}

std::vector<Ogre::GpuProgramPtr> programsFrom(const std::string& file)
{
    std::vector<Ogre::GpuProgramPtr> programs;
    eachProgram(
        [&](const Ogre::GpuProgramPtr& program)
        {
            const std::string& source = program->getSourceFile();
            // Reading sources is the costly test, so it runs last. A program without a source file
            // has nothing to follow and is skipped.
            if (isBuilt(*program) && !source.empty() && pullsIn(source, program->getGroup(), file))
                programs.push_back(program);
        });
    return programs;
}

std::vector<Ogre::GpuProgramPtr> builtPrograms()
{
    std::vector<Ogre::GpuProgramPtr> programs;
    eachProgram(
        [&](const Ogre::GpuProgramPtr& program)
        {
            if (isBuilt(*program))
                programs.push_back(program);
        });
    return programs;
}

std::vector<ScriptFile> scriptsDefining(const std::vector<Ogre::GpuProgramPtr>& programs)
{
    std::vector<ScriptFile> scripts;
    for (const Ogre::GpuProgramPtr& program : programs)
        addOnce(scripts, {program->getOrigin(), program->getGroup()});
    return scripts;
}

std::vector<ScriptFile> scriptsBuilding(const std::vector<Ogre::GpuProgramPtr>& programs)
{
    std::vector<ScriptFile> scripts = scriptsDefining(programs);
    // The list is its own queue, so the size is read again each round and an index is used, since
    // appending may move the elements. The loop ends because a script already listed is not
    // appended again.
    for (size_t next = 0; next < scripts.size(); ++next)
    {
        for (const ScriptFile& script :
             scriptsRunning(programsDefinedBy(scripts[next].name, scripts[next].group)))
            addOnce(scripts, script);
    }
    return scripts;
}

std::vector<ScriptFile> scriptsRunning(const std::vector<std::string>& programs)
{
    std::vector<ScriptFile> scripts = scriptsDefining(programsLinking(programs));
    for (const Ogre::MaterialPtr& material : materialsRunning(programs))
        addOnce(scripts, {material->getOrigin(), material->getGroup()});
    return scripts;
}

std::vector<Ogre::GpuProgramPtr> programsBuiltBy(const std::vector<ScriptFile>& scripts)
{
    std::vector<Ogre::GpuProgramPtr> programs;
    for (const Ogre::GpuProgramPtr& program : builtPrograms())
    {
        const ScriptFile origin{program->getOrigin(), program->getGroup()};
        if (std::find(scripts.begin(), scripts.end(), origin) != scripts.end())
            programs.push_back(program);
    }
    return programs;
}

// Unlike programsBuiltBy, this also counts programs not built yet.
std::vector<std::string> programsDefinedBy(const std::string& script, const std::string& group)
{
    std::vector<std::string> names;
    eachProgram(
        [&](const Ogre::GpuProgramPtr& program)
        {
            if (program->getOrigin() == script && program->getGroup() == group)
                names.push_back(program->getName());
        });
    return names;
}

std::vector<Ogre::MaterialPtr> materialsRunning(const std::vector<std::string>& programs)
{
    auto runsOne = [&](const Ogre::Material& material)
    {
        // Goes through all techniques, not just the supported ones, so a material is still found
        // when a failed program has ruled its technique out.
        for (const Ogre::Technique* technique : material.getTechniques())
        {
            for (const Ogre::Pass* pass : technique->getPasses())
            {
                for (const std::string& name : namesLinkedBy(*pass))
                {
                    if (std::find(programs.begin(), programs.end(), name) != programs.end())
                        return true;
                }
            }
        }
        return false;
    };
    std::vector<Ogre::MaterialPtr> materials;
    auto all = Ogre::MaterialManager::getSingleton().getResourceIterator();
    while (all.hasMoreElements())
    {
        auto material = Ogre::static_pointer_cast<Ogre::Material>(all.getNext());
        if (runsOne(*material))
            materials.push_back(material);
    }
    return materials;
}

void rebuild(Ogre::Material& material)
{
    // Loading compiles a material only the first time.
    material.compile();
    // Comes after compile, so that the reload takes up the techniques just chosen. A material not
    // loaded yet is left to load when it is first needed.
    if (material.isLoaded())
        material.reload();
}
} // namespace live
