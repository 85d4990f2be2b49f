#include "LiveEditing.h"

#include "Dependents.h"
#include "Log/SafeText.h"

#include <OgreArchive.h>
#include <OgreGpuProgramManager.h>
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
const char* const SELECTION_FILE = "material.txt";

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

// The compiler's own words, without the engine's preamble: "0:3(12): syntax error, unexpected ')'".
std::string compilerWords(const std::string& line, const std::string& source)
{
    std::string words = line;
    const std::string quoted = "'" + source + "'";
    const size_t at = words.find(quoted);
    if (at != std::string::npos)
        words = words.substr(at + quoted.size());
    const size_t error = words.find("error: ");
    if (error != std::string::npos)
        words.erase(error, 7);
    const size_t start = words.find_first_not_of(" :");
    return start == std::string::npos ? std::string("does not compile") : words.substr(start);
}
} // namespace

LiveEditing::LiveEditing(Ogre::SceneManager& scene, Notices& notices, EngineLog* log)
    : mScene(scene), mLog(log), mProblems(notices), mSelection(SELECTION_FILE)
{
    watchLocations();
    mSelection.start(scene);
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
            {
                const int error = errno;
                std::cerr << "Cannot watch " << safeText(path) << ": " << whyNotWatched(error)
                          << "; its files reload only at the next start" << std::endl;
            }
        }
    }
    if (!mWatcher.watch(WORKING_FOLDER, SELECTION_FILE))
    {
        const int error = errno;
        std::cerr << "Cannot watch the working folder: " << whyNotWatched(error) << "; " << SELECTION_FILE
                  << " is read only at start" << std::endl;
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
    const std::string name = nameOf(path);
    // What a user saves must never end the session: whatever the engine throws is said like any failure.
    try
    {
        reload(path, name);
    }
    catch (const Ogre::Exception& e)
    {
        mProblems.failed(name, e.getDescription());
    }
}

void LiveEditing::reload(const std::string& path, const std::string& name)
{
    if (folderPart(path) == WORKING_FOLDER && name == SELECTION_FILE)
        mSelection.reload(mProblems);
    const Folder* folder = folderOf(path);
    if (!folder)
        return;
    if (isScript(name))
    {
        for (const std::string& group : folder->groups)
            reloadScript(name, group);
    }
    reloadSources(name);
    reloadTextures(name);
}

// The materials of other scripts copied the default parameters of a program when they were read: the
// scripts whose materials run a program defined again are read again too, each once.
void LiveEditing::reloadScript(const std::string& name, const std::string& group)
{
    using Script = std::pair<std::string, std::string>;
    std::vector<Script> toRead{{name, group}};
    std::vector<Script> read;
    while (!toRead.empty())
    {
        const Script script = toRead.back();
        toRead.pop_back();
        if (std::find(read.begin(), read.end(), script) != read.end())
            continue;
        read.push_back(script);
        for (const Ogre::MaterialPtr& material :
             materialsRunning(reloadOneScript(script.first, script.second)))
        {
            if (!material->getOrigin().empty())
                toRead.push_back({material->getOrigin(), material->getGroup()});
        }
    }
}

std::vector<std::string> LiveEditing::reloadOneScript(const std::string& name, const std::string& group)
{
    EngineMessages messages(mLog);
    const ScriptReload::Result result = mScripts.reload(name, group, mScene);
    if (!result.errors.empty())
    {
        for (const std::string& error : result.errors)
            mProblems.failed(name, error);
    }
    else
    {
        mProblems.succeeded(name, "defined again in group " + group);
    }
    reportPrograms(result.programs, messages);
    return result.programs;
}

void LiveEditing::reloadSources(const std::string& name)
{
    const std::vector<Ogre::GpuProgramPtr> programs = programsFrom(name);
    if (programs.empty())
        return;
    EngineMessages messages(mLog);
    std::vector<std::string> names;
    for (const Ogre::GpuProgramPtr& program : programs)
    {
        // The program keeps the text it read last, even after a failed compile; naming its file again
        // makes it read the file anew.
        program->unload();
        program->setSourceFile(program->getSourceFile());
        program->load();
        names.push_back(program->getName());
    }
    for (const Ogre::MaterialPtr& material : materialsRunning(names))
    {
        rebuild(*material);
    }
    reportPrograms(names, messages);
}

// A program is said to fail under its source file's name, in the compiler's words.
void LiveEditing::reportPrograms(const std::vector<std::string>& programs, const EngineMessages& messages)
{
    for (const std::string& name : programs)
    {
        Ogre::GpuProgramPtr program = Ogre::GpuProgramManager::getSingleton().getByName(name);
        if (!program)
            continue;
        const std::string& source = program->getSourceFile();
        if (program->hasCompileError())
            mProblems.failed(source, compilerWords(messages.firstWith("'" + name + "'"), source));
        else if (program->isLoaded())
            mProblems.succeeded(source, "program " + name + " compiled");
    }
}

void LiveEditing::reloadTextures(const std::string& name)
{
    for (const Ogre::TexturePtr& texture : texturesFrom(name))
    {
        EngineMessages messages(mLog);
        try
        {
            if (texture->isLoaded())
                texture->reload();
            else
                texture->load();
        }
        catch (const Ogre::Exception& e)
        {
            mProblems.failed(name, e.getDescription());
            continue;
        }
        if (!texture->isLoaded())
        {
            mProblems.failed(name, messages.lines().empty() ? "cannot be loaded" : messages.lines().front());
            continue;
        }
        retryUnitsShowing(name);
        mProblems.succeeded(name, "texture loaded");
    }
}

const LiveEditing::Folder* LiveEditing::folderOf(const std::string& path) const
{
    const std::string folder = folderPart(path);
    for (const Folder& f : mFolders)
    {
        if (f.path == folder)
            return &f;
    }
    return nullptr;
}
} // namespace live
