/*
 * Takes the script compiler manager's place as the resource groups' script loader, and turns each
 * parse into a ScriptRead made of what the listener, the engine's log and a caught exception tell.
 * The engine's calls to parseScript and a caller's to read both go through readStream. parseScript
 * puts its result in use at once, while read leaves that to a later call of use. The reads in use
 * also answer the listener, through namedOwner, when it asks who defines a name. One listener
 * serves all reads and holds the state of one at a time, so reads must not nest.
 */
#include "ScriptReader.h"

#include "Engine/EngineWords.h"
#include "ImportCycles.h"
#include "NameLists.h"
#include "ProgramTrial.h"
#include "ScriptDefinitions.h"
#include "ScriptFiles.h"
#include "ScriptShape.h"
#include "ScriptTextures.h"

#include <OgreResourceGroupManager.h>
#include <OgreScriptCompiler.h>

#include <algorithm>

namespace live
{
namespace
{

// An engine line logged while the script was read, as a problem of the script: the lexer's under the
// file and line it names, any other under the script read.
Problem problemOf(const std::string& line, const std::string& file)
{
    if (const std::optional<engine::LexerError> lexer = engine::lexerError(line))
        return {lexer->file, lexer->line, lexer->what};
    return {file, 0, line};
}

} // namespace

std::string scriptCause(const ScriptFile& script)
{
    return "script " + script.name + " in " + script.group;
}

ScriptReader::ScriptReader(EngineLog* log)
    : mLog(log),
      mListener([this](const std::string& kind, const std::string& name) { return namedOwner(kind, name); })
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    Ogre::ScriptCompilerManager& compiler = Ogre::ScriptCompilerManager::getSingleton();
    // With both registered, the groups would have each script parsed twice.
    groups._unregisterScriptLoader(&compiler);
    groups._registerScriptLoader(this);
    compiler.setListener(&mListener);
}

ScriptReader::~ScriptReader()
{
    Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr();
    Ogre::ScriptCompilerManager* compiler = Ogre::ScriptCompilerManager::getSingletonPtr();
    // At shutdown the engine's singletons may be gone before this object, and then there is
    // nothing to give back.
    if (!groups || !compiler)
        return;
    groups->_unregisterScriptLoader(this);
    groups->_registerScriptLoader(compiler);
    compiler->setListener(nullptr);
}

ScriptRead ScriptReader::read(const ScriptFile& script)
{
    Ogre::DataStreamPtr stream = openScript(script.name, script.group);
    if (!stream)
    {
        ScriptRead unread;
        unread.problems.push_back({script.name, 0, "cannot be read"});
        unread.failed = true;
        return unread;
    }
    return readStream(stream, script);
}

ScriptRead ScriptReader::readStream(Ogre::DataStreamPtr& stream, const ScriptFile& script)
{
    std::string text = stream->getAsString();
    EngineMessages messages(mLog);
    mListener.begin(script.name, script.group);
    // Such a text never reaches the compiler, but the read that begin opened is still closed with
    // end.
    if (const RefusedShape refused = refusedShape(text); refused.line != 0)
    {
        mListener.add({script.name, refused.line, refused.what});
        return mListener.end();
    }
    // The text is changed before the stream below is made, because that stream points into the
    // string's own buffer.
    if (onlyImports(text))
        text = withEmptyBlock(text);
    // The first flag, false, leaves the memory to text, which outlives the stream; the second
    // makes it read only. The stream keeps the script's name, so that errors are said under it.
    Ogre::DataStreamPtr given =
        std::make_shared<Ogre::MemoryDataStream>(stream->getName(), &text[0], text.size(), false, true);
    try
    {
        Ogre::ScriptCompilerManager::getSingleton().parseScript(given, script.group);
    }
    catch (const Ogre::Exception& e)
    {
        // What the listener gathered before the throw stays in the read, which now counts as
        // failed.
        mListener.add({script.name, 0, e.getDescription()});
    }
    for (const std::string& line : messages.lines())
    {
        // A line that starts with the prefix is stored without it and does not fail the read; any
        // other line does.
        const std::string prefix = engine::WARNING_PREFIX;
        const bool warning = line.compare(0, prefix.size(), prefix) == 0;
        Problem problem = problemOf(warning ? line.substr(prefix.size()) : line, script.name);
        problem.warning = warning;
        mListener.add(problem, !warning);
    }
    // end moves the result out of the listener, so every add has to come before it.
    ScriptRead read = mListener.end();
    // A read that failed may have stopped before the engine took in what the text imports, and the read
    // after one that failed is not asked again for the scripts that the failed one took in.
    for (const ScriptImport& import : importsIn(scriptText(script.name, script.group)))
    {
        if (!listed(read.imports, import.source))
            read.imports.push_back(import.source);
    }
    mIndex.noteRead(script, read);
    return read;
}

const ScriptRead& ScriptReader::used(const ScriptFile& script) const
{
    static const ScriptRead none;
    const auto found = mUsed.find(script);
    // The reference may point into mUsed, where a later use of the same script overwrites what it
    // shows.
    return found == mUsed.end() ? none : found->second;
}

void ScriptReader::use(const ScriptFile& script, ScriptRead read)
{
    // The index goes first, since the move below empties read.
    mIndex.noteScript(script, read);
    mUsed[script] = std::move(read);
}

std::vector<std::pair<std::string, std::vector<Problem>>> ScriptReader::takeStartProblems()
{
    // Moving out leaves the member empty, so a second call returns nothing.
    return std::move(mStartProblems);
}

const Ogre::StringVector& ScriptReader::getScriptPatterns() const
{
    // The patterns and the loading order are still the compiler's, so the groups find the same
    // scripts, at the same point, as without this loader.
    return Ogre::ScriptCompilerManager::getSingleton().getScriptPatterns();
}

// At start: every read is used, as far as it went, as the engine would use it.
void ScriptReader::parseScript(Ogre::DataStreamPtr& stream, const Ogre::String& group)
{
    const ScriptFile script{stream->getName(), group};
    ScriptRead read = readStream(stream, script);
    if (!read.problems.empty())
        mStartProblems.push_back({scriptCause(script), read.problems});
    EngineMessages said(mLog);
    // Needs the lists in read, so it comes before the move into use.
    giveUpMissingTextures(read.materials, script.group, read.missingTextures);
    use(script, std::move(read));
}

Ogre::Real ScriptReader::getLoadingOrder() const
{
    return Ogre::ScriptCompilerManager::getSingleton().getLoadingOrder();
}

std::string ScriptReader::namedOwner(const std::string& kind, const std::string& name) const
{
    const bool held =
        kind == "sampler" ? namedSamplers().count(name) > 0 : sharedParameterSets().count(name) > 0;
    // The engine's store decides first: a name that a read in use lists but the engine no longer
    // holds is free to define.
    if (!held)
        return std::string();
    for (const auto& used : mUsed)
    {
        if (listed(kind == "sampler" ? used.second.samplers : used.second.shared, name))
            return used.first.name;
    }
    // Held by the engine but listed by no read in use, so it was made in code. The listener then
    // says: sampler "x" is defined already, by the program.
    return "the program";
}
} // namespace live
