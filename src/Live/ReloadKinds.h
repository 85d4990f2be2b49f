#pragma once

#include <string>
#include <vector>

class EngineLog;

namespace Ogre
{
class SceneManager;
}

namespace live
{
class MaterialSelection;
class Problems;
class ScriptReload;

// The run folder's file that names the material to show, and the one that lists the resource locations.
constexpr const char* SELECTION_FILE = "material.txt";
constexpr const char* RESOURCES_FILE = "resources.cfg";

// What a reload works on: the scene it changes, where it says what failed, the engine's log (whose
// lines it takes for its own words) and the parts of live editing that keep state between saves.
struct ReloadContext
{
    Ogre::SceneManager& scene;
    EngineLog* log;
    Problems& problems;
    ScriptReload& scripts;
    MaterialSelection& selection;
    // The sources saved whose programs were not built again because that would break what works now:
    // they are tried again once a save of another source is built.
    std::vector<std::string> heldBack;
};

// A file saved, as the watch found it.
struct SavedFile
{
    // Its name in its folder: the name that scripts and the engine's resources know it by.
    std::string name;
    bool inRunFolder;
    // The resource groups that list its folder as a location; empty outside them.
    std::vector<std::string> groups;
};

// A kind of file that live editing loads again: which saved files it concerns and what a save does.
struct ReloadKind
{
    // The one file of the run folder that it concerns, by name; null for a kind of the resource folders'
    // files, which `concerns` picks by name.
    const char* runFile;
    bool (*concerns)(const std::string& name);
    void (*reload)(const SavedFile& file, ReloadContext& context);
    // Whether a save that leaves the file as it was reloads it too: what it means may have changed.
    bool evenIfUnchanged = false;
};

// Every kind, in the order in which they reload one file.
const std::vector<ReloadKind>& reloadKinds();

bool concerns(const ReloadKind& kind, const SavedFile& file);

// A material script or a program script: the engine defines materials and programs from it.
bool isScript(const std::string& file);
} // namespace live
