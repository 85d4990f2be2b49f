#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace e2e
{

// A fresh copy of a program's run folder in a temporary directory: the configuration files and material.txt
// are copied, the program (and its companion) is linked, so a test may edit or remove any file without
// touching the build. Removed at destruction unless kept (for a look at a failed case).
class RunFolder
{
public:
    // `source` is the build's run folder, for example <build>/run/Tiskavar; `program` the executable's name.
    RunFolder(const std::filesystem::path& source, const std::string& program);
    ~RunFolder();

    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    std::filesystem::path file(const std::string& name) const { return mPath / name; }
    std::filesystem::path executable() const { return file(mProgram); }
    // The program's companion, which draws its scene into a picture: "Tiskavar-render", linked in too
    // where the build has it.
    std::string companion() const { return mProgram + "-render"; }

    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;
    void remove(const std::string& name) const;
    // Files directly in the folder whose names start with `prefix`, sorted.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const;
    // The directories and archives that resources.cfg lists (its FileSystem and Zip lines), in its order.
    std::vector<std::filesystem::path> resourceLocations() const;
    // Adds a resource location to resources.cfg (a FileSystem line in its [General] group).
    void addResourceLocation(const std::filesystem::path& directory) const;
    // Drops every resource location line of resources.cfg for which `drop` holds.
    void removeResourceLocations(const std::function<bool(const std::filesystem::path&)>& drop) const;

    void keep() { mKeep = true; }

private:
    std::filesystem::path mPath;
    std::string mProgram;
    bool mKeep = false;
};

} // namespace e2e
