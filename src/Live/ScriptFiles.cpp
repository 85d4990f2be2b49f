#include "ScriptFiles.h"

#include <OgreArchive.h>
#include <OgreResourceGroupManager.h>

namespace live
{
Ogre::DataStreamPtr openScript(const std::string& file, const std::string& group)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    Ogre::DataStreamPtr text = groups.openResource(file, group, nullptr, false);
    for (const auto& location : groups.getResourceLocationList(group))
    {
        if (!text && location.archive->exists(file))
            text = location.archive->open(file);
    }
    return text;
}

std::string scriptText(const std::string& file, const std::string& group)
{
    Ogre::DataStreamPtr stream = openScript(file, group);
    return stream ? stream->getAsString() : std::string();
}
} // namespace live
