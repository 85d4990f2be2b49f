/*
 * Reads the list of media locations, puts the users' before the shipped ones, and settles which
 * archive serves a file name that several hold. MediaPrecedence indexes the archives once, when
 * constructed, and answers from that index afterwards. As a listener it also makes the engine skip
 * the scripts of the archives passed over. The index holds plain pointers, so the archives must
 * outlive its use.
 */
#include "Resources/MediaLocations.h"

#include "Files/SmallFile.h"
#include "Log/SafeText.h"

#include <OgreConfigFile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace
{
// A folder as one path, however it is written: through links, with "." or "..", with a final "/".
fs::path folder(const std::string& path)
{
    std::error_code ignored;
    fs::path canonical = fs::weakly_canonical(path, ignored).lexically_normal();
    // A final slash leaves an empty file name, which parent_path drops: "/media/" becomes
    // "/media".
    return canonical.has_filename() ? canonical : canonical.parent_path();
}

bool sameFolder(const std::string& a, const std::string& b)
{
    return folder(a) == folder(b);
}

std::string joined(std::vector<Ogre::Archive*>::const_iterator from,
                   std::vector<Ogre::Archive*>::const_iterator to)
{
    std::string names;
    for (auto it = from; it != to; ++it)
        names += (names.empty() ? "" : ", ") + (*it)->getName();
    return names;
}

// The file's whole lines, up to a size that no list of locations needs.
std::string locationsText(const std::string& resourcesFile)
{
    const SmallFile file = readSmallFile(resourcesFile, SMALL_FILE_LIMIT, FilePart::Start);
    if (file.status == SmallFile::Status::NotAFile)
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, notAFile(resourcesFile, file), "readMediaLocations");
    if (file.status == SmallFile::Status::Unopened)
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND,
                    "cannot open " + resourcesFile + ": " + std::strerror(file.error), "readMediaLocations");
    if (!file.cut)
        return file.bytes;
    std::cerr << safeText(resourcesFile) << " is longer than 64 KiB: only its first 64 KiB are read"
              << std::endl;
    // The cut may fall inside a line, so the text ends at its last line break: "a=1\nb=" keeps
    // "a=1\n". With no line break, npos + 1 wraps to 0 and nothing is kept.
    return file.bytes.substr(0, file.bytes.rfind('\n') + 1);
}
} // namespace

std::vector<MediaLocation> readMediaLocations(const std::string& resourcesFile,
                                              const std::vector<std::string>& shippedFolders)
{
    std::string text = locationsText(resourcesFile);
    Ogre::ConfigFile cf;
    // The stream reads the memory of text without copying it, so text must stay alive and
    // unchanged until the load is done.
    cf.load(std::make_shared<Ogre::MemoryDataStream>(resourcesFile, text.data(), text.size()), "\t:=", true);
    std::vector<MediaLocation> locations;
    for (const auto& section : cf.getSettingsBySection())
        for (const auto& setting : section.second)
            locations.push_back({section.first, setting.first, setting.second});

    const auto theirs = [&](const MediaLocation& location)
    {
        return std::none_of(shippedFolders.begin(), shippedFolders.end(),
                            [&](const std::string& shipped) { return sameFolder(location.path, shipped); });
    };
    // Stable, so that each half keeps its declared order: shipped S1, user U1, shipped S2, user U2
    // become U1, U2, S1, S2.
    std::stable_partition(locations.begin(), locations.end(), theirs);
    return locations;
}

MediaPrecedence::MediaPrecedence(const std::vector<Ogre::Archive*>& searchOrder)
{
    std::vector<Ogre::Archive*> archives;
    // An archive listed twice counts once, at its first place; otherwise it would seem to clash
    // with itself over each of its files.
    for (Ogre::Archive* archive : searchOrder)
        if (std::find(archives.begin(), archives.end(), archive) == archives.end())
            archives.push_back(archive);
    for (Ogre::Archive* archive : archives)
    {
        // Lists files at the archive's top level only, without folders. Archives are visited in
        // search order, so the front of each list is the one that serves.
        const Ogre::StringVectorPtr files = archive->list(false, false);
        for (const std::string& file : *files)
            mHolders[file].push_back(archive);
    }
    // Names with a single holder are dropped, which leaves them to the engine's own search. Every
    // list that remains has at least two archives, as report() relies on. erase returns the next
    // iterator, so the loop advances only when it keeps an entry.
    for (auto it = mHolders.begin(); it != mHolders.end();)
        it = it->second.size() < 2 ? mHolders.erase(it) : std::next(it);
    Ogre::ResourceGroupManager::getSingleton().addResourceGroupListener(this);
}

MediaPrecedence::~MediaPrecedence()
{
    // The engine's manager may already be gone, and then there is nothing to leave.
    if (Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr())
        groups->removeResourceGroupListener(this);
}

Ogre::Archive* MediaPrecedence::serving(const std::string& file) const
{
    const auto holders = mHolders.find(file);
    return holders == mHolders.end() ? nullptr : holders->second.front();
}

std::vector<std::string> MediaPrecedence::report() const
{
    std::vector<std::string> lines;
    for (const auto& [file, holders] : mHolders)
        lines.push_back("\"" + file + "\" is in more than one resource location: using " +
                        holders.front()->getName() + ", not " + joined(holders.begin() + 1, holders.end()));
    return lines;
}

void MediaPrecedence::resourceGroupScriptingStarted(const Ogre::String& group, size_t)
{
    // Counting starts afresh for each group, because the n-th copy is looked up among this group's
    // locations alone.
    mGroup = group;
    mSeen.clear();
}

// The engine parses a group's scripts location by location, so the n-th time a script's name comes up
// in a group, it is the copy of the n-th of the group's locations that hold one.
void MediaPrecedence::scriptParseStarted(const Ogre::String& script, bool& skipThisScript)
{
    const auto holders = mHolders.find(script);
    if (holders == mHolders.end())
        return;
    // With locations A, B and C, where A and C hold the script, the second call starts with copy
    // at 1: A lowers it to 0, B is passed without counting, and C is the match.
    size_t copy = mSeen[script]++;
    for (const auto& location : Ogre::ResourceGroupManager::getSingleton().getResourceLocationList(mGroup))
    {
        if (!location.archive->exists(script))
            continue;
        if (copy-- == 0)
        {
            // The serving archive may belong to another group; then every copy in this group is
            // skipped.
            skipThisScript = location.archive != holders->second.front();
            return;
        }
    }
}
