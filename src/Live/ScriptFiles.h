#pragma once

#include <OgreDataStream.h>

#include <string>

namespace live
{
// A script of a resource group, as the group knows it: a script saved since the start has joined its
// location's index before any reload reads it. Null where there is none.
Ogre::DataStreamPtr openScript(const std::string& file, const std::string& group);

// The script's text, or empty.
std::string scriptText(const std::string& file, const std::string& group);
} // namespace live
