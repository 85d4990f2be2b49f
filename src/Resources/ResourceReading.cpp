/*
 * Keeps a record of the latest resource the engine began to read: resourceLoading starts it,
 * resourceStreamOpened adds the location where the engine did its own search, and loadingComplete
 * ends it. What is left after a failure is what unfinished reports.
 */
#include "Resources/ResourceReading.h"

#include "Live/IncludeCycles.h"
#include "Resources/MediaLocations.h"

#include <OgreArchive.h>

namespace
{
// The first location that holds `file`, searched as the engine does: `group` first, then every group.
// Asked while the engine opens the file, so it throws nothing, whatever the group.
std::string locationOf(const std::string& file, const std::string& group)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    Ogre::StringVector order = groups.getResourceGroups();
    // The location list of an unknown group throws, hence the test. A known group comes up twice
    // in the order, which only repeats a search.
    if (groups.resourceGroupExists(group))
        order.insert(order.begin(), group);
    for (const std::string& searched : order)
        for (const auto& location : groups.getResourceLocationList(searched))
            if (location.archive->exists(file))
                return location.archive->getName();
    return {};
}
} // namespace

std::string ResourceReading::unfinished() const
{
    if (!mResource)
        return {};
    return "\"" + mFile + "\"" + (mLocation.empty() ? "" : " from " + mLocation);
}

Ogre::DataStreamPtr ResourceReading::resourceLoading(const Ogre::String& name, const Ogre::String&,
                                                     Ogre::Resource* resource)
{
    live::refuseBrokenIncludes(name, resource);
    mResource = resource;
    mFile = name;
    // Otherwise a failure before the new location is known would name the previous file's.
    mLocation.clear();
    if (resource)
        resource->addListener(this);
    Ogre::Archive* serving = mPrecedence ? mPrecedence->serving(name) : nullptr;
    // An empty stream leaves the search to the engine.
    if (!serving)
        return Ogre::DataStreamPtr();
    // Set before opening, so that a failure to open can still name it.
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
    // Resources seen earlier keep this listener, so another one's completion must not end the
    // current record.
    if (resource == mResource)
        mResource = nullptr;
}
