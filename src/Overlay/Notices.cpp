#include "Overlay/Notices.h"

#include "Log/SafeText.h"
#include "Overlay/MessageLines.h"

#include <OgreFont.h>
#include <OgreOverlayManager.h>
#include <OgreRenderTarget.h>
#include <OgreRoot.h>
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
// The label template's height, with one line of caption.
const Ogre::Real LABEL_HEIGHT = 32;

// A compiler's report spans lines; a notice is one, drawn by the overlay's text, which takes UTF-8 only
// and would draw a control as a blank: the text is made safe, and a tab shows as a blank.
std::string asOneLine(const std::string& message)
{
    std::string line = safeText(message);
    std::replace(line.begin(), line.end(), '\t', ' ');
    return line;
}

// A font that names no characters of its own is given printable ASCII when it is loaded, as the trays'
// fonts are.
const Ogre::Font::CodePointRangeList UNNAMED_FONT_RANGE{{33, 126}};

bool hasGlyph(const Ogre::Font& font, char32_t point)
{
    const Ogre::Font::CodePointRangeList& named = font.getCodePointRangeList();
    for (const Ogre::Font::CodePointRange& range : named.empty() ? UNNAMED_FONT_RANGE : named)
    {
        if (point >= range.first && point <= range.second)
            return true;
    }
    return false;
}

// The trays' font has glyphs for a few characters only (printable ASCII): any other would draw as
// nothing, and be measured as wide as the font is high. It shows as "?", as a terminal shows a byte it
// cannot draw.
std::string drawable(const std::string& text, const Ogre::Font& font)
{
    std::string shown;
    for (size_t at = 0; at < text.size();)
    {
        const Utf8Character c = utf8CharacterAt(text, at);
        if (c.valid && (c.code == ' ' || hasGlyph(font, c.code)))
            shown.append(text, at, c.length);
        else
            shown += '?';
        at += c.length;
    }
    return shown;
}

std::string textOfLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "" : "\n") + lines[i];
    return text;
}

// Glyph widths are known once the font is loaded, which the overlay would do at its first frame, after
// the messages of a start are placed. Fonts are made by the render system: an engine without one (a
// headless test) measures every glyph as wide as it is high.
void loadFont(const Ogre::TextAreaOverlayElement& caption)
{
    if (Ogre::Root::getSingleton().getRenderSystem())
        caption.getFont()->load();
}

// The label of the messages left out.
std::string leftOut(size_t count)
{
    return std::string(wrapping::ELLIPSIS) + " and " + std::to_string(count) + " more " +
           (count == 1 ? "file" : "files") + " with problems";
}
} // namespace

void Notices::show(const std::string& key, const std::string& message)
{
    show(key, std::vector<std::string>{message});
}

void Notices::show(const std::string& key, const std::vector<std::string>& problems)
{
    std::vector<std::string> cleaned;
    for (const std::string& problem : problems)
        cleaned.push_back(asOneLine(problem));
    auto entry = find(key);
    if (entry == mEntries.end())
        entry = mEntries.insert(mEntries.end(), Entry{key, cleaned, {}, -1});
    else if (entry->problems == cleaned)
        return;
    else
    {
        entry->problems = cleaned;
        entry->laidFor = -1;
    }
    arrange();
}

void Notices::clear(const std::string& key)
{
    auto entry = find(key);
    if (entry == mEntries.end())
        return;
    mEntries.erase(entry);
    arrange();
}

void Notices::showSummary(const std::string& line)
{
    const std::string cleaned = asOneLine(line);
    if (cleaned == mSummary)
        return;
    mSummary = cleaned;
    arrange();
}

std::string Notices::message(const std::string& key) const
{
    auto entry = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.key == key; });
    return entry == mEntries.end() ? std::string() : textOfLines(entry->problems);
}

void Notices::attach(OgreBites::TrayManager* trays, const Ogre::RenderTarget* window)
{
    removeLabels(0);
    mTrays = trays;
    mWindow = window;
    windowResized();
}

void Notices::windowResized()
{
    for (Entry& entry : mEntries)
        entry.laidFor = -1;
    arrange();
}

std::vector<Notices::Entry>::iterator Notices::find(const std::string& key)
{
    return std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.key == key; });
}

