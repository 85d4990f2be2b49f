/*
 * Sets up a temporary run folder and edits the files in it. The constructor makes the directory,
 * copies the configuration and links the executables; the destructor deletes it all unless keep()
 * was called. Changes to resources.cfg read the whole file, rebuild it line by line and write it
 * back, with locationOf deciding which lines name a resource.
 */
#include "RunFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace e2e
{

namespace
{
const char* const COPIED[] = {"plugins.cfg", "ogre.cfg", "resources.cfg", "material.txt"};

// The program is looked for first: a constructor that throws runs no destructor to remove the directory.
fs::path makeTemporaryDirectory(const fs::path& source, const std::string& program)
{
    if (!fs::exists(source / program))
        throw std::runtime_error("no program " + (source / program).string() + ": build it first");
    // mkdtemp replaces the six X's in place, so `pattern` holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / ("e2e-" + program + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    return pattern;
}

// The directory of a "FileSystem=" or "Zip=" line, empty for any other line.
fs::path locationOf(const std::string& line)
{
    // "Zip=/a/b.zip" gives /a/b.zip. The name must match exactly: a space before the equals sign
    // makes it some other line.
    const auto equals = line.find('=');
    if (equals == std::string::npos || line.rfind('#', 0) == 0)
        return {};
    const std::string type = line.substr(0, equals);
    if (type != "FileSystem" && type != "Zip")
        return {};
    return line.substr(equals + 1);
}
} // namespace

RunFolder::RunFolder(const fs::path& source, const std::string& program)
    : mPath(makeTemporaryDirectory(source, program)), mProgram(program)
{
    for (const char* name : COPIED)
        if (fs::exists(source / name))
            fs::copy_file(source / name, mPath / name);
    // canonical makes the target absolute; a relative one would be looked up from the temporary
    // directory.
    fs::create_symlink(fs::canonical(source / program), mPath / program);
    if (fs::exists(source / companion()))
        fs::create_symlink(fs::canonical(source / companion()), mPath / companion());
}

RunFolder::~RunFolder()
{
    if (mKeep)
        return;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    // Links are removed themselves, not what they point to.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

void RunFolder::write(const std::string& name, const std::string& content) const
{
    // Lets `name` contain subfolders that do not exist yet.
    fs::create_directories(file(name).parent_path());
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        throw std::runtime_error("cannot write " + file(name).string());
}

std::string RunFolder::read(const std::string& name) const
{
    // A file that cannot be opened reads as empty text, so the resources.cfg methods treat a
    // missing file as one without lines.
    std::ifstream in(file(name), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void RunFolder::remove(const std::string& name) const
{
    fs::remove(file(name));
}

std::vector<std::string> RunFolder::filesStartingWith(const std::string& prefix) const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(mPath))
    {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0)
            names.push_back(name);
    }
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<fs::path> RunFolder::resourceLocations() const
{
    std::vector<fs::path> locations;
    std::istringstream in(read("resources.cfg"));
    for (std::string line; std::getline(in, line);)
        if (fs::path location = locationOf(line); !location.empty())
            locations.push_back(std::move(location));
    return locations;
}

void RunFolder::addResourceLocation(const fs::path& directory) const
{
    std::istringstream in(read("resources.cfg"));
    std::ostringstream out;
    bool added = false;
    for (std::string line; std::getline(in, line);)
    {
        out << line << '\n';
        // The new line goes right below the first [General] header, ahead of the locations already
        // listed there. Without a line that is exactly that header, a new group is appended at the
        // end.
        if (line == "[General]" && !added)
        {
            out << "FileSystem=" << directory.string() << '\n';
            added = true;
        }
    }
    if (!added)
        out << "[General]\nFileSystem=" << directory.string() << '\n';
    write("resources.cfg", out.str());
}

void RunFolder::removeResourceLocations(const std::function<bool(const fs::path&)>& drop) const
{
    std::istringstream in(read("resources.cfg"));
    std::ostringstream out;
    for (std::string line; std::getline(in, line);)
    {
        const fs::path location = locationOf(line);
        // Comments, group headers and other settings have no location and are kept without asking
        // `drop`.
        if (location.empty() || !drop(location))
            out << line << '\n';
    }
    write("resources.cfg", out.str());
}

} // namespace e2e
