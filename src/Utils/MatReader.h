#pragma once

#include <optional>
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
    // the name made safe to show. A file of that name that is no regular file (a FIFO, a device, a
    // directory) is not opened, and a last line longer than the 64 KiB read from the file's end is no
    // name: both give the empty name too, with a line on standard error that says why.
    static std::string Read(std::string matFile);

    // The same name, read without a word (false when the file is not opened); `refusal`, where given,
    // gets the line that says why a file is not taken, or nothing.
    static bool ReadQuietly(const std::string& matFile, std::string& materialName,
                            std::string* refusal = nullptr);

    // From now on every read gives `name`, whatever the file says, and announces it as usual: a run that
    // is told its material (<Program>-render --material). `source` stands for the file in what is said
    // of the name ("--material").
    static void Override(const std::string& name, const std::string& source);
    // What stands for `matFile` in what is said of the name it gives: the file, or an override's source.
    static std::string Source(const std::string& matFile);

private:
    struct Given
    {
        std::string name;
        std::string source;
    };
    static std::optional<Given> mp_Given;
};
} // namespace utils
