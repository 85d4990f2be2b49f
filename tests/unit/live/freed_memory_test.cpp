// What is left held after a frame's saves: the textures that scripts named and nothing names any more go
// from the engine's store; those that something holds, or that were made in code, stay.
#include "HeadlessEngine.h"
#include "Live/FreedMemory.h"

#include <OgreResourceGroupManager.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

namespace
{
// A texture of no render system: nothing to make on a graphics card.
class BareTexture : public Ogre::Texture
{
public:
    using Ogre::Texture::Texture;

protected:
    void createInternalResourcesImpl() override {}
    void freeInternalResourcesImpl() override {}
};

// The store that a render system brings.
class BareTextures : public Ogre::TextureManager
{
public:
    Ogre::PixelFormat getNativeFormat(Ogre::TextureType, Ogre::PixelFormat format, int) override
    {
        return format;
    }

protected:
    Ogre::Resource* createImpl(const Ogre::String& name, Ogre::ResourceHandle handle,
                               const Ogre::String& group, bool isManual, Ogre::ManualResourceLoader* loader,
                               const Ogre::NameValuePairList*) override
    {
        return new BareTexture(this, name, handle, group, isManual, loader);
    }
};

class FreedMemoryTest : public ::testing::Test
{
protected:
    bool held(const std::string& name)
    {
        return bool(textures.getByName(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME));
    }

    Ogre::TexturePtr named(const std::string& name)
    {
        return textures.create(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    }

    media::HeadlessEngine engine{""};
    BareTextures textures;
};

TEST_F(FreedMemoryTest, ATextureThatNothingNamesAnyMoreIsDropped)
{
    named("deoo_checker.png");
    const Ogre::TexturePtr shown = named("demo_checker.png");
    // As one made in code is: manual, which the engine cannot read again from a file.
    textures.createResource("Made/InCode", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, true);

    live::returnFreedMemory();

    EXPECT_FALSE(held("deoo_checker.png")) << "a misspelt name that no script names now stays";
    EXPECT_TRUE(held("demo_checker.png")) << "a texture that a material holds is dropped";
    EXPECT_TRUE(held("Made/InCode")) << "a texture made in code is dropped";
}

TEST_F(FreedMemoryTest, ATextureNamedAgainAfterItWasDroppedIsMadeAfresh)
{
    named("sky.png");
    live::returnFreedMemory();
    ASSERT_FALSE(held("sky.png"));

    const Ogre::TexturePtr again = named("sky.png");
    live::returnFreedMemory();
    EXPECT_TRUE(held("sky.png"));
}
} // namespace
