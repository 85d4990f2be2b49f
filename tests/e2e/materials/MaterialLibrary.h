#pragma once

#include "DemoPrograms.h"

#include <string>
#include <vector>

namespace materials
{

inline constexpr const auto& PROGRAMS = DEMO_PROGRAMS;

// Every material of the library: those named "Demo/..." in the project's material scripts, so that a
// material added there is tested without a word here.
std::vector<std::string> library();

// Whether the script that declares `material` hands a program the engine's clock (an automatic parameter
// such as time_0_x), so that its picture changes from frame to frame.
bool movesWithTime(const std::string& material);

// The material that a program's run folder names by default.
std::string defaultOf(const std::string& program);

// What a run reports that concerns its material, less the one report that every Halvexa run makes whatever
// its material (the quad is built with an empty material name before the scene gives its entity one):
// the problem lines of the engine's log, and every line of the program's standard error, where the
// framework copies each engine warning and error.
std::vector<std::string> logProblems(const std::string& log);
std::vector<std::string> errorLines(const std::string& standardError);

} // namespace materials
