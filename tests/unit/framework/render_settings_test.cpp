#include "App/RenderSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(TextureFiltering, FourStepsRunTheCycleFromBilinear)
{
    struct Expected
    {
        std::string label;
        Ogre::TextureFilterOptions filtering;
        unsigned int anisotropy;
    };
    const Expected cycle[] = {{"Trilinear", Ogre::TFO_TRILINEAR, 1},
                              {"Anisotropic", Ogre::TFO_ANISOTROPIC, 8},
                              {"None", Ogre::TFO_NONE, 1},
                              {"Bilinear", Ogre::TFO_BILINEAR, 1}};

    std::string label = "Bilinear";
    for (const Expected& expected : cycle)
    {
        const TextureFilteringStep step = nextTextureFiltering(label[0]);
        label = step.label;
        EXPECT_EQ(label, expected.label);
        EXPECT_EQ(step.filtering, expected.filtering) << label;
        EXPECT_EQ(step.anisotropy, expected.anisotropy) << label;
    }
}

TEST(TextureFiltering, AnyOtherInitialRestartsAtBilinear)
{
    for (char initial : {'\0', 'b', 't', 'N', 'X', ' '})
    {
        const TextureFilteringStep step = nextTextureFiltering(initial);
        EXPECT_STREQ(step.label, "Bilinear") << int(initial);
        EXPECT_EQ(step.filtering, Ogre::TFO_BILINEAR);
        EXPECT_EQ(step.anisotropy, 1u);
    }
}

TEST(PolygonMode, ThreeStepsRunWireframePointsSolid)
{
    Ogre::PolygonMode mode = Ogre::PM_SOLID;
    const std::pair<Ogre::PolygonMode, std::string> cycle[] = {
        {Ogre::PM_WIREFRAME, "Wireframe"}, {Ogre::PM_POINTS, "Points"}, {Ogre::PM_SOLID, "Solid"}};
    for (const auto& expected : cycle)
    {
        const PolygonModeStep step = nextPolygonMode(mode);
        mode = step.mode;
        EXPECT_EQ(mode, expected.first);
        EXPECT_EQ(step.label, expected.second);
    }
}
} // namespace
