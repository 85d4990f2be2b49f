#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz
{

// A file in memory with a path that file streams can open: each input is written to it in turn, with no
// disk in between and nothing left behind.
class MemoryFile
{
public:
    MemoryFile();
    ~MemoryFile();

    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the file's content.
    void write(const std::uint8_t* data, std::size_t size);
    const std::string& path() const { return mPath; }

private:
    int mFd;
    std::string mPath;
};

} // namespace fuzz
