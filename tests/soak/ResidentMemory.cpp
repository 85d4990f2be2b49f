/*
 * Looks through the process's status for its resident size, and gives -1 when the file or the
 * field is not there.
 */
#include "ResidentMemory.h"

#include <fstream>
#include <string>

namespace soak
{

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string field; status >> field;)
    {
        if (field == "VmRSS:")
        {
            long kib = -1;
            status >> kib;
            return kib;
        }
        // Drops the rest of the line, so that the next word read is a field's name.
        status.ignore(4096, '\n');
    }
    return -1;
}

} // namespace soak
