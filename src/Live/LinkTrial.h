#pragma once

#include <string>
#include <vector>

namespace live
{
// Links a vertex and a fragment shader aside, on the render system's current GL context, from the texts
// that the engine compiled them from: the engine links a pass's programs only when it first draws it,
// and says nothing when they do not link. Returns the linker's errors, none when they link.
std::vector<std::string> linkErrors(const std::string& vertexText, const std::string& fragmentText);
} // namespace live
