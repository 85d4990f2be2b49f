#pragma once

#include <OgreGpuProgramParams.h>

#include <string>

namespace live
{
// Whether a script's `param_named <name> <type> <values>` fits the program's constant of that name, as the
// engine writes it: into the constant's own buffer (floats, doubles, or the integers that ints, unsigned
// ints, bools and samplers share), at the constant's place, as many values as the type holds. The engine
// checks neither: another buffer fails its assertion and aborts, and more values than the constant holds
// overwrite the constant after it. Empty where it fits, or where the type is not one that the check
// knows (the engine says those itself); else what is wrong: "level is a float; the script gives an int".
std::string parameterMismatch(const std::string& name, const Ogre::GpuConstantDefinition& constant,
                              const std::string& scriptType);
} // namespace live
