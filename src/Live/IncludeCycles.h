#pragma once

#include <OgreResource.h>

#include <string>

namespace live
{
// Called as the engine opens `file` for `resource`: when that is a program opening its source and the
// source's includes come back around to a file that includes them, or one names no file, throws, saying
// where; so is a "#version" that names no version. The engine would follow a cycle until its stack overflows,
// and throws for a file of no name in words that name neither the shader nor the line, and reads a version
// past the end of a source that ends at "#version" with std::out_of_range; it takes the throw as the program
// failing to build, whether it is reading a script at start, a script saved, or loading a material.
void refuseBrokenIncludes(const std::string& file, const Ogre::Resource* resource);
} // namespace live
