#pragma once

#include "Live/ReloadKinds.h"

// What a save of each kind of file does, one file each.
namespace live
{
// A file made in a location after the start joins the location's index, so that the engine finds it.
void indexNewFile(const SavedFile& file, ReloadContext& context);

// Reads the material-selection file again and shows that material.
void reloadSelection(const SavedFile& file, ReloadContext& context);

// Defines the script's materials and programs again in each of its groups, and reads again the scripts
// whose materials run a program it defines.
void reloadScripts(const SavedFile& file, ReloadContext& context);

// Defines the script's materials and programs again in `group`, and reads again the scripts whose
// materials run a program it defines.
void reloadScriptAndDependents(const std::string& name, const std::string& group, ReloadContext& context);

// Compiles aside the programs built from the file or from a source that includes it, and when nothing
// that works now would fail, builds them again from their scripts.
void reloadSources(const SavedFile& file, ReloadContext& context);

// Loads again the textures read from the file.
void reloadTextures(const SavedFile& file, ReloadContext& context);
} // namespace live
