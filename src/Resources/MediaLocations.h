#pragma once

#include <OgreArchive.h>
#include <OgreResourceGroupManager.h>

#include <map>
#include <string>
#include <vector>

// One line of resources.cfg: its section (the resource group), archive type and location.
struct MediaLocation
{
    std::string group;
    std::string type;
    std::string path;
};

// The locations of resources.cfg in the order in which they are declared and searched: sections by name,
// types by name, one type in file order, as the engine's reader gives them, except that the locations of
// the programs' own media (`shippedFolders`) come after all the others, so that a user's media win.
std::vector<MediaLocation> readMediaLocations(const std::string& resourcesFile,
                                              const std::vector<std::string>& shippedFolders);

// Where two declared locations hold a file of the same name, the first in the search order serves it
// wherever the engine asks: the engine would look in the group of whoever asks first (a shipped material
// finds the shipped texture), and it parses every script it finds, the passed-over one too. Each such
// name is said once on standard error.
class MediaPrecedence : public Ogre::ResourceGroupListener
{
public:
    // `searchOrder`: the declared archives, first to last (one archive may be listed more than once).
    explicit MediaPrecedence(const std::vector<Ogre::Archive*>& searchOrder);
    ~MediaPrecedence() override;

    MediaPrecedence(const MediaPrecedence&) = delete;
    MediaPrecedence& operator=(const MediaPrecedence&) = delete;

    // The archive that serves `file` when another also holds it; null when the engine's own search
    // finds the only one.
    Ogre::Archive* serving(const std::string& file) const;

    // One line for each file of the same name in several locations: the location used, the ones not.
    std::vector<std::string> report() const;

    void resourceGroupScriptingStarted(const Ogre::String& group, size_t scriptCount) override;
    void scriptParseStarted(const Ogre::String& script, bool& skipThisScript) override;

private:
    // For each file held by several archives, those archives in search order.
    std::map<std::string, std::vector<Ogre::Archive*>> mHolders;
    // The group whose scripts are being parsed, and how often each shadowed script has come up in it.
    std::string mGroup;
    std::map<std::string, size_t> mSeen;
};
