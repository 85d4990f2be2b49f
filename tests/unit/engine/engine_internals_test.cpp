// The engine's protected members that the framework reaches, used on the installed engine's own objects.
#include "Engine/EngineInternals.h"
#include "HeadlessEngine.h"
#include "TempFolder.h"

#include <OgreCodec.h>
#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <OgreUnifiedHighLevelGpuProgram.h>

#include <gtest/gtest.h>

#include <fstream>

namespace
{
// Each test gets an engine and managers of its own, so nothing that one registers reaches the
// next. The engine is declared first because members are built in order and destroyed in reverse:
// it is there before the managers and outlives them.
class EngineInternals : public ::testing::Test
{
protected:
    media::HeadlessEngine engine{""};
    Ogre::DefaultTextureManager textures;
    Ogre::GpuProgramManager programs;
};

TEST_F(EngineInternals, TheNamedSamplersAreTheTextureManagersOwn)
{
    const Ogre::SamplerPtr sampler = Ogre::TextureManager::getSingleton().createSampler("Demo/Sampler");
    ASSERT_EQ(engine::namedSamplerStore().count("Demo/Sampler"), 1u);
    EXPECT_EQ(engine::namedSamplerStore().at("Demo/Sampler"), sampler);
    // Erasing through the store and then asking the manager shows that the store is the manager's
    // own map; a copy would have passed the checks above but left the sampler to be found here.
    engine::namedSamplerStore().erase("Demo/Sampler");
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().getSampler("Demo/Sampler"));
}

TEST_F(EngineInternals, TheSharedParameterSetsAreTheProgramManagersOwn)
{
    Ogre::GpuProgramManager& programs = Ogre::GpuProgramManager::getSingleton();
    const Ogre::GpuSharedParametersPtr shared = programs.createSharedParameters("Demo/Shared");
    ASSERT_EQ(engine::sharedParameterStore().count("Demo/Shared"), 1u);
    EXPECT_EQ(engine::sharedParameterStore().at("Demo/Shared"), shared);
    // As with the samplers, the erased name must be gone from the manager too, which a copy of its
    // map would not bring about.
    engine::sharedParameterStore().erase("Demo/Shared");
    EXPECT_EQ(programs.getAvailableSharedParameters().count("Demo/Shared"), 0u);
}

TEST_F(EngineInternals, AResourceRemovedIsAddedBackTheVeryObject)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // This pointer keeps the material alive once the manager has let go of it.
    const Ogre::ResourcePtr material = materials.create("Demo/Removed", Ogre::RGN_DEFAULT);
    materials.remove(material);
    // Without this check, a removal that did nothing would let the last lookup pass with no adding
    // back.
    ASSERT_FALSE(materials.getByName("Demo/Removed", Ogre::RGN_DEFAULT));
    engine::addBack(materials, material);
    // Compares pointers, so a new material made under the same name would fail.
    EXPECT_EQ(materials.getByName("Demo/Removed", Ogre::RGN_DEFAULT), material);
}

TEST_F(EngineInternals, ThePluginsOfAPluginsFileAreLoaded)
{
    TempFolder folder;
    const std::string file = (folder.path() / "plugins.cfg").string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the engine reads it.
    std::ofstream(file) << "PluginFolder=" << OGRE_PLUGINS << "\nPlugin=Codec_STBI\n";
    // The codec must be absent at first, or finding it afterwards would not show that the plug-in
    // was loaded.
    ASSERT_FALSE(Ogre::Codec::isCodecRegistered("png"));
    engine::loadPlugins(Ogre::Root::getSingleton(), file);
    EXPECT_TRUE(Ogre::Codec::isCodecRegistered("png"));
}
TEST_F(EngineInternals, TheLayersOfATextureAreTheFilesItWasGiven)
{
    const Ogre::TexturePtr cube = Ogre::TextureManager::getSingleton().create("Demo/Cube", Ogre::RGN_DEFAULT);
    // One name for each face of a cube. The texture is never loaded in this test, so only the
    // names and their order count.
    const std::vector<std::string> faces{"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"};
    cube->setLayerNames(faces);
    EXPECT_EQ(engine::layerNames(*cube), faces);
}

TEST_F(EngineInternals, TheDelegatesOfAUnifiedProgramAreTheNamesItWasGiven)
{
    Ogre::HighLevelGpuProgramManager& highLevel = Ogre::HighLevelGpuProgramManager::getSingleton();
    const Ogre::HighLevelGpuProgramPtr unified =
        highLevel.createProgram("Demo/Unified", Ogre::RGN_DEFAULT, "unified", Ogre::GPT_FRAGMENT_PROGRAM);
    // Setting the same parameter again adds a delegate and does not replace the first, so both
    // names are expected, in the order they were given.
    unified->setParameter("delegate", "Demo/First");
    unified->setParameter("delegate", "Demo/Second");
    // The cast holds because the program was created in the language "unified".
    EXPECT_EQ(engine::delegateNames(static_cast<Ogre::UnifiedHighLevelGpuProgram&>(*unified)),
              (std::vector<std::string>{"Demo/First", "Demo/Second"}));
    highLevel.remove(unified);
}

} // namespace
