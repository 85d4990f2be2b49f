#pragma once

#include "Live/ReloadKinds.h"

// What a save of each kind of file does, one file each.
namespace live
{
// Reads the material-selection file again and shows that material.
void reloadSelection(const SavedFile& file, ReloadContext& context);

// Says that the resource locations, read at start only, take effect at the next start.
void noteRestartNeeded(const SavedFile& file, ReloadContext& context);

// Defines the script's materials and programs again in each of its groups, and reads again the scripts
// whose materials run a program it defines.
void reloadScripts(const SavedFile& file, ReloadContext& context);

// Compiles again the programs built from the file or from a source that includes it.
void reloadSources(const SavedFile& file, ReloadContext& context);

// Loads again the textures read from the file.
void reloadTextures(const SavedFile& file, ReloadContext& context);
} // namespace live
