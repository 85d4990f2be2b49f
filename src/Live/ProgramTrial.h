#pragma once

#include "Includes.h"
#include "Problems.h"

#include <OgreGpuProgram.h>

#include <string>
#include <vector>

class EngineLog;

namespace live
{
// A program compiled aside from its files as they are now, the way the engine compiles it, while the
// program itself stays as it was built: what fails is said under the file and line where it is.
struct Trial
{
    std::vector<Problem> problems;
    // The text that the engine gave the driver, when it compiled.
    std::string compiled;
};

// The first line of the script `script` of `group` that begins with `words`; 0 where none does.
int lineStarting(const std::string& script, const std::string& group, const std::vector<std::string>& words);

// Only programs of the languages that the engine compiles (GLSL), from a source file, can be tried; the
// others are taken as they are.
bool canTry(const Ogre::GpuProgram& program);

// `log` lends the engine's words for the compiler's.
Trial trialCompile(const Ogre::GpuProgram& program, EngineLog* log);

// The errors of a compiler's log, as Mesa writes them ("0:19(18): error: `max' undeclared"), each
// under the file and line of `source` that its line comes from; the whole log under the top file
// where it has no such error.
std::vector<Problem> compilerProblems(const std::string& log, const SplicedSource& source);
} // namespace live
