/*
 * Reaches protected members of the engine's classes through member pointers. The structs below
 * only republish protected names with using-declarations and are never instantiated. A pointer
 * formed through one still has the engine class's own type, so it applies to the engine's real
 * objects without a cast.
 */
#include "Engine/EngineInternals.h"

#include <OgreGpuProgramManager.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>

namespace engine
{
namespace
{
struct ResourceAdding : Ogre::ResourceManager
{
    using Ogre::ResourceManager::addImpl;
};
struct SamplerStore : Ogre::TextureManager
{
    using Ogre::TextureManager::mNamedSamplers;
};
struct SharedStore : Ogre::GpuProgramManager
{
    using Ogre::GpuProgramManager::mSharedParametersMap;
};
struct TextureLayers : Ogre::Texture
{
    using Ogre::Texture::CUBEMAP_SUFFIXES;
    using Ogre::Texture::mLayerNames;
};
struct DelegateList : Ogre::UnifiedHighLevelGpuProgram
{
    using Ogre::UnifiedHighLevelGpuProgram::mDelegateNames;
};
// The root has no virtual destructor to allow a subclass.
struct PluginLoading : Ogre::Root
{
    using Ogre::Root::loadPlugins;
};
} // namespace

std::map<std::string, Ogre::SamplerPtr>& namedSamplerStore()
{
    // This is the singleton's own map, not a copy: erasing an entry changes the engine, and the
    // manager must already exist.
    return Ogre::TextureManager::getSingleton().*&SamplerStore::mNamedSamplers;
}

std::map<std::string, Ogre::GpuSharedParametersPtr>& sharedParameterStore()
{
    return Ogre::GpuProgramManager::getSingleton().*&SharedStore::mSharedParametersMap;
}

const char* const (&cubeFaceSuffixes())[6]
{
    // A static member, so it is named directly and needs no object.
    return TextureLayers::CUBEMAP_SUFFIXES;
}

const std::vector<std::string>& layerNames(const Ogre::Texture& texture)
{
    return texture.*(&TextureLayers::mLayerNames);
}

const std::vector<std::string>& delegateNames(const Ogre::UnifiedHighLevelGpuProgram& program)
{
    return program.*&DelegateList::mDelegateNames;
}

void addBack(Ogre::ResourceManager& manager, const Ogre::ResourcePtr& resource)
{
    // addImpl takes a non-const reference, so it gets a local copy of the pointer; the resource
    // itself stays shared.
    Ogre::ResourcePtr added = resource;
    (manager.*&ResourceAdding::addImpl)(added);
}

void loadPlugins(Ogre::Root& root, const std::string& pluginsFile)
{
    (root.*&PluginLoading::loadPlugins)(pluginsFile);
}
} // namespace engine
