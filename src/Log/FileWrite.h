#pragma once

#include <string>

// Writes all of `bytes` to the open file `fd`, going on after partial writes and interruptions; 0, or the
// error that stopped it (ENOSPC on a full disk, say).
int writeAll(int fd, const std::string& bytes);
