#pragma once

#include <string>

namespace utils
{
// Reads the name of the material to show from the material-selection file.
class MatReader
{
public:
    MatReader() = delete;

    // The last non-empty line of the file, without its line ending (LF or CR LF); blanks are kept.
    // A file that cannot be opened gives the empty name. Both outcomes are announced on standard output,
    // the name's control bytes escaped.
    static std::string Read(std::string matFile);

    // The same name, read without a word on standard output (false when the file cannot be opened).
    static bool ReadQuietly(const std::string& matFile, std::string& materialName);
};
} // namespace utils
