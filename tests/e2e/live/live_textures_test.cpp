// Editing live, textures: a picture, a cube map's face or an animation's frame saved half written keeps
// the last picture that worked and is said once, under the file; a file that a script names and no
// location holds is said at the script's line, and once made it shows. Mended, Tiskavar's head shows
// what its companion draws afresh from the same files.
#include "LiveTest.h"

#include "ImageFiles.h"
#include "Wait.h"

#include <filesystem>

namespace fs = std::filesystem;
using namespace e2e;
using namespace live_test;

namespace
{
const char* const MEDIA = "textures-media";

const char* const SKY_FACES[] = {"sky_rt.png", "sky_lf.png", "sky_up.png",
                                 "sky_dn.png", "sky_fr.png", "sky_bk.png"};
const char* const DOME_FACES[] = {"dome_front.png", "dome_back.png", "dome_left.png",
                                  "dome_right.png", "dome_up.png",   "dome_down.png"};

void paint(const fs::path& file, Rgb colour)
{
    savePng(Image(16, 16, colour), file.string());
}

// The picture as an editor that is still writing it leaves it: its first half.
void halfWritten(const fs::path& file, Rgb colour)
{
    const fs::path whole = file.parent_path().parent_path() / "whole.png";
    paint(whole, colour);
    const std::string bytes = readFile(whole);
    writeFile(file, bytes.substr(0, bytes.size() / 2));
}

void editScript(const fs::path& media, const std::string& from, const std::string& to)
{
    writeFile(media / "Textures.material", replaced(readFile(media / "Textures.material"), from, to));
}

// The fixture's script and its pictures, all yellow, in a location of the run folder.
void useMedia(RunFolder& folder, const std::string& material)
{
    const fs::path media = folder.file(MEDIA);
    fs::copy(TEXTURES_MEDIA_DIR, media);
    for (const char* file : {"picture.png", "flame_0.png", "flame_1.png"})
        paint(media / file, YELLOW);
    for (const char* face : SKY_FACES)
        paint(media / face, YELLOW);
    for (const char* face : DOME_FACES)
        paint(media / face, YELLOW);
    folder.addResourceLocation(media);
    folder.write("material.txt", material);
}

// A texture's file broken while the program runs, what standard error says of it, and its mending,
// which shows magenta where yellow was.
struct Fault
{
    const char* name;
    const char* material;
    void (*breakFiles)(const fs::path& media);
    std::string says;
    void (*mend)(const fs::path& media);
};

void PrintTo(const Fault& fault, std::ostream* os)
{
    *os << fault.name;
}

// What the engine's image codec says of a picture cut short.
const std::string UNDECODED =
    ": Error decoding image: FreeImage error: 'Read error: invalid or corrupted PNG file'";

const Fault FAULTS[] = {
    {"PictureSavedHalfWritten", "Textures/Picture",
     [](const fs::path& media) { halfWritten(media / "picture.png", MAGENTA); }, "picture.png" + UNDECODED,
     [](const fs::path& media) { paint(media / "picture.png", MAGENTA); }},
    {"FaceSavedHalfWritten", "Textures/Sky",
     [](const fs::path& media) { halfWritten(media / "sky_rt.png", MAGENTA); }, "sky_rt.png" + UNDECODED,
     [](const fs::path& media) { paint(media / "sky_rt.png", MAGENTA); }},
    {"NamedFaceSavedHalfWritten", "Textures/Dome",
     [](const fs::path& media) { halfWritten(media / "dome_right.png", MAGENTA); },
     "dome_right.png" + UNDECODED, [](const fs::path& media) { paint(media / "dome_right.png", MAGENTA); }},
    {"FrameSavedHalfWritten", "Textures/Flame",
     [](const fs::path& media) { halfWritten(media / "flame_0.png", MAGENTA); }, "flame_0.png" + UNDECODED,
     [](const fs::path& media) { paint(media / "flame_0.png", MAGENTA); }},
    {"PictureMadeLater", "Textures/Picture",
     [](const fs::path& media) { editScript(media, "texture picture.png", "texture later.png"); },
     "Textures.material: line 13: no texture named \"later.png\" in the resource locations",
     [](const fs::path& media) { paint(media / "later.png", MAGENTA); }},
    {"FaceMadeLater", "Textures/Sky",
     [](const fs::path& media)
     {
         for (const char* face : {"dusk_lf.png", "dusk_up.png", "dusk_dn.png", "dusk_fr.png", "dusk_bk.png"})
             paint(media / face, MAGENTA);
         editScript(media, "texture sky.png cubic", "texture dusk.png cubic");
     },
     "Textures.material: line 29: no texture named \"dusk_rt.png\" in the resource locations",
     [](const fs::path& media) { paint(media / "dusk_rt.png", MAGENTA); }},
    {"FrameMadeLater", "Textures/Flame",
     [](const fs::path& media)
     {
         paint(media / "spark_1.png", MAGENTA);
         editScript(media, "anim_texture flame.png 2 0", "anim_texture spark.png 2 0");
     },
     "Textures.material: line 61: no texture named \"spark_0.png\" in the resource locations",
     [](const fs::path& media) { paint(media / "spark_0.png", MAGENTA); }},
};

class TextureFaultTest : public LiveTest, public ::testing::WithParamInterface<Fault>
{
protected:
    TextureFaultTest() : LiveTest("Tiskavar") {}
};

TEST_P(TextureFaultTest, KeepsTheLastPictureSaysTheFileOnceAndOnceFixedShowsAFreshDrawing)
{
    const Fault& fault = GetParam();
    const fs::path media = run.folder().file(MEDIA);
    useMedia(run.folder(), fault.material);
    ASSERT_TRUE(startAccepted());
    const Image before = run.settled(comparedArea(run.capture()));
    ASSERT_EQ(run.err(), "");

    fault.breakFiles(media);
    EXPECT_TRUE(saysOnError(fault.says));
    EXPECT_TRUE(noticeShown());
    EXPECT_TRUE(run.waitFrames(10)) << "a broken texture ends the program";
    EXPECT_TRUE(comesToShow(before)) << "the last picture that worked does not stay";
    const std::string said = run.err();
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "not said once, in one line:\n" << said;

    fault.mend(media);
    EXPECT_TRUE(noticeGone());
    EXPECT_TRUE(comesToShow(drawnAfresh(run))) << "the mended files do not show as a fresh drawing does";
    EXPECT_GT(scenePicture().countDifferent(before, CHANNEL), DIFFERING)
        << "the mended picture does not show";
    EXPECT_EQ(run.err(), said) << "a mended file is said";
    quit();
}

INSTANTIATE_TEST_SUITE_P(Faults, TextureFaultTest, ::testing::ValuesIn(FAULTS),
                         [](const auto& info) { return std::string(info.param.name); });

// Broken before the start, where the engine would say so in its own words when the material first shows.
const Fault AT_START[] = {
    {"FrameMissing", "Textures/Flame", [](const fs::path& media) { fs::remove(media / "flame_1.png"); },
     "Textures.material: line 61: no texture named \"flame_1.png\" in the resource locations",
     [](const fs::path& media) { paint(media / "flame_1.png", MAGENTA); }},
    {"FaceHalfWritten", "Textures/Sky",
     [](const fs::path& media) { halfWritten(media / "sky_rt.png", MAGENTA); },
     "sky_rt.png" + UNDECODED + " when loading format PNG",
     [](const fs::path& media) { paint(media / "sky_rt.png", MAGENTA); }},
};

class TextureFaultAtStartTest : public TextureFaultTest
{
};

// The mended files are drawn before they are mended here, in a run folder and on an X server of their
// own. A companion drawing while the program draws its mended unit for the first time has left the
// program's scene empty (triangles of the overlay alone) in some runs with an empty cache of Mesa's shaders
// and in none with the cache off: the two compile the same new shaders at once.
TEST_P(TextureFaultAtStartTest, IsReportedOnceAndOnceFixedShowsAFreshDrawing)
{
    const Fault& fault = GetParam();
    const fs::path media = run.folder().file(MEDIA);
    useMedia(run.folder(), fault.material);
    fault.breakFiles(media);
    ASSERT_TRUE(startAccepted());
    EXPECT_TRUE(saysOnError(fault.says));
    EXPECT_TRUE(noticeShown());
    const Image broken = run.settled(comparedArea(run.capture()));
    EXPECT_EQ(run.err(), fault.says + "\n") << "not said once, in the program's words";

    DemoRun mended(fs::path(E2E_RUN_DIR) / "Tiskavar", "Tiskavar");
    useMedia(mended.folder(), fault.material);
    fault.breakFiles(mended.folder().file(MEDIA));
    fault.mend(mended.folder().file(MEDIA));
    const Image fresh = drawnAfresh(mended);
    fault.mend(media);
    EXPECT_TRUE(noticeGone());
    EXPECT_TRUE(comesToShow(fresh)) << "the mended files do not show as a fresh drawing does";
    EXPECT_GT(scenePicture().countDifferent(broken, CHANNEL), DIFFERING)
        << "the mended picture does not show";
    EXPECT_EQ(run.err(), fault.says + "\n") << "a mended file is said";
    quit();
}

INSTANTIATE_TEST_SUITE_P(Faults, TextureFaultAtStartTest, ::testing::ValuesIn(AT_START),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
