#pragma once

#include <sys/types.h>

namespace soak
{

// The resident set size of a process in KiB, as /proc/<pid>/status reports it; -1 once it is gone.
long residentKiB(pid_t pid);

} // namespace soak
