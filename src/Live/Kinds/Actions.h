#pragma once

#include "Live/ReloadKinds.h"
#include "Live/ScriptReader.h"

#include <vector>

// What a save of each kind of file does, one file each.
namespace live
{
// A file made in a location after the start joins the location's index, so that the engine finds it.
void indexNewFile(const SavedFile& file, ReloadContext& context);

// Reads the material-selection file again and shows that material.
void reloadSelection(const SavedFile& file, ReloadContext& context);

// Says that the resource locations, read at start only, take effect at the next start.
void noteRestartNeeded(const SavedFile& file, ReloadContext& context);

// Defines the script's materials and programs again in each of its groups, with the scripts that depend
// on it (reloadScriptSet).
void reloadScripts(const SavedFile& file, ReloadContext& context);

// Reads the scripts again, and after each one that reads the scripts that depend on what it defines:
// those that import it, or whose materials run its programs or hold its samplers. Each is read once.
// A program that compiles again gives its scripts' materials their parameters back through this.
// Returns the scripts read.
std::vector<ScriptFile> reloadScriptSet(const std::vector<ScriptFile>& scripts, ReloadContext& context);

// Compiles aside the programs built from the file or from a source that includes it, and when nothing
// that works now would fail, builds them again from their scripts; otherwise the file is held back
// (ReloadContext::heldBack) until a later save of a source is built.
void reloadSources(const SavedFile& file, ReloadContext& context);

// Loads again the textures read from the file.
void reloadTextures(const SavedFile& file, ReloadContext& context);
} // namespace live
