/*
 * Follows the ties between the engine's programs: from a unified program to the delegate that
 * runs, from a compiled program to those it attaches, and back from a program to its users.
 * programsLinkedBy gives what a pass really links, while namesLinkedBy gives the wider set of
 * names it depends on, delegates not chosen included. programsLinking goes the other way, and
 * chooseDelegatesAgain uses it to renew delegate lists. delegateProblems explains a unified
 * program that leads to nothing runnable. All of it reads the engine's managers afresh and stores
 * nothing between calls.
 */
#include "ProgramLinks.h"

#include "Engine/EngineInternals.h"
#include "NameLists.h"
#include "ProgramTrial.h"

#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreUnifiedHighLevelGpuProgram.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

namespace live
{
namespace
{
// Unified programs that delegate to unified ones further than this are taken to go round in a circle.
const int DEEPEST_DELEGATION = 16;

// The words that begin a program's definition in a script, by its type.
const char* const DEFINITION_WORDS[Ogre::GPT_COUNT] = {"vertex_program",
                                                       "fragment_program",
                                                       "geometry_program",
                                                       "tessellation_domain_program",
                                                       "tessellation_hull_program",
                                                       "compute_program"};

// As the engine looks a delegate or an attached program up: in the program's group, then in any.
Ogre::GpuProgramPtr programNamed(const std::string& name, const std::string& group)
{
    Ogre::GpuProgramManager& programs = Ogre::GpuProgramManager::getSingleton();
    Ogre::GpuProgramPtr found = programs.getByName(name, group);
    return found ? found
                 : programs.getByName(name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
}

// Gathers each delegate at every level, chosen or not. A name is kept even where no program has it
// yet, so a definition that appears later can still be matched to its users.
void addDelegateNames(const Ogre::GpuProgram& program, std::vector<std::string>& names, int depth)
{
    // The first call has depth 0, so levels 0 to 16 are read. In a circle of A and B the walk goes
    // round until this limit, but addOnce keeps just the two names.
    if (depth > DEEPEST_DELEGATION)
        return;
    for (const std::string& name : delegateNames(program))
    {
        addOnce(names, name);
        if (const Ogre::GpuProgramPtr delegate = programNamed(name, program.getGroup()))
            addDelegateNames(*delegate, names, depth + 1);
    }
}

// `visit` must not create or remove programs, as the iterator walks the manager's own table.
template <class Visit> void eachHighLevelProgram(Visit visit)
{
    auto all = Ogre::HighLevelGpuProgramManager::getSingleton().getResourceIterator();
    while (all.hasMoreElements())
        visit(Ogre::static_pointer_cast<Ogre::GpuProgram>(all.getNext()));
}

bool namesOne(const std::vector<std::string>& names, const std::set<std::string>& wanted)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return wanted.count(name); });
}

// Why the engine does not pick `name` as a delegate of `program`.
std::string notPicked(const std::string& name, const Ogre::GpuProgram& program)
{
    // The order of the tests matters: each reason is given only once the ones before it are ruled
    // out, and the last is what remains.
    const Ogre::GpuProgramPtr delegate = programNamed(name, program.getGroup());
    if (!delegate)
        return "no script defines " + name;
    if (delegate->getType() != program.getType())
        return name + " is a " + Ogre::GpuProgram::getProgramTypeName(delegate->getType()) + " program";
    if (delegate->hasCompileError())
        return name + " does not compile";
    return name + " (" + delegate->getLanguage() + ") does not run on this render system";
}

