#pragma once

#include <sys/types.h>

#include <string>

// What a file of the mode `mode` (stat's st_mode) is where it is no regular file: "a FIFO", "a directory",
// "a character device"...
std::string kindOf(mode_t mode);
