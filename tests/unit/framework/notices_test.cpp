#include "FakeWindow.h"
#include "HeadlessEngine.h"
#include "Overlay/Notices.h"

#include <OgreOverlaySystem.h>
#include <OgreTextureManager.h>
#include <OgreTrays.h>

#include <gtest/gtest.h>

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
    notices.clear("never shown");
    EXPECT_EQ(notices.count(), 1u);
    EXPECT_EQ(notices.message("Shiny.frag"), "");
    EXPECT_EQ(notices.message("material.txt"), "no material named \"Demo/ToonRimm\"");
}

TEST(NoticeList, AMessageIsOneLineWithItsControlsWrittenOut)
{
    Notices notices;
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
        return static_cast<Ogre::OverlayContainer*>(label(place))
            ->getChildren()
            .begin()
            ->second->getCaption()
            .asUTF8();
    }
    size_t shown() { return trays->getWidgets(OgreBites::TL_TOP).size(); }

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
    notices.attach(nullptr, nullptr);
    EXPECT_EQ(shown(), 0u);
}

// The overlay's text throws on bytes that are no UTF-8: a name from a user's file must never reach it so.
TEST_F(NoticeLabels, BytesThatAreNoUtf8ShowAsReplacementCharacters)
{
    const std::string replacement = "\xef\xbf\xbd";
    Notices notices;
    notices.attach(trays.get(), &window);
    notices.show("material.txt", "no material named \"Demo/ToonRim\xc0\xaf\"");
    EXPECT_EQ(notices.message("material.txt"),
              "no material named \"Demo/ToonRim" + replacement + replacement + "\"");
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(caption(0).rfind("no material named \"Demo/ToonRim" + replacement, 0), 0u) << caption(0);
}

TEST_F(NoticeLabels, ALabelFitsItsTextAndNeverOutgrowsTheWindow)
{
    Notices notices;
    notices.attach(trays.get(), &window);
    notices.show("short", "short");
    notices.show("long", std::string(500, 'x'));
    const Ogre::Real shortWidth = label(0)->getWidth();
    const Ogre::Real longWidth = label(1)->getWidth();
    EXPECT_LT(shortWidth, 200);
    EXPECT_GT(longWidth, shortWidth);
    EXPECT_LE(longWidth, window.getWidth());
    EXPECT_LT(caption(1).size(), 500u);

    notices.show("long", "now shorter");
    EXPECT_GT(label(1)->getWidth(), shortWidth);
    EXPECT_LT(label(1)->getWidth(), longWidth);
    EXPECT_EQ(caption(1), "now shorter");
}
} // namespace
