#include "ProgramReport.h"

#include "Live/Problems.h"

#include <OgreGpuProgramManager.h>

namespace live
{
namespace
{
// The compiler's own words, without the engine's preamble: "0:3(12): syntax error, unexpected ')'".
std::string compilerWords(const std::string& line, const std::string& source)
{
    std::string words = line;
    const std::string quoted = "'" + source + "'";
    const size_t at = words.find(quoted);
    if (at != std::string::npos)
        words = words.substr(at + quoted.size());
    const size_t error = words.find("error: ");
    if (error != std::string::npos)
        words.erase(error, 7);
    const size_t start = words.find_first_not_of(" :");
    return start == std::string::npos ? std::string("does not compile") : words.substr(start);
}
} // namespace

void reportPrograms(const std::vector<std::string>& programs, const EngineMessages& messages,
                    Problems& problems)
{
    for (const std::string& name : programs)
    {
        Ogre::GpuProgramPtr program = Ogre::GpuProgramManager::getSingleton().getByName(name);
        if (!program)
            continue;
        const std::string& source = program->getSourceFile();
        const std::string cause = "program " + name;
        if (program->hasCompileError())
        {
            problems.report(cause,
                            {{source, 0, compilerWords(messages.firstWith("'" + name + "'"), source)}});
        }
        else if (program->isLoaded())
        {
            problems.report(cause, {});
            Problems::logReloaded(source, "program " + name + " compiled");
        }
    }
}
} // namespace live