// True only if every delegate exists, has the right type and failed to compile, looking through
// unified ones. One missing delegate makes it false, as there the fault is not the compiler's. The
// test for no names is needed because all_of is true of an empty list.
bool failsToCompile(const Ogre::GpuProgram& program, int depth)
{
    const std::vector<std::string> names = delegateNames(program);
    return depth <= DEEPEST_DELEGATION && !names.empty() &&
           std::all_of(names.begin(), names.end(),
                       [&](const std::string& name)
                       {
                           const Ogre::GpuProgramPtr delegate = programNamed(name, program.getGroup());
                           return delegate && delegate->getType() == program.getType() &&
                                  (isUnified(*delegate) ? failsToCompile(*delegate, depth + 1)
                                                        : delegate->hasCompileError());
                       });
}
} // namespace

bool isUnified(const Ogre::GpuProgram& program)
{
    return dynamic_cast<const Ogre::UnifiedHighLevelGpuProgram*>(&program) != nullptr;
}

Ogre::GpuProgramPtr compiledProgram(const Ogre::GpuProgramPtr& program)
{
    Ogre::GpuProgramPtr compiled = program;
    // Null passes straight through. A chain that is still unified when the steps run out, as in a
    // circle, gives null like one that ends without a delegate.
    for (int depth = 0; compiled && isUnified(*compiled) && depth <= DEEPEST_DELEGATION; ++depth)
        compiled = static_cast<Ogre::UnifiedHighLevelGpuProgram&>(*compiled)._getDelegate();
    return compiled && !isUnified(*compiled) ? compiled : nullptr;
}

std::vector<std::string> delegateNames(const Ogre::GpuProgram& program)
{
    const auto* unified = dynamic_cast<const Ogre::UnifiedHighLevelGpuProgram*>(&program);
    // Other programs get an empty list, so callers can ask about any program without testing its
    // kind first.
    return unified ? engine::delegateNames(*unified) : std::vector<std::string>();
}

