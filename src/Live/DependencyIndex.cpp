/*
 * Keeps maps from names to scripts and a cache of source files per program, and answers from them
 * which scripts, materials and programs a saved file touches. noteScript and noteRead replace a
 * script's entries in the maps, while sourcesOf fills the cache on demand, and noteSourceSaved and
 * noteScript drop entries from it. Queries look names up in the maps, some widened by the programs
 * that link the named ones, and fetch live objects from Ogre's managers. An answer is only as
 * fresh as the last notes, so these have to come before the questions.
 */
#include "DependencyIndex.h"

#include "Includes.h"
#include "NameLists.h"
#include "ProgramLinks.h"
#include "ScriptDefinitions.h"

#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>

#include <algorithm>

namespace live
{
namespace
{
template <class Manager, class Visit> void eachResource(Manager& manager, Visit visit)
{
    auto resources = manager.getResourceIterator();
    while (resources.hasMoreElements())
        visit(resources.getNext());
}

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

// `source` and the files that it includes, at any depth, whether they can be read or not.
void addIncluded(const std::string& source, const std::string& group, std::set<std::string>& files)
{
    // A work list in place of recursion. The set of files also marks what was seen, so two files
    // that include each other end the loop: a adds b, and b's include of a is already in the set.
    std::vector<std::string> toRead{source};
    files.insert(source);
    while (!toRead.empty())
    {
        const std::string next = toRead.back();
        toRead.pop_back();
        // A file that cannot be read stays in the set, so a later save of it is still matched to
        // the program.
        const std::optional<std::string> text = sourceReader(group)(next);
        if (!text)
            continue;
        for (const Include& included : includesIn(*text))
        {
            // A directive that names no file is its shader's own problem, said by its compile.
            if (!included.file.empty() && files.insert(included.file).second)
                toRead.push_back(included.file);
        }
    }
}

template <class Holds> bool anyPass(const Ogre::Material& material, Holds holds)
{
    for (const Ogre::Technique* technique : material.getTechniques())
    {
        for (const Ogre::Pass* pass : technique->getPasses())
        {
            if (holds(*pass))
                return true;
        }
    }
    return false;
}

// `programs` and the programs that take one of them into their own (ProgramLinks): a pass names those.
std::vector<std::string> withLinking(const std::vector<std::string>& programs)
{
    std::vector<std::string> names = programs;
    if (!programs.empty())
    {
        for (const Ogre::GpuProgramPtr& linking : programsLinking(programs))
            names.push_back(linking->getName());
    }
    return names;
}

bool passLinksOne(const Ogre::Pass& pass, const std::vector<std::string>& programs)
{
    const std::vector<std::string> linked = namesLinkedBy(pass);
    return std::any_of(linked.begin(), linked.end(),
                       [&](const std::string& name) { return listed(programs, name); });
}

// The text for a script in describe(), such as "water.material in General". The group is part of
// it, so scripts of the same name in two groups stay apart.
std::string keyOf(const ScriptFile& script)
{
    return script.name + " in " + script.group;
}

// Turns one map into lines under its keys: a name imported by two scripts gets two lines, and the
// set sorts them.
void describeNames(std::map<std::string, std::set<std::string>>& out, const std::string& relation,
                   const std::map<std::string, std::set<ScriptFile>>& names)
{
    for (const auto& [name, scripts] : names)
    {
        for (const ScriptFile& script : scripts)
            out[name].insert(relation + " " + keyOf(script));
    }
}
} // namespace

// Clears the four maps of the read in use before filling them, so a name that the script no longer
// uses loses it. The old program names must be fetched from mDefined before the last line replaces
// them: a program that the new read dropped has to lose its cached sources too.
void DependencyIndex::noteScript(const ScriptFile& script, const ScriptRead& read)
{
    forget(script, {&mImporting, &mRunning, &mSamplers, &mShared});
    add(mImporting, read.imports, script);
    add(mRunning, read.programsRun, script);
    add(mSamplers, read.samplersUsed, script);
    add(mShared, read.sharedUsed, script);
    // A program defined again may attach others, or pick another delegate: its sources are read again.
    for (const std::string& program : programsDefinedBy(script))
        mSources.erase(program);
    for (const std::string& program : read.programs)
        mSources.erase(program);
    mDefined[script] = {read.materials, read.programs};
}

// Touches none of the maps that noteScript fills, so a failed read can be recorded while the
// definitions in use stay known. An empty missingPrograms still overwrites the entry, which ends
// an earlier wait.
void DependencyIndex::noteRead(const ScriptFile& script, const ScriptRead& read)
{
    forget(script, {&mLastImports, &mMissing});
    add(mLastImports, read.imports, script);
    add(mMissing, read.missingTextures, script);
    mWaiting[script] = read.missingPrograms;
}

void DependencyIndex::forget(const ScriptFile& script, std::initializer_list<Names*> parts)
{
    for (Names* names : parts)
    {
        // The maps are keyed by name and not by script, so every entry has to be searched. An
        // entry left without scripts is erased; erase returns the next position, as an erased
        // iterator must not be advanced.
        for (auto entry = names->begin(); entry != names->end();)
        {
            entry->second.erase(script);
            entry = entry->second.empty() ? names->erase(entry) : std::next(entry);
        }
    }
}

// Drops the whole entry of a program and not just the one file, because the saved text may include
// other files than before.
void DependencyIndex::noteSourceSaved(const std::string& file)
{
    for (auto entry = mSources.begin(); entry != mSources.end();)
        entry = entry->second.files.count(file) ? mSources.erase(entry) : std::next(entry);
}

void DependencyIndex::add(Names& names, const std::vector<std::string>& keys, const ScriptFile& script)
{
    for (const std::string& key : keys)
        names[key].insert(script);
}

// The scripts follow the order of the keys, and a script found under two of them is listed once.
std::vector<ScriptFile> DependencyIndex::scriptsUnder(const Names& names,
                                                      const std::vector<std::string>& keys)
{
    std::vector<ScriptFile> scripts;
    for (const std::string& key : keys)
    {
        const auto found = names.find(key);
        if (found == names.end())
            continue;
        for (const ScriptFile& script : found->second)
            addOnce(scripts, script);
    }
    return scripts;
}

std::vector<ScriptFile> DependencyIndex::scriptsImporting(const std::string& file) const
{
    std::vector<ScriptFile> scripts = scriptsUnder(mImporting, {file});
    for (const ScriptFile& script : scriptsUnder(mLastImports, {file}))
        addOnce(scripts, script);
    return scripts;
}

std::vector<ScriptFile> DependencyIndex::scriptsRunning(const std::vector<std::string>& programs) const
{
    std::vector<ScriptFile> scripts = scriptsUnder(mRunning, withLinking(programs));
    // A program that takes one of them in copied their default parameters too, as its script was read.
    for (const Ogre::GpuProgramPtr& linking :
         programs.empty() ? std::vector<Ogre::GpuProgramPtr>() : programsLinking(programs))
        addOnce(scripts, {linking->getOrigin(), linking->getGroup()});
    return scripts;
}

std::vector<ScriptFile> DependencyIndex::scriptsUsing(const std::vector<std::string>& samplers,
                                                      const std::vector<std::string>& shared) const
{
    std::vector<ScriptFile> scripts = scriptsUnder(mSamplers, samplers);
    for (const ScriptFile& script : scriptsUnder(mShared, shared))
        addOnce(scripts, script);
    return scripts;
}

std::vector<ScriptFile> DependencyIndex::scriptsMissing(const std::string& texture) const
{
    return scriptsUnder(mMissing, {texture});
}

std::vector<ScriptFile> DependencyIndex::scriptsWaitingForPrograms() const
{
    std::vector<ScriptFile> scripts;
    for (const auto& [script, programs] : mWaiting)
    {
        // The test is made against what is defined at the time of the call, seen from the script's
        // own group. One defined program out of several is enough, and an empty list does not
        // qualify.
        const bool definedNow = std::any_of(programs.begin(), programs.end(),
                                            [&](const std::string& program)
                                            { return !programDefinedBy(program, script.group).empty(); });
        if (definedNow)
            scripts.push_back(script);
    }
    return scripts;
}

std::vector<ScriptFile>
DependencyIndex::scriptsBuilding(const std::vector<Ogre::GpuProgramPtr>& programs) const
{
    std::vector<ScriptFile> scripts;
    for (const Ogre::GpuProgramPtr& program : programs)
        addOnce(scripts, {program->getOrigin(), program->getGroup()});
    // The list grows while it is walked, hence the index: appending may move the vector's
    // elements. If A defines p, B runs p and defines q, and C runs q, the list goes from A to A, B
    // and then to A, B, C. addOnce keeps a script from being queued twice, so a circle of scripts
    // ends.
    for (size_t next = 0; next < scripts.size(); ++next)
    {
        for (const ScriptFile& script : scriptsRunning(programsDefinedBy(scripts[next])))
            addOnce(scripts, script);
    }
    return scripts;
}

std::vector<std::string> DependencyIndex::materialsDefinedBy(const ScriptFile& script) const
{
    const auto defined = mDefined.find(script);
    return defined == mDefined.end() ? std::vector<std::string>() : defined->second.materials;
}

std::vector<std::string> DependencyIndex::programsDefinedBy(const ScriptFile& script) const
{
    const auto defined = mDefined.find(script);
    return defined == mDefined.end() ? std::vector<std::string>() : defined->second.programs;
}

std::vector<Ogre::MaterialPtr> DependencyIndex::materialsOf(const std::vector<ScriptFile>& scripts) const
{
    std::vector<Ogre::MaterialPtr> materials;
    for (const ScriptFile& script : scripts)
    {
        for (const std::string& name : materialsDefinedBy(script))
        {
            // A name from mDefined may be gone from the manager, or held by a material that came
            // from another script; both are passed over.
            Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name, script.group);
            if (material && material->getOrigin() == script.name)
                materials.push_back(material);
        }
    }
    return materials;
}

