#include "ScriptReader.h"

#include "ProgramTrial.h"
#include "ScriptDefinitions.h"
#include "ScriptFiles.h"
#include "ScriptTextures.h"

#include <OgreResourceGroupManager.h>
#include <OgreScriptCompiler.h>

#include <algorithm>
#include <regex>

namespace live
{
namespace
{
// "Error: ScriptLexer - no matching closing bracket '}' for open bracket '{' at Lex.material:2"
const std::regex LEXER_LINE(R"(ScriptLexer - (.*) at (.*):([0-9]+)$)");
const char* const WARNING = "Warning: ";

// An engine line logged while the script was read, as a problem of the script: the lexer's under the
// file and line it names, any other under the script read.
Problem problemOf(const std::string& line, const std::string& file)
{
    std::smatch match;
    if (std::regex_search(line, match, LEXER_LINE))
        return {match[2], std::stoi(match[3]), match[1]};
    return {file, 0, line};
}

// A program that does not build is said in its own words, under its source's file and line, as it is
// checked: what the engine says of it while a script that runs it is read follows from that.
bool followsFromAProgram(const Problem& problem)
{
    return problem.what.find(UNSET_PARAMETERS) != std::string::npos ||
           (problem.what.rfind("Program '", 0) == 0 && problem.what.find(NOT_SUPPORTED) != std::string::npos);
}

bool listed(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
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
    groups._unregisterScriptLoader(&compiler);
    groups._registerScriptLoader(this);
    compiler.setListener(&mListener);
}

ScriptReader::~ScriptReader()
{
    Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr();
    Ogre::ScriptCompilerManager* compiler = Ogre::ScriptCompilerManager::getSingletonPtr();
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
    EngineMessages messages(mLog);
    mListener.begin(script.name, script.group);
    try
    {
        Ogre::ScriptCompilerManager::getSingleton().parseScript(stream, script.group);
    }
    catch (const Ogre::Exception& e)
    {
        mListener.add({script.name, 0, e.getDescription()});
    }
    for (const std::string& line : messages.lines())
    {
        const bool warning = line.compare(0, std::string(WARNING).size(), WARNING) == 0;
        mListener.add(problemOf(warning ? line.substr(std::string(WARNING).size()) : line, script.name),
                      !warning);
    }
    ScriptRead read = mListener.end();
    read.problems.erase(std::remove_if(read.problems.begin(), read.problems.end(), followsFromAProgram),
                        read.problems.end());
    return read;
}

const ScriptRead& ScriptReader::used(const ScriptFile& script) const
{
    static const ScriptRead none;
    const auto found = mUsed.find(script);
    return found == mUsed.end() ? none : found->second;
}

void ScriptReader::use(const ScriptFile& script, ScriptRead read)
{
    mIndex.noteScript(script, read);
    mUsed[script] = std::move(read);
}

std::vector<std::pair<std::string, std::vector<Problem>>> ScriptReader::takeStartProblems()
{
    return std::move(mStartProblems);
}

const Ogre::StringVector& ScriptReader::getScriptPatterns() const
{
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
    if (!held)
        return std::string();
    for (const auto& used : mUsed)
    {
        if (listed(kind == "sampler" ? used.second.samplers : used.second.shared, name))
            return used.first.name;
    }
    return "the program";
}
} // namespace live
