#pragma once

#include <OgreResource.h>

#include <string>

namespace live
{
// Called as the engine opens `file` for `resource`: when that is a program opening its source and the
// source's includes come back around to a file that includes them, throws, saying where. The engine
// would follow them until its stack overflows; it takes the throw as the program failing to build,
// whether it is reading a script at start, a script saved, or loading a material.
void refuseIncludeCycle(const std::string& file, const Ogre::Resource* resource);
} // namespace live
