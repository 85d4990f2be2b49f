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

// Messages in the window, one line each, at the top centre in the overlay's own label style. Each is
// keyed by what it is about (a file name, a material name): a message for a key replaces that key's
// earlier one, and a message stays until its key is cleared. Messages may be given before the overlay
// exists; they show once a tray manager is attached, which then owns their labels. Nothing here runs
// per frame.
class Notices
{
public:
    Notices() = default;
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    void show(const std::string& key, const std::string& message);
    void clear(const std::string& key);

    // The message shown for a key, empty if none.
    std::string message(const std::string& key) const;
    size_t count() const { return mEntries.size(); }

    // The tray manager that draws the messages in the window, which bounds their width; or null to take
    // them off it (before it is deleted).
    void attach(OgreBites::TrayManager* trays, const Ogre::RenderTarget* window);

private:
    struct Entry
    {
        std::string key;
        std::string message;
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
