#pragma once

#include "Problems.h"

#include <OgreScriptCompiler.h>

#include <string>
#include <vector>

namespace live
{
// Takes out of a script's abstract nodes, before the engine translates them, each `param_named` of a
// program's default parameters or of a pass's program reference that does not fit the program's
// constant of its name (parameterMismatch), and says it at its line. The constants are the program's own,
// found as the engine finds them, from the source text with its includes; a program whose constants
// cannot be found (its source missing, a language the render system does not compile) is left alone.
std::vector<Problem> dropMismatchedParameters(Ogre::AbstractNodeList& nodes, const std::string& group);
} // namespace live
