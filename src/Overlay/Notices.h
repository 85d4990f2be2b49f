#pragma once

#include <string>
#include <vector>

namespace Ogre
{
class RenderTarget;
}

namespace OgreBites
{
class TrayManager;
class Label;
} // namespace OgreBites

// Messages in the window, at the top centre in the overlay's own label style, each in a label of its
// own wrapped to the window's width (see MessageLines.h). Each is keyed by what it is about (a file name,
// a material name): a message for a key replaces that key's earlier one, and a message stays until its
// key is cleared. A message may be made of several problems, the first few of which are shown. Messages
// may be given before the overlay exists; they show once a tray manager is attached, which then owns
// their labels. Nothing here runs per frame: a new size of the window is an event.
class Notices
{
public:
    Notices() = default;
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    void show(const std::string& key, const std::string& message);
    void show(const std::string& key, const std::vector<std::string>& problems);
    void clear(const std::string& key);

    // The message shown for a key, its problems one a line; empty if none.
    std::string message(const std::string& key) const;
    size_t count() const { return mEntries.size(); }

    // The tray manager that draws the messages in the window, which bounds their width; or null to take
    // them off it (before it is deleted).
    void attach(OgreBites::TrayManager* trays, const Ogre::RenderTarget* window);
    // Lays the messages out again for the window's new width.
    void windowResized();

private:
    struct Entry
    {
        std::string key;
        std::vector<std::string> problems;
        OgreBites::Label* label;
    };

    std::vector<Entry>::iterator find(const std::string& key);
    void place(Entry& entry);
    void remove(Entry& entry);

    std::vector<Entry> mEntries;
    OgreBites::TrayManager* mTrays = nullptr;
    const Ogre::RenderTarget* mWindow = nullptr;
    unsigned long mNextLabel = 0;
};
