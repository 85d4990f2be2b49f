/*
 * Gives the benchmarks their library sizes and writes each library to disk at its first request,
 * remembering the folder for later calls.
 */
#include "LibrarySizes.h"

#include "ScriptLibrary.h"

#include <map>

namespace fs = std::filesystem;

const char* const LIBRARY_PROGRAM = "Tiskavar";

const std::vector<int>& librarySizes()
{
    static const std::vector<int> sizes = {0, 300, 3000};
    return sizes;
}

fs::path libraryFolder(int scripts)
{
    static std::map<int, fs::path> written;
    const auto known = written.find(scripts);
    if (known != written.end())
        return known->second;
    const fs::path folder = fs::path(BENCH_MEDIA_DIR) / ("library-" + std::to_string(scripts));
    // Clears files from an earlier process, since write only adds or overwrites.
    fs::remove_all(folder);
    library::write(folder, scripts);
    return written[scripts] = folder;
}
