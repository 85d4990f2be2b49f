#pragma once

#include <OgreDataStream.h>

#include <string>

namespace live
{
// A script of a resource group, opened from the folder that holds it: the group knows the files that its
// folders held when it was made, and a script saved there since is found too. Null where there is none.
Ogre::DataStreamPtr openScript(const std::string& file, const std::string& group);

// The script's text, or empty.
std::string scriptText(const std::string& file, const std::string& group);
} // namespace live
