#include "ProgramCheck.h"

#include "DependencyIndex.h"
#include "LinkTrial.h"
#include "Problems.h"
#include "ProgramTrial.h"

#include <OgrePass.h>
#include <OgreTechnique.h>

#include <map>
#include <set>

namespace live
{
namespace
{
bool worksNow(const Ogre::GpuProgram& program)
{
    return program.isLoaded() && !program.hasCompileError();
}

class Check
{
public:
    Check(CheckFrom from, Problems& problems, EngineLog* log) : mFrom(from), mProblems(problems), mLog(log) {}

    void compile(const Ogre::GpuProgramPtr& program)
    {
        const std::string& name = program->getName();
        const std::string cause = "program " + name;
        if (mFrom == CheckFrom::Built && worksNow(*program))
            return compiles(name, program->getSource(), cause);
        const Trial trial = compileAside(*program, mLog);
        if (trial.problems.empty())
            return compiles(name, trial.compiled, cause);
        mProblems.report(cause, trial.problems);
        mFailed.insert(name);
        mChecked.breaksWhatWorks = mChecked.breaksWhatWorks || worksNow(*program);
    }

    // Each pair once, and only pairs with a program checked here. A pair whose program does not compile
    // cannot be linked: its compiler's errors say what is wrong.
    void link(const Ogre::Pass& pass)
    {
        if (!pass.hasVertexProgram() || !pass.hasFragmentProgram() || pass.hasGeometryProgram())
            return;
        const Ogre::GpuProgramPtr& vertex = pass.getVertexProgram();
        const Ogre::GpuProgramPtr& fragment = pass.getFragmentProgram();
        const std::string pair = vertex->getName() + "+" + fragment->getName();
        if (!checkedHere(*vertex) && !checkedHere(*fragment))
            return;
        if (!mLinked.insert(pair).second)
            return;
        const std::string* vertexText = textOf(*vertex);
        const std::string* fragmentText = textOf(*fragment);
        if (!vertexText || !fragmentText)
            return mProblems.report("link " + pair, {});
        std::vector<Problem> found;
        for (const std::string& error : linkErrors(*vertexText, *fragmentText))
        {
            found.push_back(
                {"", 0,
                 vertex->getSourceFile() + " and " + fragment->getSourceFile() + " do not link: " + error});
        }
        mProblems.report("link " + pair, found);
        const bool workedTogether = worksNow(*vertex) && worksNow(*fragment);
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
        if (!canTry(*program))
            continue;
        check.compile(program);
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
