#pragma once

#include "DependencyIndex.h"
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
    // The read of the script that the engine uses from now on, which the dependency index takes in.
    void use(const ScriptFile& script, ScriptRead read);

    // What depends on what, as the reads in use and the programs built so far say.
    DependencyIndex& index() { return mIndex; }
    const DependencyIndex& index() const { return mIndex; }

    // What the reads at start found, by cause, once: live editing says it and keeps it.
    std::vector<std::pair<std::string, std::vector<Problem>>> takeStartProblems();

private:
    const Ogre::StringVector& getScriptPatterns() const override;
    void parseScript(Ogre::DataStreamPtr& stream, const Ogre::String& group) override;
    Ogre::Real getLoadingOrder() const override;

    ScriptRead readStream(Ogre::DataStreamPtr& stream, const ScriptFile& script);
    std::string namedOwner(const std::string& kind, const std::string& name) const;

    EngineLog* mLog;
    ScriptListener mListener;
    std::map<ScriptFile, ScriptRead> mUsed;
    DependencyIndex mIndex;
    std::vector<std::pair<std::string, std::vector<Problem>>> mStartProblems;
};
} // namespace live
