#include "LiveEditing.h"

#include <OgreArchive.h>
#include <OgreResourceGroupManager.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace live
{
namespace
{
const char* const WORKING_FOLDER = ".";

std::string nameOf(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

std::string folderPart(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}
} // namespace

LiveEditing::LiveEditing(Ogre::SceneManager& scene, Notices& notices, EngineLog* log, StartProblems& start)
    : mProblems(notices), mSelection(SELECTION_FILE), mContext{scene, log, mProblems, mScripts, mSelection}
{
    start.handOver(mContext);
    watchLocations();
    watchRunFolder();
    mSelection.start(scene, mProblems);
}

void LiveEditing::watchLocations()
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const std::string& group : groups.getResourceGroups())
    {
        for (const auto& location : groups.getResourceLocationList(group))
        {
            if (location.archive->getType() != "FileSystem")
                continue;
            const std::string& path = location.archive->getName();
            auto known = std::find_if(mFolders.begin(), mFolders.end(),
                                      [&](const Folder& f) { return f.path == path; });
            if (known != mFolders.end())
                known->groups.push_back(group);
            else if (mWatcher.watch(path))
                mFolders.push_back({path, {group}});
            else
                std::cerr << "Cannot watch " << path << ": its files reload only at the next start"
                          << std::endl;
        }
    }
}

// Only the run folder's files that a kind concerns: the others (the log, written all the time) cost
// nothing.
void LiveEditing::watchRunFolder()
{
    for (const ReloadKind& kind : reloadKinds())
    {
        if (kind.runFile && !mWatcher.watch(WORKING_FOLDER, kind.runFile))
            std::cerr << "Cannot watch the working folder: " << kind.runFile << " is read only at start"
                      << std::endl;
    }
}

void LiveEditing::update()
{
    mChanged.clear();
    mWatcher.poll(mChanged);
    if (mChanged.empty() && mGatherer.empty())
        return;
    const auto now = ChangeGatherer::Clock::now();
    for (const std::string& path : mChanged)
        mGatherer.add(path, now);
    mSettled.clear();
    mGatherer.takeSettled(now, mSettled);
    for (const std::string& path : mSettled)
        apply(path);
}

// A file that is gone (deleted, or renamed away) changes nothing: what it defined stays until it is
// saved again, as an editor that deletes and writes anew will do in a moment.
void LiveEditing::apply(const std::string& path)
{
    std::error_code unknown;
    if (!std::filesystem::exists(path, unknown))
        return;
    const SavedFile file = savedFile(path);
    // What a user saves must never end the session: whatever the engine throws is said like any failure.
    const std::string cause = "saving " + path;
    try
    {
        for (const ReloadKind& kind : reloadKinds())
        {
            if (concerns(kind, file))
                kind.reload(file, mContext);
        }
        mProblems.report(cause, {});
    }
    catch (const Ogre::Exception& e)
    {
        mProblems.report(cause, {{file.name, 0, e.getDescription()}});
    }
}

SavedFile LiveEditing::savedFile(const std::string& path) const
{
    const std::string folder = folderPart(path);
    const Folder* resources = folderOf(folder);
    return {nameOf(path), folder == WORKING_FOLDER,
            resources ? resources->groups : std::vector<std::string>()};
}

const LiveEditing::Folder* LiveEditing::folderOf(const std::string& folder) const
{
    for (const Folder& f : mFolders)
    {
        if (f.path == folder)
            return &f;
    }
    return nullptr;
}
} // namespace live
