#pragma once

#include <filesystem>
#include <vector>

// The libraries of scripts that the benchmarks measure with: their sizes, the program that runs with
// them, and their folders.
const std::vector<int>& librarySizes();
extern const char* const LIBRARY_PROGRAM;

// The benchmarks' library of `scripts` scripts, written once per process into the benchmarks' media.
std::filesystem::path libraryFolder(int scripts);
