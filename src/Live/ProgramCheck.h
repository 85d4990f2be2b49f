#pragma once

#include <OgreGpuProgram.h>

#include <string>
#include <vector>

class EngineLog;

namespace live
{
class DependencyIndex;
class Problems;

// Where a program's problems are looked for: in its files as they are now, each program compiled aside
// from them, or in the programs as the engine built them, where only those that failed are compiled
// aside, for the files and lines of their errors.
enum class CheckFrom
{
    Files,
    Built
};

// The cause under which a program's problems are kept: "program <name>".
std::string programCause(const std::string& program);

struct Checked
{
    // A program or a pair of programs that works as built would fail as its files are now.
    bool breaksWhatWorks = false;
    // The programs that compile.
    std::vector<std::string> compiled;
};

// Says, under the cause "program <name>", what fails to compile in each program (for a unified program,
// that it has none to run), and under "link <vertex>+<fragment>" what fails to link in each pass that
// runs one of them, as the pass really links: the delegates that its unified programs pick, with the
// programs that they attach (ProgramLinks), in the passes that `index` knows run them. A cause that
// finds nothing is mended. `log` lends the engine's words for the compiler's.
Checked checkPrograms(const std::vector<Ogre::GpuProgramPtr>& programs, CheckFrom from,
                      const DependencyIndex& index, Problems& problems, EngineLog* log);
} // namespace live
