#include "ProgramTrial.h"

#include "Engine/EngineWords.h"
#include "Includes.h"
#include "ScriptFiles.h"

#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreStringConverter.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>

namespace live
{
namespace
{
// The copy compiled aside is a program of its own, beside the original.
const char* const TRIAL_COMPILE_SUFFIX = " (trial compile)";
// The program's settings that change what it compiles to; the others describe how it is used. The
// programs that it attaches are not among them: the copy would build them again from their files, as they
// are now, under the program that runs them; the link aside takes their texts in.
const char* const COMPILE_SETTINGS[] = {"preprocessor_defines", "column_major_matrices"};

std::string trimmed(const std::string& text)
{
    const size_t start = text.find_first_not_of(' ');
    const size_t end = text.find_last_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

// A source that cannot be found is said where the program's script names it.
void placeUnderScript(std::vector<Problem>& problems, const Ogre::GpuProgram& program)
{
    for (Problem& problem : problems)
    {
        if (!problem.file.empty())
            continue;
        problem.file = program.getOrigin();
        problem.line = lineStarting(problem.file, program.getGroup(), {"source", program.getSourceFile()});
    }
}

// The engine's line for the failed copy: its words after the engine's own.
std::string compilerLog(const EngineMessages& messages, const std::string& name)
{
    const std::string line = messages.firstWith(engine::quoted(name));
    const size_t words = line.find(engine::NOT_SUPPORTED);
    return words == std::string::npos ? std::string("does not compile")
                                      : line.substr(words + std::string(engine::NOT_SUPPORTED).size());
}

// A program of its own beside the original, gone with the copy.
class StagedCopy
{
public:
    explicit StagedCopy(const Ogre::GpuProgram& program)
        : mProgram(Ogre::HighLevelGpuProgramManager::getSingleton().createProgram(
              program.getName() + TRIAL_COMPILE_SUFFIX, program.getGroup(), program.getLanguage(),
              program.getType()))
    {
    }
    ~StagedCopy() { Ogre::HighLevelGpuProgramManager::getSingleton().remove(mProgram); }
    StagedCopy(const StagedCopy&) = delete;
    StagedCopy& operator=(const StagedCopy&) = delete;

    Ogre::HighLevelGpuProgram& operator*() const { return *mProgram; }
    Ogre::HighLevelGpuProgram* operator->() const { return mProgram.get(); }

private:
    Ogre::HighLevelGpuProgramPtr mProgram;
};

void copySettings(const Ogre::GpuProgram& program, Ogre::HighLevelGpuProgram& copy)
{
    for (const Ogre::ParameterDef& setting : program.getParameters())
    {
        const auto* end = std::end(COMPILE_SETTINGS);
        if (std::find(std::begin(COMPILE_SETTINGS), end, setting.name) != end)
            copy.setParameter(setting.name, program.getParameter(setting.name));
    }
}

Trial compiled(const Ogre::GpuProgram& program, const SplicedSource& source, EngineLog* log)
{
    EngineMessages messages(log);
    Trial trial;
    try
    {
        const StagedCopy copy(program);
        copySettings(program, *copy);
        copy->setSource(source.text);
        copy->load();
        if (copy->hasCompileError() || !copy->isLoaded())
            trial.problems = compilerProblems(compilerLog(messages, copy->getName()), source);
        else
            trial.compiled = copy->getSource();
    }
    catch (const Ogre::Exception& e)
    {
        trial.problems = {{source.file, 0, e.getDescription()}};
    }
    return trial;
}
} // namespace

int lineStarting(const std::string& script, const std::string& group, const std::vector<std::string>& words)
{
    std::istringstream lines(scriptText(script, group));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number)
    {
        std::istringstream in(line);
        std::string word;
        bool same = true;
        for (const std::string& wanted : words)
            same = same && (in >> word) && word == wanted;
        if (same)
            return number;
    }
    return 0;
}

bool canTry(const Ogre::GpuProgram& program)
{
    return dynamic_cast<const Ogre::HighLevelGpuProgram*>(&program) && !program.getSourceFile().empty();
}

Trial trialCompile(const Ogre::GpuProgram& program, EngineLog* log)
{
    const SplicedSource source = splice(program.getSourceFile(), sourceReader(program.getGroup()));
    if (source.problems.empty())
        return compiled(program, source, log);
    Trial trial{source.problems, {}};
    placeUnderScript(trial.problems, program);
    return trial;
}

std::vector<Problem> compilerProblems(const std::string& log, const SplicedSource& source)
{
    // "<source string>:<line>(<column>): error: ", or "preprocessor error: ".
    static const std::regex mark(engine::COMPILER_MARK);
    std::vector<Problem> problems;
    std::vector<std::smatch> marks(std::sregex_iterator(log.begin(), log.end(), mark),
                                   std::sregex_iterator());
    for (size_t i = 0; i < marks.size(); ++i)
    {
        if (marks[i][3] != "error")
            continue;
        const size_t start = marks[i].position() + marks[i].length();
        const size_t end = i + 1 < marks.size() ? marks[i + 1].position() : log.size();
        const std::string words = log.substr(start, end - start);
        // The compiler indents what continues an error, such as the candidates of a call.
        if (words.compare(0, 1, " ") == 0 && !problems.empty())
        {
            std::string& before = problems.back().what;
            before += (!before.empty() && before.back() == ':' ? " " : ", ") + trimmed(words);
            continue;
        }
        const SourceLine origin = originOf(source, Ogre::StringConverter::parseInt(marks[i][2]));
        problems.push_back({origin.file, origin.line, trimmed(words)});
    }
    if (problems.empty())
        problems.push_back({source.file, 0, trimmed(log)});
    return problems;
}
} // namespace live
