#pragma once

#include "Problems.h"

#include <OgreScriptCompiler.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace live
{
// What one read of a script found and what its text names.
struct ScriptRead
{
    // All it found, in the files where it found them (an error of an imported script under that script).
    std::vector<Problem> problems;
    // Whether one of them keeps the new text from being used: any but a word that the engine still takes.
    bool failed = false;
    // The scripts whose text the read took in, through imports, and those that its text imports.
    std::vector<std::string> imports;
    // The materials and programs that the text defines, by name (the dependency index keeps them for the
    // read in use).
    std::vector<std::string> materials;
    std::vector<std::string> programs;
    // The named samplers and shared parameter sets that the text defines.
    std::vector<std::string> samplers;
    std::vector<std::string> shared;
    // The textures that it names where no resource location has them.
    std::vector<std::string> missingTextures;
    // The programs that its materials run where no script defined them when it was read.
    std::vector<std::string> missingPrograms;
    // What its materials use, by name: the programs that their passes run, the named samplers and shared
    // parameter sets that they name (kept by the dependency index for the read in use).
    std::vector<std::string> programsRun;
    std::vector<std::string> samplersUsed;
    std::vector<std::string> sharedUsed;
};

// Listens to the script compiler while a script is read: says its errors in the compiler's words, under
// the file and line where they are, and refuses before the engine sees it what the engine would fail on
// or loop over (an import that runs into a cycle, a block defined twice, a name another script defines).
class ScriptListener : public Ogre::ScriptCompilerListener
{
public:
    // The script that defines a sampler or shared parameter set of the name already; empty for none.
    using NamedOwner = std::function<std::string(const std::string& kind, const std::string& name)>;

    explicit ScriptListener(NamedOwner owner) : mOwner(std::move(owner)) {}

    // Between these, what the compiler does is a read of `file` in `group`; outside them the engine's
    // own handling stands.
    void begin(const std::string& file, const std::string& group);
    ScriptRead end();

    // A problem that the read met outside the compiler (the lexer's, an exception); one that `fails`
    // keeps the new text from being used, and one that does not is a warning.
    void add(const Problem& problem, bool fails = true);

private:
    Ogre::ConcreteNodeListPtr importFile(Ogre::ScriptCompiler* compiler, const Ogre::String& name) override;
    bool postConversion(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodeListPtr& nodes) override;
    void handleError(Ogre::ScriptCompiler* compiler, Ogre::uint32 code, const Ogre::String& file, int line,
                     const Ogre::String& message) override;

    void dropDefinedAgain(Ogre::AbstractNodeList& nodes);
    void dropWhatTheEngineDoesNotSurvive(Ogre::AbstractNodeList& nodes);
    void noteDefined(const std::string& kind, const std::string& name);
    void addUnresolved(const Problem& problem);
    bool unresolvedImport(const std::string& name, int line);
    void noteNames(const Ogre::AbstractNode& node, const std::string& material);
    void noteUsed(const Ogre::AbstractNode& node);
    bool runsIntoCycle(const std::string& name);
    bool crashesTheCompiler(const std::string& name);
    bool importsWhatIsNotThere(const std::string& name);
    bool reportedAsReference(const std::string& where, int line, const std::string& name);

    NamedOwner mOwner;
    bool mReading = false;
    std::string mFile;
    std::string mGroup;
    ScriptRead mRead;
    // Imports refused for a cycle, and programs refused for a missing source: the engine's error for each
    // is said as the refusal.
    std::set<std::string> mRefused;
    // The problems of a name that the script takes from another and does not find (a parent, an import's
    // object), by their place in the read's problems.
    std::vector<size_t> mUnresolved;
    // The program references of the read's materials, by file and line: their material and program.
    std::map<std::pair<std::string, int>, std::pair<std::string, std::string>> mProgramRefs;
};
} // namespace live
