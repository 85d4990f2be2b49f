#pragma once

#include "Problems.h"
#include "ScriptFile.h"
#include "ScriptListener.h"

#include <OgreScriptLoader.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class EngineLog;

namespace live
{
// The cause under which a script's problems are kept: "script <file> in <group>".
std::string scriptCause(const ScriptFile& script);

// Reads the resource groups' scripts, at start and when one is saved, the same way: with a listener to
// the script compiler, the engine's errors and warnings taken in its own words, and what the engine
// would throw caught and said, so that no script ends the program. Made before the resource groups
// are initialised, it takes the compiler's place as the groups' reader of scripts, and keeps what each
// read that is used found.
class ScriptReader : private Ogre::ScriptLoader
{
public:
    explicit ScriptReader(EngineLog* log);
    ~ScriptReader() override;
    ScriptReader(const ScriptReader&) = delete;
    ScriptReader& operator=(const ScriptReader&) = delete;

    // Reads the script again from its file.
    ScriptRead read(const ScriptFile& script);

    // What the read of the script that the engine uses now found; empty for a script not read.
    const ScriptRead& used(const ScriptFile& script) const;
    // The read of the script that the engine uses from now on.
    void use(const ScriptFile& script, ScriptRead read);

    // The scripts that took in `file` when they were read, directly or through other imports: in the read
    // in use, or in the last read where it failed (a script saved while what it imports was broken).
    std::vector<ScriptFile> importersOf(const std::string& file) const;
    // The scripts whose last read named `texture` where no location held it, whether that read is used
    // or, failing for it, left the script's definitions as they were.
    std::vector<ScriptFile> missing(const std::string& texture) const;

    // The scripts whose materials ran a program that no script defined when they were last read, used
    // or not, and that one defines now: at start, a script read before the script that defines its
    // programs; while running, a script saved while the script of its programs was broken or empty.
    std::vector<ScriptFile> waitingForPrograms() const;

    // What the reads at start found, by cause, once: live editing says it and keeps it.
    std::vector<std::pair<std::string, std::vector<Problem>>> takeStartProblems();

private:
    const Ogre::StringVector& getScriptPatterns() const override;
    void parseScript(Ogre::DataStreamPtr& stream, const Ogre::String& group) override;
    Ogre::Real getLoadingOrder() const override;

    ScriptRead readStream(Ogre::DataStreamPtr& stream, const ScriptFile& script);
    // The scripts whose read in use has `name` in `list`.
    std::vector<ScriptFile> usedListing(std::vector<std::string> ScriptRead::*list,
                                        const std::string& name) const;
    std::string namedOwner(const std::string& kind, const std::string& name) const;

    EngineLog* mLog;
    ScriptListener mListener;
    std::map<ScriptFile, ScriptRead> mUsed;
    std::map<ScriptFile, std::vector<std::string>> mMissing;
    // What the last read of each script, used or not, imported, and the programs that it found no
    // script defining.
    std::map<ScriptFile, std::vector<std::string>> mLastImports;
    std::map<ScriptFile, std::vector<std::string>> mWaiting;
    std::vector<std::pair<std::string, std::vector<Problem>>> mStartProblems;
};
} // namespace live
