#pragma once

#include <OgreResource.h>

#include <string>

namespace live
{
// Called as the engine opens `file` for `resource`: when that is a program opening its source and the
// source's includes come back around to a file that includes them, or one names no file, throws, saying
// where. The engine would follow a cycle until its stack overflows, and throws for a file of no name in
// words that name neither the shader nor the line; it takes the throw as the program failing to build,
// whether it is reading a script at start, a script saved, or loading a material.
void refuseBrokenIncludes(const std::string& file, const Ogre::Resource* resource);
} // namespace live
