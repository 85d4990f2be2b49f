#include "ProgramCheck.h"

#include "DependencyIndex.h"
#include "LinkTrial.h"
#include "Problems.h"
#include "ProgramLinks.h"
#include "ProgramTrial.h"

#include <OgrePass.h>
#include <OgreTechnique.h>

#include <algorithm>
#include <map>
#include <set>

namespace live
{
std::string programCause(const std::string& program)
{
    return "program " + program;
}

namespace
{
bool worksNow(const Ogre::GpuProgram& program)
{
    return program.isLoaded() && !program.hasCompileError();
}

// Whether `program` is one that `pass` links in for another (attach), not its vertex or fragment program.
bool attachedIn(const Ogre::Pass& pass, const Ogre::GpuProgramPtr& program)
{
    return program != compiledProgram(pass.getVertexProgram()) &&
           program != compiledProgram(pass.getFragmentProgram());
}

// Whether the programs that a pass links work as the engine built them. An attached program is compiled
// into the programs that attach it, and is not loaded itself: it works where they do.
bool workTogether(const Ogre::Pass& pass, const std::vector<Ogre::GpuProgramPtr>& programs)
{
    return std::all_of(programs.begin(), programs.end(),
                       [&](const Ogre::GpuProgramPtr& program)
                       { return (attachedIn(pass, program) && !program->isLoaded()) || worksNow(*program); });
}

// "A.vert and B.frag", "A.vert, B.frag and C.frag".
std::string sourceFiles(const std::vector<Ogre::GpuProgramPtr>& programs)
{
    std::string files;
    for (size_t i = 0; i < programs.size(); ++i)
        files += (i == 0 ? "" : i + 1 == programs.size() ? " and " : ", ") + programs[i]->getSourceFile();
    return files;
}

class Check
{
public:
    Check(CheckFrom from, Problems& problems, EngineLog* log) : mFrom(from), mProblems(problems), mLog(log) {}

    // `worksAsBuilt`: whether the program works as the engine built it.
    void compile(const Ogre::GpuProgramPtr& program, bool worksAsBuilt)
    {
        const std::string& name = program->getName();
        const std::string cause = programCause(name);
        if (mFrom == CheckFrom::Built && worksNow(*program))
            return compiles(name, program->getSource(), cause);
        const Trial trial = trialCompile(*program, mLog);
        if (trial.problems.empty())
            return compiles(name, trial.compiled, cause);
        mProblems.report(cause, trial.problems);
        mFailed.insert(name);
        mChecked.breaksWhatWorks = mChecked.breaksWhatWorks || worksAsBuilt;
    }

    // Each pass's link once, and only those with a program checked here. A link with a program that does
    // not compile cannot be tried: its compiler's errors say what is wrong. A pass whose unified program
    // has none to run links nothing: the unified program's check says so.
    void link(const Ogre::Pass& pass)
    {
        const std::vector<Ogre::GpuProgramPtr> programs = programsLinkedBy(pass);
        if (programs.empty())
            return;
        const std::string cause =
            "link " + programs[0]->getName() + "+" + compiledProgram(pass.getFragmentProgram())->getName();
        if (std::none_of(programs.begin(), programs.end(),
                         [&](const Ogre::GpuProgramPtr& program) { return checkedHere(*program); }) ||
            !mLinked.insert(cause).second)
            return;
        compileAttached(pass, programs);
        std::vector<LinkedText> texts;
        for (const Ogre::GpuProgramPtr& program : programs)
        {
            const std::string* text = textOf(*program);
            if (!text)
                return mProblems.report(cause, {});
            texts.push_back({program->getType(), *text});
        }
        std::vector<Problem> found;
        for (const std::string& error : linkErrors(texts))
            found.push_back({"", 0, sourceFiles(programs) + " do not link: " + error});
        mProblems.report(cause, found);
        const bool workedTogether = workTogether(pass, programs);
        mChecked.breaksWhatWorks = mChecked.breaksWhatWorks || (!found.empty() && workedTogether);
    }

    const Checked& checked() const { return mChecked; }

private:
    void compiles(const std::string& name, const std::string& text, const std::string& cause)
    {
        mProblems.report(cause, {});
        mTexts[name] = text;
        mChecked.compiled.push_back(name);
    }

    // An attached program that is not loaded is compiled aside here.
    void compileAttached(const Ogre::Pass& pass, const std::vector<Ogre::GpuProgramPtr>& programs)
    {
        const bool attachersWork = workTogether(pass, programs);
        for (const Ogre::GpuProgramPtr& program : programs)
        {
            if (attachedIn(pass, program) && !program->isLoaded() && !checkedHere(*program) &&
                canTry(*program))
                compile(program, attachersWork);
        }
    }

    bool checkedHere(const Ogre::GpuProgram& program) const
    {
        return mTexts.count(program.getName()) || mFailed.count(program.getName());
    }

    // What the program is linked from: the text checked here, or the one it was built from if it works,
    // which a pass keeps where the program is not built again.
    const std::string* textOf(const Ogre::GpuProgram& program) const
    {
        const auto checked = mTexts.find(program.getName());
        if (checked != mTexts.end())
            return &checked->second;
        const bool builtStays = !mFailed.count(program.getName()) && worksNow(program) && canTry(program);
        return builtStays ? &program.getSource() : nullptr;
    }

    CheckFrom mFrom;
    Problems& mProblems;
    EngineLog* mLog;
    Checked mChecked;
    std::map<std::string, std::string> mTexts;
    std::set<std::string> mFailed;
    std::set<std::string> mLinked;
};
} // namespace

Checked checkPrograms(const std::vector<Ogre::GpuProgramPtr>& programs, CheckFrom from,
                      const DependencyIndex& index, Problems& problems, EngineLog* log)
{
    Check check(from, problems, log);
    std::vector<std::string> names;
    for (const Ogre::GpuProgramPtr& program : programs)
    {
        if (isUnified(*program))
            problems.report(programCause(program->getName()), delegateProblems(program));
        if (!canTry(*program))
            continue;
        check.compile(program, worksNow(*program));
        names.push_back(program->getName());
    }
    for (const Ogre::MaterialPtr& material : index.materialsRunning(names))
    {
        for (const Ogre::Technique* technique : material->getTechniques())
        {
            for (const Ogre::Pass* pass : technique->getPasses())
                check.link(*pass);
        }
    }
    return check.checked();
}
} // namespace live
