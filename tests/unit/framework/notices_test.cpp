/*
 * Checks a list of on-screen messages kept under keys, first by itself and then through the labels
 * it makes in the top tray of a real tray manager. A message is stored with or without an overlay;
 * attaching makes the labels, and later calls to show or clear change them at once. The label
 * tests read captions and sizes back from the overlay elements, so they see the wrapped and cut
 * text, while `message` gives the text as stored. The tests set the fake window's size and must
 * report a new one to the list themselves.
 */
#include "FakeWindow.h"
#include "HeadlessEngine.h"
#include "Overlay/Notices.h"

#include <OgreOverlaySystem.h>
#include <OgreTextureManager.h>
#include <OgreTrays.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

namespace
{
TEST(NoticeList, OneMessagePerKeyUntilThatKeyIsCleared)
{
    Notices notices;
    notices.show("Shiny.frag", "0:3(12): syntax error");
    notices.show("material.txt", "no material named \"Demo/ToonRimm\"");
    notices.show("Shiny.frag", "0:4(1): syntax error");
    EXPECT_EQ(notices.count(), 2u);
    EXPECT_EQ(notices.message("Shiny.frag"), "0:4(1): syntax error");

    notices.clear("Shiny.frag");
    // A key without a message may be cleared, and the count stays as it was.
    notices.clear("never shown");
    EXPECT_EQ(notices.count(), 1u);
    EXPECT_EQ(notices.message("Shiny.frag"), "");
    EXPECT_EQ(notices.message("material.txt"), "no material named \"Demo/ToonRimm\"");
}

TEST(NoticeList, AMessageIsOneLineWithItsControlsWrittenOut)
{
    Notices notices;
    // A tab becomes a blank; the other control bytes are written out, the line end at the close
    // included, so BEL shows as \x07.
    notices.show("Shiny.frag", "0:3(12): error\r\n0:4(1): error\tmore\x1b[2J\a\n");
    EXPECT_EQ(notices.message("Shiny.frag"), "0:3(12): error\\r\\n0:4(1): error more\\x1b[2J\\x07\\n");
}

// The overlay as the programs build it, on a window of the test's own.
class NoticeLabels : public ::testing::Test
{
protected:
    NoticeLabels()
    {
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(TRAYS_MEDIA, "Zip");
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
        // The tray manager is built on the window, so the size is set first.
        window.place(640, 480, 0, 0);
        trays = std::make_unique<OgreBites::TrayManager>("Trays", &window);
    }
    ~NoticeLabels() override { trays.reset(); }

