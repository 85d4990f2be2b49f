/*
 * Calls HalvexaApp's private changeMaterial() directly and checks both its effect and its errors.
 * A template instantiated with the member's address defines a friend function that returns this
 * address, and the fixture calls the member through it on an app whose scene is never built. One
 * test checks that only the first texture of the material changes. The parameterised test breaks
 * the material at a different level in each case and expects an exception that names the material
 * and the part it lacks.
 */
#include "SceneTestEngine.h"

#include "HalvexaApp.h"

#include <OgreMaterialManager.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// changeMaterial is private and the program never calls it. An explicit instantiation may name a
// private member, so this test reaches it through one instead of a test hook in HalvexaApp.
using ChangeMaterial = void (HalvexaApp::*)(const std::string&, std::string);
// This declaration is needed for the call below: a friend defined inside a class is otherwise
// invisible to ordinary lookup, and without arguments there is no other way to find it.
ChangeMaterial changeMaterialMember();
template <ChangeMaterial Member> struct ChangeMaterialAccess
{
    // Instantiating the template is what defines this function, so a second instantiation with
    // another member of the same type would define it twice.
    friend ChangeMaterial changeMaterialMember() { return Member; }
};
template struct ChangeMaterialAccess<&HalvexaApp::changeMaterial>;

// A new material has one technique with one pass and no texture unit.
Ogre::MaterialPtr createMaterial(const std::string& name)
{
    return Ogre::MaterialManager::getSingleton().create(
        name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

class ChangeMaterialTest : public ::testing::Test
{
protected:
    void changeMaterial(const std::string& material, const std::string& texture)
    {
        (app.*changeMaterialMember())(material, texture);
    }

    // The engine comes first because the app and the material calls need Ogre's singletons.
    SceneTestEngine engine;
    HalvexaApp app;
};

TEST_F(ChangeMaterialTest, SetsTheFirstTextureOfTheSharedMaterial)
{
    Ogre::MaterialPtr material = createMaterial("Test/Water");
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->createTextureUnitState("old.png");
    // A second unit shows that only unit 0 is changed.
    pass->createTextureUnitState("second.png");

    changeMaterial("Test/Water", "new.png");

    const Ogre::TextureUnitState* unit = pass->getTextureUnitState(0);
    EXPECT_EQ(unit->getTextureName(), "new.png");
    EXPECT_EQ(unit->getTextureType(), Ogre::TEX_TYPE_2D);
    EXPECT_EQ(pass->getTextureUnitState(1)->getTextureName(), "second.png");
    EXPECT_EQ(Ogre::MaterialManager::getSingleton().getByName("Test/Water"), material) << "not a copy";
}

struct BrokenMaterial
{
    const char* name;
    // Runs inside the test, once the engine exists. The parameters themselves are made when the
    // tests are registered, too early to create a material.
    std::function<void()> prepare;
    const char* reported;
};

void PrintTo(const BrokenMaterial& material, std::ostream* out)
{
    *out << material.name;
}

// The base fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ChangeMaterialRefuses : public ChangeMaterialTest, public ::testing::WithParamInterface<BrokenMaterial>
{
};

TEST_P(ChangeMaterialRefuses, WithAMessageNamingWhatIsMissing)
{
    GetParam().prepare();
    try
    {
        changeMaterial("Test/Broken", "new.png");
        FAIL() << "no exception";
    }
    catch (const Ogre::Exception& e)
    {
        EXPECT_NE(e.getDescription().find("Test/Broken"), std::string::npos) << e.getDescription();
        // The material's name alone would not tell the cases apart, so the message must also say
        // which level is missing.
        EXPECT_NE(e.getDescription().find(GetParam().reported), std::string::npos) << e.getDescription();
    }
}

// Each case gets one level further than the one before: no material, no technique, no pass, and
// last a fresh material that lacks only the texture unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeMaterialRefuses,
    ::testing::Values(
        BrokenMaterial{"NoSuchMaterial", [] {}, "No material named"},
        BrokenMaterial{"NoTechnique", [] { createMaterial("Test/Broken")->removeAllTechniques(); },
                       "has no technique 0"},
        BrokenMaterial{"NoPass", [] { createMaterial("Test/Broken")->getTechnique(0)->removeAllPasses(); },
                       "has no pass 0"},
        BrokenMaterial{"NoTextureUnit", [] { createMaterial("Test/Broken"); }, "has no texture unit 0"}),
    [](const ::testing::TestParamInfo<BrokenMaterial>& info) { return std::string(info.param.name); });
} // namespace
