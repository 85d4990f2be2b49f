#include "Overlay/Notices.h"

#include "Log/SafeText.h"

#include <OgreOverlayManager.h>
#include <OgreRenderTarget.h>
#include <OgreTextAreaOverlayElement.h>
#include <OgreTrays.h>

#include <algorithm>

namespace
{
// The label's caption area is its template's child, named after the label.
const char* const CAPTION_SUFFIX = "/LabelCaption";
// The label template's left and right borders, and room to spare beside the text.
const Ogre::Real LABEL_BORDERS = 32;
const Ogre::Real LABEL_MARGIN = LABEL_BORDERS + 16;

// A compiler's report spans lines; a notice is one, drawn by the overlay's text, which takes UTF-8 only
// and would draw a control as a blank: the text is made safe, and a tab shows as a blank.
std::string asOneLine(const std::string& message)
{
    std::string line = safeText(message);
    std::replace(line.begin(), line.end(), '\t', ' ');
    return line;
}
} // namespace

void Notices::show(const std::string& key, const std::string& message)
{
    auto entry = find(key);
    if (entry == mEntries.end())
        entry = mEntries.insert(mEntries.end(), Entry{key, asOneLine(message), nullptr});
    else if (entry->message == asOneLine(message))
        return;
    else
        entry->message = asOneLine(message);
    place(*entry);
}

void Notices::clear(const std::string& key)
{
    auto entry = find(key);
    if (entry == mEntries.end())
        return;
    remove(*entry);
    mEntries.erase(entry);
}

std::string Notices::message(const std::string& key) const
{
    auto entry = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.key == key; });
    return entry == mEntries.end() ? std::string() : entry->message;
}

void Notices::attach(OgreBites::TrayManager* trays, const Ogre::RenderTarget* window)
{
    for (Entry& entry : mEntries)
        remove(entry);
    mTrays = trays;
    mWindow = window;
    for (Entry& entry : mEntries)
        place(entry);
}

std::vector<Notices::Entry>::iterator Notices::find(const std::string& key)
{
    return std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.key == key; });
}

// The label is as wide as its text, and no wider than the window: a longer text is cut to fit.
void Notices::place(Entry& entry)
{
    if (!mTrays)
        return;
    if (!entry.label)
        entry.label =
            mTrays->createLabel(OgreBites::TL_TOP, "Notice" + std::to_string(mNextLabel++), "", 100);
    auto* caption = static_cast<Ogre::TextAreaOverlayElement*>(
        Ogre::OverlayManager::getSingleton().getOverlayElement(entry.label->getName() + CAPTION_SUFFIX));
    const Ogre::DisplayString text = entry.message;
    const Ogre::Real room =
        std::max<Ogre::Real>(mWindow->getWidth() - 2 * mTrays->getWidgetPadding(), LABEL_MARGIN);
    const Ogre::Real width = std::min(OgreBites::Widget::getCaptionWidth(text, caption) + LABEL_MARGIN, room);
    entry.label->getOverlayElement()->setWidth(width);
    // Cut only what does not fit between the borders.
    OgreBites::Widget::fitCaptionToArea(text, caption, width - LABEL_BORDERS);
    mTrays->adjustTrays();
}

void Notices::remove(Entry& entry)
{
    if (mTrays && entry.label)
        mTrays->destroyWidget(entry.label);
    entry.label = nullptr;
}
