#pragma once

#include <string>

namespace render
{

// Why the material named `name` cannot be drawn as its script means it: no script defines it, a program
// that one of its techniques runs does not compile or has no delegate to run, or a pass's programs do not
// link (the engine then draws a fallback technique, or nothing). Empty when it can be, and for the empty
// name, which leaves the scene its own materials. What exactly is wrong (the did-you-mean, the
// compiler's words) the run has said already, as the window shows it.
std::string materialFault(const std::string& name);

} // namespace render
