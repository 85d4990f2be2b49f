#pragma once

#include "ScriptFile.h"
#include "ScriptListener.h"

#include <OgreGpuProgram.h>
#include <OgreMaterial.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace live
{
// What depends on what, by name, so that a save touches only what depends on the saved file: the scripts
// that define, import, run or name what a file defines, the programs built from a source (through its
// includes, the programs it attaches and the unified programs it is a delegate of, as ProgramLinks
// resolves them), and the materials that run those programs. The scripts' part is kept by the reads,
// which the reloads hand in; the sources' part is read once for each program, and again only for those
// programs that a saved source feeds or a script defines again. No question walks the engine's
// materials.
class DependencyIndex
{
public:
    // The read of the script in use from now on: what the index knew of the script's read in use goes.
    void noteScript(const ScriptFile& script, const ScriptRead& read);
    // The last read of the script, used or not.
    void noteRead(const ScriptFile& script, const ScriptRead& read);
    // A source saved: the programs that it feeds read their sources again when next asked.
    void noteSourceSaved(const std::string& file);

    // The scripts that took in `file` through imports, directly or not: in the read in use, or in the
    // last read where it failed (a script saved while what it imports was broken).
    std::vector<ScriptFile> scriptsImporting(const std::string& file) const;
    // The scripts whose materials run one of `programs` (by name), directly, as the delegate of a
    // unified program or attached to another: they copied the programs' default parameters when they
    // were read; and those that define a program taking one of them into its own.
    std::vector<ScriptFile> scriptsRunning(const std::vector<std::string>& programs) const;
    // The scripts whose materials name one of the named `samplers` or pass one of the `shared`
    // parameter sets.
    std::vector<ScriptFile> scriptsUsing(const std::vector<std::string>& samplers,
                                         const std::vector<std::string>& shared) const;
    // The scripts whose last read named `texture` where no location held it, whether that read is used
    // or, failing for it, left the script's definitions as they were.
    std::vector<ScriptFile> scriptsMissing(const std::string& texture) const;
    // The scripts whose materials ran a program that no script defined when they were last read, used
    // or not, and that one defines now: at start, a script read before the script that defines its
    // programs; while running, a script saved while the script of its programs was broken or empty.
    std::vector<ScriptFile> scriptsWaitingForPrograms() const;
    // The scripts that define `programs`, and those whose materials run a program that one of those
    // defines, at any remove: what reading the first again reads again.
    std::vector<ScriptFile> scriptsBuilding(const std::vector<Ogre::GpuProgramPtr>& programs) const;

    // What a script's read in use defines, by name.
    std::vector<std::string> materialsDefinedBy(const ScriptFile& script) const;
    std::vector<std::string> programsDefinedBy(const ScriptFile& script) const;

    // The materials with a pass that runs one of `programs` (by name: a program defined again is a new
    // object), directly, as the delegate of a unified program or attached to another.
    std::vector<Ogre::MaterialPtr> materialsRunning(const std::vector<std::string>& programs) const;

    // The programs built so far (loaded, or failed to compile) whose source is `file` or takes it in:
    // through #include at any depth, or as the source of a program that it links (its delegate, the
    // programs it attaches at any remove); and the programs, built or not, that take a program of such
    // a source into their own. Each program's sources are read once, and again only once a file of
    // theirs is saved or their script read again.
    std::vector<Ogre::GpuProgramPtr> programsFrom(const std::string& file);
    // The programs built so far that `scripts` define.
    std::vector<Ogre::GpuProgramPtr> programsBuiltBy(const std::vector<ScriptFile>& scripts) const;

    // All that the index holds, by file, each list sorted: two indexes that describe alike answer alike.
    // The sources' part for every program of a source file, read for those not asked about so far.
    std::map<std::string, std::set<std::string>> describe();

private:
    struct Sources
    {
        std::string source; // the program's source file when they were read
        std::set<std::string> files;
    };
    using Names = std::map<std::string, std::set<ScriptFile>>;

    static void forget(const ScriptFile& script, std::initializer_list<Names*> parts);
    void add(Names& names, const std::vector<std::string>& keys, const ScriptFile& script);
    static std::vector<ScriptFile> scriptsUnder(const Names& names, const std::vector<std::string>& keys);
    std::vector<Ogre::MaterialPtr> materialsOf(const std::vector<ScriptFile>& scripts) const;
    const Sources& sourcesOf(const Ogre::GpuProgramPtr& program);

    struct Defined
    {
        std::vector<std::string> materials, programs;
    };
    std::map<ScriptFile, Defined> mDefined;
    // Of the reads in use.
    Names mImporting, mRunning, mSamplers, mShared;
    // Of the last reads, used or not.
    Names mLastImports, mMissing;
    std::map<ScriptFile, std::vector<std::string>> mWaiting;
    std::map<std::string, Sources> mSources; // by program
};

// All the programs built so far (loaded, or failed to compile).
std::vector<Ogre::GpuProgramPtr> builtPrograms();
} // namespace live
