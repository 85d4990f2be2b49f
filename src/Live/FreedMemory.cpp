#include "FreedMemory.h"

#include <OgreResourceGroupManager.h>
#include <OgreTextureManager.h>

#include <vector>

#include <malloc.h>

namespace live
{
namespace
{
// glibc's own starting threshold, kept from then on.
const int LARGE_BLOCK = 128 * 1024;

// Held by nothing but the engine's own lists (the manager's two and the group's), and never loaded: one
// made in code is loaded, and one that a material names is held by it.
bool forgotten(const Ogre::ResourcePtr& texture, long copies)
{
    return !texture->isLoaded() && texture->isReloadable() &&
           texture.use_count() == Ogre::ResourceGroupManager::RESOURCE_SYSTEM_NUM_REFERENCE_COUNTS + copies;
}

void dropForgottenTextures()
{
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    std::vector<Ogre::ResourcePtr> forgottenOnes;
    auto all = textures.getResourceIterator();
    while (all.hasMoreElements())
    {
        // Counted with this copy of it.
        const Ogre::ResourcePtr texture = all.getNext();
        if (forgotten(texture, 1))
            forgottenOnes.push_back(texture);
    }
    for (const Ogre::ResourcePtr& texture : forgottenOnes)
        textures.remove(texture);
}
} // namespace

void mapLargeBlocksApart()
{
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

void returnFreedMemory()
{
    dropForgottenTextures();
    malloc_trim(0);
}
} // namespace live
