#pragma once

#include "ChangeGatherer.h"
#include "ContentHashes.h"
#include "FileWatcher.h"
#include "MaterialSelection.h"
#include "Problems.h"
#include "ReloadKinds.h"
#include "ScriptReload.h"
#include "StartProblems.h"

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
// What is saved on disk shows at once: the folders of the file-system resource locations and the run
// folder's files that a kind of reload concerns are watched while the program runs, and each saved file
// is handed to every kind that concerns it (ReloadKinds). What fails is said on standard error and in
// the window.
class LiveEditing
{
public:
    // `scripts` read the scripts at start, and `start` held what else the engine found wrong then: all of
    // it is said now, once, and kept like any other problem. A save that is not known to be over is
    // applied once its file has been `quiet` that long.
    LiveEditing(Ogre::SceneManager& scene, Notices& notices, EngineLog* log, ScriptReader& scripts,
                StartProblems& start, ChangeGatherer::Clock::duration quiet = ChangeGatherer::DEFAULT_QUIET);

    // Called once per frame: with nothing changed on disk it reads nothing and allocates nothing.
    void update();

    // The material that material.txt selects now.
    const std::string& selectedMaterial() const { return mSelection.selected(); }

    // Whether a save has been seen that is not applied yet.
    bool settling() const { return !mGatherer.empty(); }
    // What the engine holds for the scene's media and what is known to be wrong (EngineSnapshot).
    std::string snapshot();

private:
    struct Folder
    {
        std::string path;
        std::vector<std::string> groups;
    };

    void watchLocations();
    void watchRunFolder();
    void apply(const std::string& path);
    SavedFile savedFile(const std::string& path) const;
    const Folder* folderOf(const std::string& folder) const;

    Problems mProblems;
    MaterialSelection mSelection;
    ScriptReload mScripts;
    ReloadContext mContext;
    FileWatcher mWatcher;
    ChangeGatherer mGatherer;
    ContentHashes mContents;
    std::vector<Folder> mFolders;
    std::vector<FileWatcher::Change> mChanged;
    std::vector<std::string> mSettled;
};
} // namespace live
