// A user's own media beside the shipped ones: the names that the programs ship never meet a user's file
// by chance.
#include "ProgramTest.h"

#include "ImageFiles.h"

#include <X11/keysym.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace e2e;

namespace
{
class OwnMediaTest : public ProgramTest
{
protected:
    OwnMediaTest() : ProgramTest("Halvexa") {}

    // A folder of the user's, listed first in resources.cfg.
    fs::path ownMedia()
    {
        const fs::path media = run.folder().file("own-media");
        fs::create_directories(media);
        run.folder().addResourceLocation(media);
        return media;
    }
};

// The middle of the window, where Halvexa's quad shows, once the program has started.
Image quadOf(DemoRun& run)
{
    run.startAccepted();
    const Image shot = run.capture();
    run.pressKey(XK_Escape);
    return shot.crop({shot.width() / 4, shot.height() / 4, shot.width() / 2, shot.height() / 2});
}

// The engine's own sample media have a "checker.png"; listed first, a picture of that name must not change
// Halvexa's default material.
TEST_F(OwnMediaTest, ATextureWithACommonNameLeavesTheDefaultMaterialAlone)
{
    DemoRun shipped(fs::path(E2E_RUN_DIR) / "Halvexa", "Halvexa");
    const Image expected = quadOf(shipped);
    savePng(Image(256, 256, Rgb{255, 255, 255}), (ownMedia() / "checker.png").string());

    EXPECT_EQ(quadOf(run).countDifferent(expected, 8), 0);
    EXPECT_TRUE(exitsWith(0));
    EXPECT_EQ(run.err(), "");
}
} // namespace
