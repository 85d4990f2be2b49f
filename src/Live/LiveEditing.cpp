#include "LiveEditing.h"

#include "EngineSnapshot.h"
#include "Kinds/Actions.h"
#include "FreedMemory.h"

#include "Files/SmallFile.h"
#include "Log/SafeText.h"

#include <OgreArchive.h>
#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

// The kernel's limits of file notification are per user and often low; a user can raise them.
const std::pair<int, const char*> WATCH_LIMITS[] = {
    {ENOSPC, "the limit of watched folders per user: raise it with sysctl fs.inotify.max_user_watches"},
    {EMFILE, "or the limit of notification instances per user: raise it with sysctl "
             "fs.inotify.max_user_instances"},
};

std::string whyNotWatched(int error)
{
    std::string why = std::strerror(error);
    for (const auto& [limit, hint] : WATCH_LIMITS)
        if (error == limit)
            why += std::string(" (") + hint + ")";
    return why;
}
} // namespace

LiveEditing::LiveEditing(Ogre::SceneManager& scene, Notices& notices, EngineLog* log, ScriptReader& scripts,
                         StartProblems& start, ChangeGatherer::Clock::duration quiet)
    : mProblems(notices), mSelection(SELECTION_FILE),
      mScripts(scripts), mContext{scene, log, mProblems, mScripts, mSelection, {}}, mGatherer(quiet)
{
    // The engine reads a group's scripts in the order of its files: one read before the script that
    // defines its programs is read again, as a save of it would, so that the start does not depend on it.
    std::vector<std::string> readAgain;
    for (const ScriptFile& script : reloadScriptSet(scripts.index().scriptsWaitingForPrograms(), mContext))
        readAgain.push_back(scriptCause(script));
    for (const auto& found : scripts.takeStartProblems())
    {
        if (std::find(readAgain.begin(), readAgain.end(), found.first) == readAgain.end())
            mProblems.report(found.first, found.second);
    }
    start.handOver(mContext);
    watchLocations();
    watchRunFolder();
    mSelection.start(scene, mProblems);
    mapLargeBlocksApart();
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
            {
                known->groups.push_back(group);
                continue;
            }
            // Known before it is watched: a file written in between then counts as changed.
            mContents.noteFolder(path);
            if (mWatcher.watch(path))
                mFolders.push_back({path, {group}});
            else
            {
                const int error = errno;
                std::cerr << "Cannot watch " << safeText(path) << ": " << whyNotWatched(error)
                          << "; its files reload only at the next start" << std::endl;
            }
        }
    }
}

// Only the run folder's files that a kind concerns: the others (the log, written all the time) cost
// nothing.
void LiveEditing::watchRunFolder()
{
    for (const ReloadKind& kind : reloadKinds())
    {
        if (!kind.runFile)
            continue;
        mContents.note(std::string(WORKING_FOLDER) + "/" + kind.runFile);
        if (!mWatcher.watch(WORKING_FOLDER, kind.runFile))
        {
            const int error = errno;
            std::cerr << "Cannot watch the working folder: " << whyNotWatched(error) << "; " << kind.runFile
                      << " is read only at start" << std::endl;
        }
    }
}

void LiveEditing::update()
{
    mChanged.clear();
    if (mWatcher.poll(mChanged))
        Ogre::LogManager::getSingleton().logMessage(
            "Live editing: the queue of file events overflowed; every watched file is checked");
    if (mChanged.empty() && mGatherer.empty())
        return;
    const auto now = ChangeGatherer::Clock::now();
    for (const FileWatcher::Change& change : mChanged)
        mGatherer.add(change, now);
    mSettled.clear();
    mGatherer.takeSettled(now, mSettled);
    for (const std::string& path : mSettled)
        apply(path);
    if (!mSettled.empty())
        returnFreedMemory();
}

// A file that is gone (deleted, or renamed away) changes nothing: what it defined stays until it is
// saved again, as an editor that deletes and writes anew will do in a moment. A file saved as it was
// reloads only for the kinds whose meaning may have changed meanwhile.
void LiveEditing::apply(const std::string& path)
{
    std::error_code unknown;
    if (!std::filesystem::exists(path, unknown))
        return;
    const SavedFile file = savedFile(path);
    const std::string cause = "saving " + path;
    // The engine would wait for ever to read a FIFO, or read a device without end. The run folder's own
    // files are read by the framework, which says so in its own words.
    const std::string special = file.groups.empty() ? std::string() : specialKindOf(path);
    if (!special.empty())
    {
        mProblems.report(cause, {{file.name, 0, special + ", not a file: ignored"}});
        return;
    }
    const bool changed = mContents.changed(path);
    // What a user saves must never end the session: whatever the engine throws is said like any failure.
    try
    {
        for (const ReloadKind& kind : reloadKinds())
        {
            if (concerns(kind, file) && (changed || kind.evenIfUnchanged))
                kind.reload(file, mContext);
        }
        mProblems.report(cause, {});
    }
    catch (const Ogre::Exception& e)
    {
        mProblems.report(cause, {{file.name, 0, e.getDescription()}});
    }
    // The engine's own code throws the standard library's exceptions too (a text cut short, say).
    catch (const std::exception& e)
    {
        mProblems.report(cause, {{file.name, 0, e.what()}});
    }
}

std::string LiveEditing::snapshot()
{
    return engineSnapshot(mContext.scene, mProblems.known(), mScripts.index());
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
