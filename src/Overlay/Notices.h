#pragma once

#include "Overlay/MessageLines.h"

#include <string>
#include <vector>

namespace Ogre
{
class RenderTarget;
class TextAreaOverlayElement;
} // namespace Ogre

namespace OgreBites
{
class TrayManager;
class Label;
} // namespace OgreBites

// Messages in the window, at the top centre in the overlay's own label style, each in a label of its
// own wrapped to the window's width (see MessageLines.h). Each is keyed by what it is about (a file name,
// a material name): a message for a key replaces that key's earlier one, and keeps its place, and a
// message stays until its key is cleared. A message may be made of several problems, the first few of
// which are shown. Messages may be given before the overlay exists; they show once a tray manager is
// attached, which then owns their labels.
// The messages take a quarter of the window's height at most, the first given first: a last line counts
// the files of those left out, and below it a summary line may count what is said on the console only.
// So the overlay holds a few labels however many messages there are. Nothing here runs per frame: a new
// size of the window is an event, and a change lays out only the messages shown.
class Notices
{
public:
    Notices() = default;
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    void show(const std::string& key, const std::string& message);
    void show(const std::string& key, const std::vector<std::string>& problems);
    void clear(const std::string& key);
    // The line below the messages, which no other message hides; empty for none.
    void showSummary(const std::string& line);

    // The message shown for a key, its problems one a line; empty if none.
    std::string message(const std::string& key) const;
    const std::string& summary() const { return mSummary; }
    size_t count() const { return mEntries.size(); }

    // The tray manager that draws the messages in the window, which bounds their width; or null to take
    // them off it (before it is deleted).
    void attach(OgreBites::TrayManager* trays, const Ogre::RenderTarget* window);
    // Lays the messages out again for the window's new size.
    void windowResized();

private:
    struct Entry
    {
        std::string key;
        std::vector<std::string> problems;
        // Its lines as laid out for a width, kept until its problems or the width change.
        std::vector<std::string> lines;
        float laidFor = -1;
    };

    std::vector<Entry>::iterator find(const std::string& key);
    // Shows the messages that fit, each in a label of the tray from the top, taking its labels
    // back from those that no longer show.
    void arrange();
    std::vector<std::vector<std::string>> rows();
    wrapping::Fit fitting();
    void layOut(Entry& entry, float width);
    void setLabel(size_t place, const std::vector<std::string>& lines);
    Ogre::TextAreaOverlayElement& caption(size_t place);
    void removeLabels(size_t from);

    std::vector<Entry> mEntries;
    std::string mSummary;
    OgreBites::TrayManager* mTrays = nullptr;
    const Ogre::RenderTarget* mWindow = nullptr;
    // The labels in the tray, from the top, and the lines that each shows.
    std::vector<OgreBites::Label*> mLabels;
    std::vector<std::vector<std::string>> mShown;
    unsigned long mNextLabel = 0;
};
