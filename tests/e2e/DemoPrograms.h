#pragma once

// The programs, in the order of cmake/Programs.cmake, whose list the build hands down.
inline constexpr const char* DEMO_PROGRAMS[] = {DEMO_PROGRAM_NAMES};