void Notices::arrange()
{
    if (!mTrays)
        return;
    const std::vector<std::vector<std::string>> shown = rows();
    for (size_t place = 0; place < shown.size(); ++place)
        setLabel(place, shown[place]);
    removeLabels(shown.size());
    mTrays->adjustTrays();
}

// The messages that fit, the count of the others, and the summary, one label each.
std::vector<std::vector<std::string>> Notices::rows()
{
    std::vector<std::vector<std::string>> rows;
    if (mEntries.empty() && mSummary.empty())
        return rows;
    // The first label's caption measures the text.
    if (mLabels.empty())
        setLabel(0, {});
    const wrapping::Fit fit = fitting();
    for (size_t place = 0; place < fit.messages; ++place)
        rows.push_back(mEntries[place].lines);
    if (!rows.empty())
        rows[0].resize(fit.firstLines);
    if (fit.messages < mEntries.size())
        rows.push_back({leftOut(mEntries.size() - fit.messages)});
    if (!mSummary.empty())
        rows.push_back({mSummary});
    return rows;
}

// Lays out the messages that may fit, from the first, in a quarter of the window's height.
wrapping::Fit Notices::fitting()
{
    Ogre::TextAreaOverlayElement& text = caption(0);
    loadFont(text);
    const Ogre::Real charHeight = text.getCharHeight();
    const auto height = [charHeight](size_t lines)
    { return float(LABEL_HEIGHT + (std::max<size_t>(lines, 1) - 1) * charHeight); };
    const float gap = float(mTrays->getWidgetSpacing());
    // The tray's distance from the window's top, and its own padding above and below its labels.
    float room =
        float(mWindow->getHeight()) / 4 - float(mTrays->getTrayPadding() + 2 * mTrays->getWidgetPadding());
    if (!mSummary.empty() && !mEntries.empty())
        room -= gap + height(1);
    const float width =
        float(std::max<Ogre::Real>(mWindow->getWidth() - 2 * mTrays->getWidgetPadding(), LABEL_MARGIN) -
              LABEL_MARGIN);
    const auto lines = [&](size_t place)
    {
        layOut(mEntries[place], width);
        return mEntries[place].lines.size();
    };
    return wrapping::fitting(mEntries.size(), lines, room, gap, height, wrapping::MAX_LINES);
}

void Notices::layOut(Entry& entry, float width)
{
    if (entry.laidFor == width)
        return;
    Ogre::TextAreaOverlayElement& text = caption(0);
    const auto measure = [&text](const std::string& line)
    { return OgreBites::Widget::getCaptionWidth(Ogre::UTFString(line), &text); };
    std::vector<std::string> problems;
    for (const std::string& problem : entry.problems)
        problems.push_back(drawable(problem, *text.getFont()));
    entry.lines = wrapping::problemLines(problems, width, measure);
    entry.laidFor = width;
}

// The label is as wide as its widest line, and no wider than the window; as tall as its lines.
void Notices::setLabel(size_t place, const std::vector<std::string>& lines)
{
    if (place == mLabels.size())
    {
        mLabels.push_back(
            mTrays->createLabel(OgreBites::TL_TOP, "Notice" + std::to_string(mNextLabel++), "", 100));
        mShown.emplace_back();
    }
    else if (mShown[place] == lines)
        return;
    mShown[place] = lines;
    Ogre::TextAreaOverlayElement& text = caption(place);
    Ogre::Real widest = 0;
    for (const std::string& line : lines)
        widest =
            std::max<Ogre::Real>(widest, OgreBites::Widget::getCaptionWidth(Ogre::UTFString(line), &text));
    mLabels[place]->setCaption(Ogre::UTFString(textOfLines(lines)));
    Ogre::OverlayElement* element = mLabels[place]->getOverlayElement();
    element->setWidth(widest + LABEL_MARGIN);
    element->setHeight(LABEL_HEIGHT + (std::max<size_t>(lines.size(), 1) - 1) * text.getCharHeight());
}

Ogre::TextAreaOverlayElement& Notices::caption(size_t place)
{
    return *static_cast<Ogre::TextAreaOverlayElement*>(
        Ogre::OverlayManager::getSingleton().getOverlayElement(mLabels[place]->getName() + CAPTION_SUFFIX));
}

void Notices::removeLabels(size_t from)
{
    while (mLabels.size() > from)
    {
        if (mTrays)
            mTrays->destroyWidget(mLabels.back());
        mLabels.pop_back();
        mShown.pop_back();
    }
}
