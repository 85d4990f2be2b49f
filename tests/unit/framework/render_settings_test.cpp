/*
 * Walks the cycles of texture filtering and polygon mode, then looks the same settings up by
 * label. Filtering advances from the first letter of the label now shown, polygon mode from the
 * current mode, and both return what to apply together with the next label. The lookups must agree
 * with those steps, because labels are how a saved setting finds its way back.
 */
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

    // Starting at Bilinear, the fourth step must return to it, which proves that the cycle closes.
    std::string label = "Bilinear";
    for (const Expected& expected : cycle)
    {
        // One letter is enough, as B, T, A and N all differ. The label returned feeds the next
        // turn, so a wrong label also derails the steps after it.
        const TextureFilteringStep step = nextTextureFiltering(label[0]);
        label = step.label;
        EXPECT_EQ(label, expected.label);
        EXPECT_EQ(step.filtering, expected.filtering) << label;
        EXPECT_EQ(step.anisotropy, expected.anisotropy) << label;
    }
}

TEST(TextureFiltering, AnyOtherInitialRestartsAtBilinear)
{
    // '\0' is what label[0] gives for an empty string. The lower case letters show that case
    // counts, and 'N' is the None step, whose successor is Bilinear anyway.
    for (char initial : {'\0', 'b', 't', 'N', 'X', ' '})
    {
        const TextureFilteringStep step = nextTextureFiltering(initial);
        // Printed as a number because '\0' and a space would be invisible in the message.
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
        // The mode returned is the input of the next turn, so three steps from solid lead back to
        // solid.
        const PolygonModeStep step = nextPolygonMode(mode);
        mode = step.mode;
        EXPECT_EQ(mode, expected.first);
        EXPECT_EQ(step.label, expected.second);
    }
}

// A sidecar names the settings by the panel's labels: each label finds the step that shows it, and only
// the panel's own spelling does.
TEST(SettingsByLabel, EachLabelOfTheCyclesFindsItsStepAndNothingElseDoes)
{
    // These four initials reach all four steps, and the three modes below all three, so no label
    // goes untried.
    for (char initial : {'B', 'T', 'A', 'N'})
    {
        const TextureFilteringStep step = nextTextureFiltering(initial);
        const auto found = textureFilteringLabelled(step.label);
        ASSERT_TRUE(found) << step.label;
        EXPECT_EQ(found->filtering, step.filtering) << step.label;
        EXPECT_EQ(found->anisotropy, step.anisotropy) << step.label;
    }
    for (Ogre::PolygonMode mode : {Ogre::PM_SOLID, Ogre::PM_WIREFRAME, Ogre::PM_POINTS})
    {
        const PolygonModeStep step = nextPolygonMode(mode);
        const auto found = polygonModeLabelled(step.label);
        ASSERT_TRUE(found) << step.label;
        EXPECT_EQ(found->mode, step.mode) << step.label;
    }
    // Near misses: empty, wrong case, a trailing space, a shortened label and a trailing newline.
    // None may be trimmed or completed into a match.
    for (const char* other : {"", "bilinear", "Bilinear ", "Wire", "Solid\n"})
    {
        EXPECT_FALSE(textureFilteringLabelled(other)) << other;
        EXPECT_FALSE(polygonModeLabelled(other)) << other;
    }
}
} // namespace
