#include "Actions.h"

#include <OgreArchive.h>
#include <OgreResourceGroupManager.h>

namespace live
{
namespace
{
// The engine indexes a location's files when the location is added, each name to the last location
// added that holds it. Adding the location again, and every location after it in the group's order,
// indexes the file as a fresh start would, and leaves the order as it was.
void addAgainFrom(const std::string& group, size_t first)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    const Ogre::ResourceGroupManager::LocationList locations = groups.getResourceLocationList(group);
    for (size_t i = first; i < locations.size(); ++i)
        groups.removeResourceLocation(locations[i].archive->getName(), group);
    for (size_t i = first; i < locations.size(); ++i)
    {
        const Ogre::Archive& archive = *locations[i].archive;
        groups.addResourceLocation(archive.getName(), archive.getType(), group, locations[i].recursive,
                                   archive.isReadOnly());
    }
}
} // namespace

void indexNewFile(const SavedFile& file, ReloadContext&)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const std::string& group : file.groups)
    {
        if (groups.resourceExists(group, file.name))
            continue;
        const Ogre::ResourceGroupManager::LocationList& locations = groups.getResourceLocationList(group);
        for (size_t i = 0; i < locations.size(); ++i)
        {
            if (locations[i].archive->exists(file.name))
            {
                addAgainFrom(group, i);
                break;
            }
        }
    }
}
} // namespace live
