// The material-selection file reader on any bytes: it never fails, and it selects what the format says,
// the last line that is not empty once its line ending (LF, or CR LF) is taken off, blanks and all, where
// that line starts within the last 64 KiB that the reader reads (otherwise nothing).
#include "MemoryFile.h"
#include "Utils/MatReader.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace
{
const std::size_t READ_LIMIT = 64 * 1024;

std::string lastNonEmptyLine(const std::string& content)
{
    std::string selected;
    std::size_t selectedStart = 0;
    std::size_t start = 0;
    while (start < content.size())
    {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
        {
            selected = line;
            selectedStart = start;
        }
        start = end + 1;
    }
    const bool read = content.size() <= READ_LIMIT || selectedStart > content.size() - READ_LIMIT;
    return read ? selected : std::string();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader announces its choice on standard output; a fuzzer's millions of lines would only slow it.
    std::cout.setstate(std::ios::badbit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::MemoryFile file;
    file.write(data, size);
    const std::string selected = utils::MatReader::Read(file.path());
    if (selected != lastNonEmptyLine(std::string(reinterpret_cast<const char*>(data), size)))
        std::abort();
    return 0;
}
