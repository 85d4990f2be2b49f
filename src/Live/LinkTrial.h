#pragma once

#include <OgreGpuProgram.h>

#include <string>
#include <vector>

namespace live
{
// A shader of a program that a pass links: the text that the engine compiled it from.
struct LinkedText
{
    Ogre::GpuProgramType type;
    std::string text;
};

// Links shaders aside, on the render system's current GL context, as one GL program: a pass's vertex
// and fragment shaders and those that they attach. The engine links a pass's programs only when it first
// draws it, and says nothing when they do not link. Returns the linker's errors, none when they link.
std::vector<std::string> linkErrors(const std::vector<LinkedText>& shaders);
} // namespace live