std::vector<Ogre::MaterialPtr>
DependencyIndex::materialsRunning(const std::vector<std::string>& programs) const
{
    std::vector<Ogre::MaterialPtr> materials;
    // The index narrows the choice to scripts; the passes then decide, since a script that runs
    // the program may also define materials that do not.
    for (const Ogre::MaterialPtr& material : materialsOf(scriptsUnder(mRunning, withLinking(programs))))
    {
        if (anyPass(*material, [&](const Ogre::Pass& pass) { return passLinksOne(pass, programs); }))
            materials.push_back(material);
    }
    return materials;
}

const DependencyIndex::Sources& DependencyIndex::sourcesOf(const Ogre::GpuProgramPtr& program)
{
    // A program not seen so far gets an empty record here, which fails the next test and is then
    // filled. A record is reused only while the program still names the same source file, so a
    // switch to another file is noticed without any note.
    Sources& sources = mSources[program->getName()];
    if (sources.source == program->getSourceFile() && !sources.files.empty())
        return sources;
    sources = {program->getSourceFile(), {}};
    // The program itself first, then what it attaches.
    for (const Ogre::GpuProgramPtr& linked : linkedPrograms(program))
    {
        if (!linked->getSourceFile().empty())
            addIncluded(linked->getSourceFile(), linked->getGroup(), sources.files);
    }
    // The reference stays valid while other programs are added to the std::map, and ends when
    // noteSourceSaved or noteScript erases the entry.
    return sources;
}

