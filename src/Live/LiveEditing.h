#pragma once

#include "ChangeGatherer.h"
#include "FileWatcher.h"
#include "MaterialSelection.h"
#include "Problems.h"
#include "ScriptReload.h"

#include <string>
#include <vector>

class EngineLog;
class Notices;

namespace Ogre
{
class SceneManager;
}

namespace live
{
// What is saved on disk shows at once: the folders of the file-system resource locations and the
// material-selection file are watched while the program runs, and a saved script, shader source,
// texture or selection is loaded again. What fails is said on standard error and in the window.
class LiveEditing
{
public:
    LiveEditing(Ogre::SceneManager& scene, Notices& notices, EngineLog* log);

    // Called once per frame: with nothing changed on disk it reads nothing and allocates nothing.
    void update();

private:
    struct Folder
    {
        std::string path;
        std::vector<std::string> groups;
    };

    void watchLocations();
    void apply(const std::string& path);
    void reload(const std::string& path, const std::string& name);
    void reloadScript(const std::string& name, const std::string& group);
    // Returns the programs that the script defines now.
    std::vector<std::string> reloadOneScript(const std::string& name, const std::string& group);
    void reloadSources(const std::string& name);
    void reloadTextures(const std::string& name);
    void reportPrograms(const std::vector<std::string>& programs, const EngineMessages& messages);
    const Folder* folderOf(const std::string& path) const;

    Ogre::SceneManager& mScene;
    EngineLog* mLog;
    Problems mProblems;
    MaterialSelection mSelection;
    ScriptReload mScripts;
    FileWatcher mWatcher;
    ChangeGatherer mGatherer;
    std::vector<Folder> mFolders;
    std::vector<std::string> mChanged;
    std::vector<std::string> mSettled;
};
} // namespace live
