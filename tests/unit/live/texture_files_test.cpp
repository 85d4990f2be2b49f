#include "HeadlessEngine.h"
#include "Live/StagedTexture.h"
#include "Live/TextureFiles.h"
#include "TempFolder.h"

#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace
{
const char* const TEXTURES_GROUP = "Textures";

// One material whose units read a texture in each of the ways a script can name one.
const char* const SCRIPT = R"(material Units
{
    technique
    {
        pass
        {
            texture_unit
            {
                texture picture.png
            }
            texture_unit
            {
                texture sky.png cubic
            }
            texture_unit
            {
                texture globe.png cubic
            }
            texture_unit
            {
                cubic_texture dome_front.png dome_back.png dome_left.png dome_right.png dome_up.png dome_down.png combinedUVW
            }
            texture_unit
            {
                anim_texture flame.png 3 0
            }
            texture_unit
            {
                anim_texture plain 2 0
            }
        }
    }
}
)";

// The script read by the engine, headless: the units name their textures, which nothing loads. Of the
// cube maps, only the globe is one file; cut.png is half written.
class TextureFilesTest : public ::testing::Test
{
protected:
    TextureFilesTest()
    {
        write("Units.material", SCRIPT);
        write("globe.png", "");
        write("cut.png", halfAPicture());
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(folder.path().string(), "FileSystem", TEXTURES_GROUP);
        groups.initialiseResourceGroup(TEXTURES_GROUP);
    }
    ~TextureFilesTest() override { Ogre::MaterialManager::getSingleton().removeAll(); }

    // The first half of a picture's file, as a save still being written leaves it.
    static std::string halfAPicture()
    {
        Ogre::Image image(Ogre::PF_BYTE_RGB, 16, 16);
        image.setTo(Ogre::ColourValue::Red);
        const std::string whole = image.encode("png")->getAsString();
        return whole.substr(0, whole.size() / 2);
    }

    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(folder.path() / name, std::ios::binary) << text;
    }

    Ogre::TextureUnitState& unit(unsigned short index)
    {
        return *Ogre::MaterialManager::getSingleton()
                    .getByName("Units", TEXTURES_GROUP)
                    ->getTechnique(0)
                    ->getPass(0)
                    ->getTextureUnitState(index);
    }

    media::HeadlessEngine engine{PROGRAMS_IMAGE_CODEC};
    // A render system brings one; this one makes textures that hold nothing.
    Ogre::DefaultTextureManager textures;
    TempFolder folder;
};

std::vector<std::string> namesReading(const std::string& file)
{
    std::vector<std::string> names;
    for (const Ogre::TexturePtr& texture : live::texturesReading(file))
        names.push_back(texture->getName());
    std::sort(names.begin(), names.end());
    return names;
}

// A saved file, and the textures that read it.
struct Reading
{
    const char* file;
    std::vector<std::string> textures;
};

TEST_F(TextureFilesTest, ASavedFileIsReadByThePictureTheCubeMapOrTheFrameThatTheEngineReadsItFor)
{
    const std::string dome = unit(3).getTextureName();
    const Reading readings[] = {
        {"picture.png", {"picture.png"}},
        {"sky_rt.png", {"sky.png"}},
        {"sky_bk.png", {"sky.png"}},
        // A cube map that is no file is read from its faces only.
        {"sky.png", {}},
        {"globe.png", {"globe.png"}},
        {"globe_rt.png", {}},
        {"dome_right.png", {dome}},
        {"dome_down.png", {dome}},
        {"flame_2.png", {"flame_2.png"}},
        {"flame.png", {}},
        {"plain_1.", {"plain_1."}},
        {"other.png", {}},
    };
    for (const Reading& reading : readings)
        EXPECT_EQ(namesReading(reading.file), reading.textures) << reading.file;
}

TEST_F(TextureFilesTest, AUnitReadsTheFilesOfEachOfItsFrames)
{
    EXPECT_EQ(live::unitFiles(unit(0)), std::vector<std::string>{"picture.png"});
    EXPECT_EQ(live::unitFiles(unit(1)), (std::vector<std::string>{"sky_rt.png", "sky_lf.png", "sky_up.png",
                                                                  "sky_dn.png", "sky_fr.png", "sky_bk.png"}));
    // The engine takes the six in a script's order (front, back, left, right, up, down) into its faces'.
    EXPECT_EQ(live::unitFiles(unit(3)),
              (std::vector<std::string>{"dome_right.png", "dome_left.png", "dome_up.png", "dome_down.png",
                                        "dome_front.png", "dome_back.png"}));
    EXPECT_EQ(live::unitFiles(unit(4)),
              (std::vector<std::string>{"flame_0.png", "flame_1.png", "flame_2.png"}));
}

// The frames' names are the engine's rule, which it keeps to itself: the rule written here follows it.
TEST_F(TextureFilesTest, AnAnimationsFramesAreNamedAsTheEngineNamesThem)
{
    for (unsigned short index : {4, 5})
    {
        const Ogre::TextureUnitState& frames = unit(index);
        std::vector<std::string> named;
        for (unsigned frame = 0; frame < frames.getNumFrames(); ++frame)
            named.push_back(frames.getFrameTextureName(frame));
        const std::string base = index == 4 ? "flame.png" : "plain";
        EXPECT_EQ(live::animationFrameFiles(base, frames.getNumFrames()), named) << base;
    }
}

// What the codec logs is the reason; what it throws says only that it failed.
TEST_F(TextureFilesTest, APictureCutShortIsReportedInTheDecodersWords)
{
    Ogre::TexturePtr cut = Ogre::TextureManager::getSingleton().create("cut.png", TEXTURES_GROUP);

    const std::optional<live::Problem> problem = live::reloadStaged(*cut);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->file, "cut.png");
    EXPECT_EQ(problem->what,
              "Error decoding image: FreeImage error: 'Read error: invalid or corrupted PNG file' "
              "when loading format PNG");
}
} // namespace
