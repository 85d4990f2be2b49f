#include "ScriptFiles.h"

#include <OgreResourceGroupManager.h>

namespace live
{
Ogre::DataStreamPtr openScript(const std::string& file, const std::string& group)
{
    // The engine throws for an empty name rather than finding nothing.
    if (file.empty())
        return Ogre::DataStreamPtr();
    return Ogre::ResourceGroupManager::getSingleton().openResource(file, group, nullptr, false);
}

std::string scriptText(const std::string& file, const std::string& group)
{
    Ogre::DataStreamPtr stream = openScript(file, group);
    return stream ? stream->getAsString() : std::string();
}
} // namespace live
