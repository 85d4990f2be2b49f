/*
 * Describes the machine in four lines of text, from the system's own files, the uname call and the
 * engine log passed in. Single values are picked out of those texts by key, and a key that is not
 * found reads as "unknown".
 */
#include "Machine.h"

#include <sys/utsname.h>

#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>

namespace
{
// The text after "<key>" and the separator on the first line of `text` that holds the key.
std::string valueAfter(const std::string& text, const std::string& key, char separator)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        const auto at = line.find(key);
        if (at == std::string::npos)
            continue;
        // The search starts behind the key, so padding before the separator does no harm:
        // "MemTotal:   16777216 kB" gives "16777216 kB".
        const auto value = line.find(separator, at + key.size());
        if (value == std::string::npos)
            continue;
        const auto first = line.find_first_not_of(' ', value + 1);
        return first == std::string::npos ? "" : line.substr(first);
    }
    return "unknown";
}

std::string readFile(const char* path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

std::string describeMachine(const std::string& engineLog)
{
    utsname system{};
    uname(&system);
    const std::string debian = readFile("/etc/debian_version");
    std::ostringstream out;
    // MemTotal counts KiB, and stod stops at the unit behind the number, so 16777216 kB prints as
    // 16.0 GiB.
    out << "processor: " << valueAfter(readFile("/proc/cpuinfo"), "model name", ':') << ", "
        << std::thread::hardware_concurrency() << " cores\n"
        << "memory: " << std::fixed << std::setprecision(1)
        << std::stod(valueAfter(readFile("/proc/meminfo"), "MemTotal", ':')) / (1024 * 1024) << " GiB\n"
        << "system: " << system.sysname << " " << system.release << ", Debian "
        << debian.substr(0, debian.find('\n')) << "\n"
        << "renderer: " << valueAfter(engineLog, "GL_RENDERER", '=') << " (Xvfb, software)\n";
    return out.str();
}
