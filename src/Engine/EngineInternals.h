#pragma once

#include <OgreTextureUnitState.h>
#include <OgreUnifiedHighLevelGpuProgram.h>

#include <map>
#include <string>
#include <vector>

// The engine's members that the framework reaches though they are protected, each named once here for a
// call on the engine's own objects (a member pointer taken through a subclass: none of these classes may
// be derived from for real), and tried against the installed engine by the unit's tests.
namespace engine
{
// The texture manager's named samplers and the program manager's shared parameter sets: the engine has
// no way to remove one, which reading a script again needs.
std::map<std::string, Ogre::SamplerPtr>& namedSamplerStore();
std::map<std::string, Ogre::GpuSharedParametersPtr>& sharedParameterStore();

// Adds a resource that was removed from its manager back to it, the very object (ResourceManager::addImpl).
void addBack(Ogre::ResourceManager& manager, const Ogre::ResourcePtr& resource);

// The suffixes of a cube map's six faces, in the engine's order of faces, where one name that no file
// holds stands for six files named after it ("sky.png": "sky_fr.png", ...): Texture::CUBEMAP_SUFFIXES.
const char* const (&cubeFaceSuffixes())[6];

// The files that a texture was given, or found for its faces, one a layer (Texture::mLayerNames).
const std::vector<std::string>& layerNames(const Ogre::Texture& texture);

// The programs that a unified program delegates to, in the order given: the parameter that sets them
// reads empty (UnifiedHighLevelGpuProgram::mDelegateNames).
const std::vector<std::string>& delegateNames(const Ogre::UnifiedHighLevelGpuProgram& program);

// Loads the plug-ins that a plugins file names (Root::loadPlugins).
void loadPlugins(Ogre::Root& root, const std::string& pluginsFile);
} // namespace engine