std::vector<std::string> attachedNames(const Ogre::GpuProgram& program)
{
    // The parameter holds names parted by white space: "a.frag b.frag" gives two.
    std::istringstream words(program.getParameter("attach"));
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

std::vector<Ogre::GpuProgramPtr> linkedPrograms(const Ogre::GpuProgramPtr& program)
{
    std::vector<Ogre::GpuProgramPtr> linked;
    // A unified program with nothing to run leaves the list empty, and the loop below does not
    // start.
    if (Ogre::GpuProgramPtr compiled = compiledProgram(program))
        linked.push_back(compiled);
    std::vector<std::string> names;
    // The list grows while it is walked, hence an index and not an iterator, which push_back could
    // invalidate. If A attaches B and B attaches C, the result is A, B, C.
    for (size_t next = 0; next < linked.size(); ++next)
    {
        addOnce(names, linked[next]->getName());
        for (const std::string& name : attachedNames(*linked[next]))
        {
            const Ogre::GpuProgramPtr attached = programNamed(name, linked[next]->getGroup());
            // A name already taken is passed over, which ends circles of attachments; a name that
            // finds no program is left out.
            if (attached && std::find(names.begin(), names.end(), name) == names.end())
            {
                names.push_back(name);
                linked.push_back(attached);
            }
        }
    }
    return linked;
}

std::vector<Ogre::GpuProgramPtr> programsLinkedBy(const Ogre::Pass& pass)
{
    // Only passes with a vertex and a fragment program and no geometry program are handled; the
    // rest give an empty list, which callers take as nothing to link.
    if (!pass.hasVertexProgram() || !pass.hasFragmentProgram() || pass.hasGeometryProgram())
        return {};
    std::vector<Ogre::GpuProgramPtr> programs = linkedPrograms(pass.getVertexProgram());
    const std::vector<Ogre::GpuProgramPtr> fragment = linkedPrograms(pass.getFragmentProgram());
    if (programs.empty() || fragment.empty())
        return {};
    // The vertex side comes first, with its compiled program at index 0; link in ProgramCheck.cpp
    // names its cause by that place. A program attached on both sides appears once.
    for (const Ogre::GpuProgramPtr& program : fragment)
    {
        if (std::find(programs.begin(), programs.end(), program) == programs.end())
            programs.push_back(program);
    }
    return programs;
}

std::vector<std::string> namesLinkedBy(const Ogre::Pass& pass)
{
    std::vector<std::string> names;
    // Goes through every program type, so passes for which programsLinkedBy gives nothing still
    // have their names here.
    for (int type = 0; type < Ogre::GPT_COUNT; ++type)
    {
        const auto programType = Ogre::GpuProgramType(type);
        if (!pass.hasGpuProgram(programType))
            continue;
        const Ogre::GpuProgramPtr& program = pass.getGpuProgram(programType);
        addOnce(names, program->getName());
        addDelegateNames(*program, names, 0);
        for (const Ogre::GpuProgramPtr& linked : linkedPrograms(program))
            addOnce(names, linked->getName());
    }
    return names;
}

std::vector<Ogre::GpuProgramPtr> programsLinking(const std::vector<std::string>& programs)
{
    // The given programs count as taken from the start and so are never in the result, even where
    // one uses another.
    std::set<std::string> taken(programs.begin(), programs.end());
    std::vector<Ogre::GpuProgramPtr> linking;
    // Rounds repeat until one adds nothing, because a user can be visited before the program that
    // ties it in. If U delegates to B, B attaches C and U is visited first, asking for C finds B
    // in the first round and U in the second. Taken names end circles.
    for (bool more = true; more;)
    {
        more = false;
        eachHighLevelProgram(
            [&](const Ogre::GpuProgramPtr& program)
            {
                if (taken.count(program->getName()) ||
                    !(namesOne(delegateNames(*program), taken) || namesOne(attachedNames(*program), taken)))
                    return;
                taken.insert(program->getName());
                linking.push_back(program);
                more = true;
            });
    }
    return linking;
}

// Only unified programs that lead to one of `programs` are renewed; those that merely attach one
// have no delegates to choose.
void chooseDelegatesAgain(const std::vector<std::string>& programs)
{
    for (const Ogre::GpuProgramPtr& program : programsLinking(programs))
    {
        auto* unified = dynamic_cast<Ogre::UnifiedHighLevelGpuProgram*>(program.get());
        if (!unified)
            continue;
        // The names must be copied before the list is cleared. Adding them back in the same order
        // keeps the engine's order of preference, and changing the list makes it drop its earlier
        // choice.
        const std::vector<std::string> names = delegateNames(*unified);
        unified->clearDelegatePrograms();
        for (const std::string& name : names)
            unified->addDelegateProgram(name);
    }
}

std::vector<Ogre::GpuProgramPtr> unifiedPrograms()
{
    std::vector<Ogre::GpuProgramPtr> unified;
    eachHighLevelProgram(
        [&](const Ogre::GpuProgramPtr& program)
        {
            if (isUnified(*program))
                unified.push_back(program);
        });
    return unified;
}

bool delegatesFailToCompile(const Ogre::GpuProgramPtr& program)
{
    // `program` must not be null. One that leads to a compiled program answers false at once,
    // whatever its other delegates do.
    return !compiledProgram(program) && failsToCompile(*program, 0);
}

std::vector<Problem> delegateProblems(const Ogre::GpuProgramPtr& program)
{
    if (!isUnified(*program) || compiledProgram(program))
        return {};
    std::string why;
    // Reasons are joined after a colon: "has no program to run: no script defines A; B does not
    // compile". Without delegates the sentence ends at "run".
    for (const std::string& name : delegateNames(*program))
        why += (why.empty() ? ": " : "; ") + notPicked(name, *program);
    const std::string& script = program->getOrigin();
    // The definition is sought by its type's word followed by the program's name, so the problem
    // can point to a line of the script and not just to the file.
    const int line =
        lineStarting(script, program->getGroup(), {DEFINITION_WORDS[program->getType()], program->getName()});
    return {{script, line, "the unified program " + program->getName() + " has no program to run" + why}};
}
} // namespace live