std::vector<Ogre::GpuProgramPtr> DependencyIndex::programsFrom(const std::string& file)
{
    std::vector<Ogre::GpuProgramPtr> programs;
    std::vector<std::string> fromFile;
    eachProgram(
        [&](const Ogre::GpuProgramPtr& program)
        {
            if (program->getSourceFile().empty() || !sourcesOf(program).files.count(file))
                return;
            // Recorded before the test for being built: a program that is only attached stays
            // unbuilt, yet leads to the programs that link it.
            fromFile.push_back(program->getName());
            if (isBuilt(*program))
                programs.push_back(program);
        });
    // An attached program is compiled by the one that attaches it, and is not built itself.
    for (const Ogre::GpuProgramPtr& linking : fromFile.empty() ? programs : programsLinking(fromFile))
    {
        if (std::find(programs.begin(), programs.end(), linking) == programs.end())
            programs.push_back(linking);
    }
    return programs;
}

std::vector<Ogre::GpuProgramPtr>
DependencyIndex::programsBuiltBy(const std::vector<ScriptFile>& scripts) const
{
    std::vector<Ogre::GpuProgramPtr> programs;
    for (const ScriptFile& script : scripts)
    {
        for (const std::string& name : programsDefinedBy(script))
        {
            Ogre::GpuProgramPtr program =
                Ogre::GpuProgramManager::getSingleton().getByName(name, script.group);
            // The manager may no longer hold a name that the index knows, hence the test for null.
            if (program && isBuilt(*program))
                programs.push_back(program);
        }
    }
    return programs;
}

// Not const, since sourcesOf may read sources and fill the cache on the way. The lines go into
// sets, so the order in which things were noted does not show in the result.
std::map<std::string, std::set<std::string>> DependencyIndex::describe()
{
    std::map<std::string, std::set<std::string>> out;
    for (const auto& [script, defined] : mDefined)
    {
        for (const std::string& name : defined.materials)
            out[keyOf(script)].insert("defines material " + name);
        for (const std::string& name : defined.programs)
            out[keyOf(script)].insert("defines program " + name);
    }
    describeNames(out, "imported by", mImporting);
    describeNames(out, "run by", mRunning);
    describeNames(out, "sampler of", mSamplers);
    describeNames(out, "shared parameters of", mShared);
    describeNames(out, "imported when last read by", mLastImports);
    describeNames(out, "missing in", mMissing);
    for (const auto& [script, programs] : mWaiting)
    {
        for (const std::string& program : programs)
            out[keyOf(script)].insert("waits for program " + program);
    }
    // Built or not: what a frame has built so far is no part of what depends on what.
    eachProgram(
        [&](const Ogre::GpuProgramPtr& program)
        {
            if (program->getSourceFile().empty())
                return;
            for (const std::string& file : sourcesOf(program).files)
                out[file].insert("source of program " + program->getName());
        });
    return out;
}

// Asks Ogre's managers and not the index, so programs that no noted script defines are included.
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

} // namespace live
