#pragma once

#include <string>

// The engine takes a FileSystem location that can hold nothing (a file, a loop of symbolic links, a
// folder that does not exist) without a word, and a user then wonders why the media there are not found. Says so on standard error,
// naming the location and `resourcesFile`, where it is listed; the location is declared all the same.
void warnOfUnusableLocation(const std::string& type, const std::string& location,
                            const std::string& resourcesFile);
