/*
 * Keeps track of the resource being loaded, so that a load that never completes can be named with
 * its file and location. The engine's calls drive it: resourceLoading notes the resource,
 * resourceStreamOpened where its file was found, and loadingComplete clears the note.
 */
#include "ResourceReading.h"

#include "MediaLocations.h"

#include <OgreArchive.h>

std::string locationOf(const std::string& file, const std::string& group)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    const std::string& owner =
        groups.resourceExists(group, file) ? group : groups.findGroupContainingResource(file);
    for (const auto& location : groups.getResourceLocationList(owner))
        if (location.archive->exists(file))
            return location.archive->getName();
    return {};
}

std::string ResourceReading::unfinished() const
{
    if (!mResource)
        return {};
    return "\"" + mFile + "\"" + (mLocation.empty() ? "" : " from " + mLocation);
}

Ogre::DataStreamPtr ResourceReading::resourceLoading(const Ogre::String& name, const Ogre::String&,
                                                     Ogre::Resource* resource)
{
    mResource = resource;
    mFile = name;
    mLocation.clear();
    // Listening to the resource is what brings the loadingComplete call; without a resource,
    // unfinished() stays empty.
    if (resource)
        resource->addListener(this);
    Ogre::Archive* serving = mPrecedence ? mPrecedence->serving(name) : nullptr;
    // An empty stream leaves the search to the engine.
    if (!serving)
        return Ogre::DataStreamPtr();
    mLocation = serving->getName();
    return serving->open(name);
}

void ResourceReading::resourceStreamOpened(const Ogre::String& name, const Ogre::String& group,
                                           Ogre::Resource*, Ogre::DataStreamPtr&)
{
    mLocation = locationOf(name, group);
}

void ResourceReading::loadingComplete(Ogre::Resource* resource)
{
    // Only the latest resource is followed: if loading A starts B, the end of A does not clear B.
    if (resource == mResource)
        mResource = nullptr;
}
