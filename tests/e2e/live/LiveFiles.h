#pragma once

// The files that the live-editing tests save while a program runs.
#include <filesystem>
#include <fstream>
#include <string>

inline std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The script of a material of one unlit pass, `passLines` in the pass after its lighting.
inline std::string unlitMaterial(const std::string& name, const std::string& passLines)
{
    return "material " + name +
           "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n" + passLines +
           "        }\n    }\n}\n";
}

// `text` with the first `from` in it replaced by `to`.
// How many times `part` stands in `text`, apart.
inline size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// A change to one of a fixture's files: the first `from` in it becomes `to`, or with no `from` the file
// is gone.
struct Edit
{
    const char* file;
    const char* from;
    const char* to;
};
