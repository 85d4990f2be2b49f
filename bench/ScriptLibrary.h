#pragma once

#include <filesystem>
#include <string>

// A library of material scripts as a studio keeps one, for the benchmarks that measure how start-up and
// saves grow with it: `scripts` scripts of four materials each in one folder, written as the engine's
// scripts are (one property a line). One script in ten imports the parent script and inherits each of its
// materials from the parent's material; one in ten runs the library's shared fragment program; the rest
// are fixed-function materials. With no scripts the folder holds nothing.
namespace library
{
constexpr int MATERIALS_PER_SCRIPT = 4;
// The parent script, its material, and the material of the first script that inherits from it.
constexpr const char* PARENT_FILE = "library_parent.material";
constexpr const char* PARENT_MATERIAL = "Library/Parent";
constexpr const char* INHERITING_MATERIAL = "Library/0000/0";

// The parent script's text, its pass showing the colour "r g b" (0 to 1 each), unlit.
std::string parentScript(const std::string& rgb);

// Writes the library into `folder`, which it makes; a library is the same each time it is written.
void write(const std::filesystem::path& folder, int scripts);

// The scripts of the library that import the parent.
int importersOf(int scripts);
} // namespace library
