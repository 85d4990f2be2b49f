#pragma once

#include <string>
#include <vector>

// What the file watcher looks up on disk when a folder comes to be watched: nothing here runs per frame.
namespace live
{
// The folder that holds `path` ("a/b" for "a/b/c", "/" for "/a", "." for "a"); a path's trailing
// slashes are not a level.
std::string parentOf(const std::string& path);

// The names in a folder, without "." and ".."; none if it cannot be read.
std::vector<std::string> entriesOf(const std::string& folder);

// A regular file, or a link to one.
bool isFile(const std::string& path);
bool isLink(const std::string& path);
} // namespace live