    Ogre::OverlayElement* label(size_t place)
    {
        return trays->getWidgets(OgreBites::TL_TOP).at(place)->getOverlayElement();
    }
    std::string caption(size_t place)
    {
        // The text sits in the first child of the label's container, so a label without children
        // cannot be read this way.
        return static_cast<Ogre::OverlayContainer*>(label(place))
            ->getChildren()
            .begin()
            ->second->getCaption()
            .asUTF8();
    }
    // Counts the line for the files left out and the summary too, not only messages.
    size_t shown() { return trays->getWidgets(OgreBites::TL_TOP).size(); }
    std::vector<std::string> captionLines(size_t place)
    {
        std::vector<std::string> lines;
        std::istringstream text(caption(place));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    // The order counts: members are built from top to bottom, and the texture manager below
    // registers with the resource group manager, which has to exist by then.
    media::HeadlessEngine engine{""};
    Ogre::DefaultTextureManager textures;
    Ogre::OverlaySystem overlays;
    FakeWindow window;
    std::unique_ptr<OgreBites::TrayManager> trays;
};

TEST_F(NoticeLabels, MessagesGivenBeforeTheOverlayShowOnceItIsAttached)
{
    Notices notices;
    notices.show("a.material", "first");
    notices.show("b.frag", "second");
    EXPECT_EQ(shown(), 0u);

    notices.attach(trays.get(), &window);
    ASSERT_EQ(shown(), 2u);
    EXPECT_EQ(caption(0), "first");
    EXPECT_EQ(caption(1), "second");

    notices.clear("a.material");
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(caption(0), "second");
    // Null pointers detach the list, which takes its labels out of the tray.
    notices.attach(nullptr, nullptr);
    EXPECT_EQ(shown(), 0u);
}

// The overlay's text throws on bytes that are no UTF-8: a name from a user's file must never reach it so.
// The trays' font draws printable ASCII only: another character would show as nothing at all.
TEST_F(NoticeLabels, BytesThatAreNoUtf8AndCharactersWithoutAGlyphShowAsQuestionMarks)
{
    const std::string replacement = "\xef\xbf\xbd";
    Notices notices;
    notices.attach(trays.get(), &window);
    // c3 b1 is a valid two-byte character, so it is stored as it is and shown as one question
    // mark. c0 af is not valid UTF-8, and each of its two bytes is stored as a replacement
    // character, hence two question marks.
    notices.show("material.txt", "no material named \"A\xc3\xb1o/ToonRim\xc0\xaf\"");
    EXPECT_EQ(notices.message("material.txt"),
              "no material named \"A\xc3\xb1o/ToonRim" + replacement + replacement + "\"");
    ASSERT_EQ(shown(), 1u);
    std::string caption = this->caption(0);
    // The caption may be wrapped, so its line ends are turned back into blanks before comparing.
    std::replace(caption.begin(), caption.end(), '\n', ' ');
    EXPECT_EQ(caption, "no material named \"A?o/ToonRim??\"");
}

TEST_F(NoticeLabels, ALabelFitsItsTextAndNeverOutgrowsTheWindow)
{
    Notices notices;
    notices.attach(trays.get(), &window);
    notices.show("short", "short");
    // Without a blank there is no place to break, so the text is cut within the word and the rest
    // dropped.
    notices.show("long", std::string(500, 'x'));
    const Ogre::Real shortWidth = label(0)->getWidth();
    const Ogre::Real longWidth = label(1)->getWidth();
    EXPECT_LT(shortWidth, 200);
    EXPECT_GT(longWidth, shortWidth);
    EXPECT_LE(longWidth, window.getWidth());
    EXPECT_LT(caption(1).size(), 500u);

    // The same key keeps its label's place, and the width shrinks with the text.
    notices.show("long", "now shorter");
    EXPECT_GT(label(1)->getWidth(), shortWidth);
    EXPECT_LT(label(1)->getWidth(), longWidth);
    EXPECT_EQ(caption(1), "now shorter");
}

// Without a render system the font is not loaded, and every glyph is as wide as the caption is high (18
// pixels), a space half that: eight words of "word " are wider than the 640-pixel window's room.
std::string words(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += i == 0 ? "word" : " word";
    return text;
}

TEST_F(NoticeLabels, AWrappedMessageIsOneLabelAsTallAsItsLinesAndIsLaidOutAgainOnAResize)
{
    Notices notices;
    notices.attach(trays.get(), &window);
    notices.show("one", "one line");
    notices.show("long", words(30));
    const Ogre::Real oneLine = label(0)->getHeight();
    ASSERT_EQ(captionLines(1).size(), 3u);
    // By the widths above, n words are 81n - 9 pixels wide: 7 make 558 and 8 make 639, which no
    // longer fits once the label's margin is taken off 640. Likewise 3 words make 234 in 320, and
    // 19 make 1530 in 1600.
    EXPECT_EQ(captionLines(1)[0], words(7));
    EXPECT_EQ(captionLines(1)[2].substr(captionLines(1)[2].size() - 3), "...");
    EXPECT_GT(label(1)->getHeight(), oneLine + 30);
    EXPECT_LE(label(1)->getWidth(), window.getWidth());

    window.place(320, 480, 0, 0);
    notices.windowResized();
    ASSERT_EQ(captionLines(1).size(), 3u);
    EXPECT_EQ(captionLines(1)[0], words(3));
    EXPECT_LE(label(1)->getWidth(), window.getWidth());

    window.place(1600, 480, 0, 0);
    notices.windowResized();
    EXPECT_EQ(captionLines(1), std::vector<std::string>({words(19), words(11)}));
    EXPECT_EQ(label(0)->getHeight(), oneLine);
}

TEST_F(NoticeLabels, AMessageOfManyProblemsShowsTheFirstAndCountsTheRest)
{
    Notices notices;
    notices.attach(trays.get(), &window);
    notices.show("Live.material", {"line 1: a", "line 2: b", "line 3: c", "line 4: d", "line 5: e"});
    EXPECT_EQ(captionLines(0),
              std::vector<std::string>({"line 1: a", "line 2: b", "line 3: c", "... and 2 more"}));
    EXPECT_EQ(notices.message("Live.material"), "line 1: a\nline 2: b\nline 3: c\nline 4: d\nline 5: e");

    notices.show("Live.material", "line 7: f");
    EXPECT_EQ(captionLines(0), std::vector<std::string>({"line 7: f"}));
    EXPECT_EQ(shown(), 1u);
}

// Three hundred broken scripts would cover the scene: the files with problems first in the order they
// came, within a quarter of the window's height (480 / 4), and then one line that counts the others.
TEST_F(NoticeLabels, ManyFilesTakeAQuarterOfTheWindowFirstComeFirstShownAndTheOthersAreCounted)
{
    Notices notices;
    notices.attach(trays.get(), &window);
    for (int file = 0; file < 300; ++file)
        notices.show("F" + std::to_string(file), "F" + std::to_string(file) + ": broken");
    notices.showSummary("12 warnings: see the console");
    const auto bottom = [this]
    {
        const Ogre::OverlayContainer* tray = trays->getTrayContainer(OgreBites::TL_TOP);
        return tray->getTop() + tray->getHeight();
    };
    // Two of the labels are the count and the summary.
    const size_t files = shown() - 2;
    ASSERT_GE(files, 1u);
    EXPECT_LE(bottom(), 480 / 4);
    for (size_t place = 0; place < files; ++place)
        EXPECT_EQ(caption(place), "F" + std::to_string(place) + ": broken");
    EXPECT_EQ(caption(files), "... and " + std::to_string(300 - files) + " more files with problems");
    EXPECT_EQ(caption(files + 1), "12 warnings: see the console");

    // F1 moves up to the first place, and a new message under its key does not send it to the end.
    notices.clear("F0");
    notices.show("F1", "F1: broken again");
    EXPECT_EQ(caption(0), "F1: broken again");
    EXPECT_EQ(caption(files), "... and " + std::to_string(299 - files) + " more files with problems");

    window.place(640, 960, 0, 0);
    notices.windowResized();
    EXPECT_GT(shown() - 2, files);
    EXPECT_LE(bottom(), 960 / 4);
}

TEST_F(NoticeLabels, TheLastFileLeftOutIsCountedAsOneAndTheSummaryStandsAlone)
{
    Notices notices;
    notices.attach(trays.get(), &window);
    notices.showSummary("1 warning: see the console");
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(caption(0), "1 warning: see the console");
    notices.showSummary("");
    EXPECT_EQ(shown(), 0u);

    for (int file = 0; file < 300; ++file)
        notices.show("F" + std::to_string(file), "F: broken");
    // No summary is shown now, so only the count is taken off.
    const size_t files = shown() - 1;
    for (size_t file = files; file < 300; ++file)
        notices.clear("F" + std::to_string(file));
    // Just the files that were on show remain, so nothing is left out and the count is gone.
    ASSERT_EQ(shown(), files);
    // A last message of one line takes the count's place; one of three does not fit in it.
    notices.show("long", words(30));
    ASSERT_EQ(shown(), files + 1);
    EXPECT_EQ(caption(files), "... and 1 more file with problems");
}
} // namespace
