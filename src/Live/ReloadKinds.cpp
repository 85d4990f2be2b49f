#include "ReloadKinds.h"

#include "Kinds/Actions.h"

namespace live
{
namespace
{
// Which programs a source feeds, and which textures a picture is, is known only from the engine's
// resources: the action looks them up, and a file that none comes from costs that look-up alone.
bool anyFile(const std::string&)
{
    return true;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

const std::vector<ReloadKind>& reloadKinds()
{
    static const std::vector<ReloadKind> kinds{
        // First, so that every other kind finds a file made since the start.
        {nullptr, anyFile, indexNewFile},
        // Saved again as it was, it shows a material defined since it named it.
        {SELECTION_FILE, nullptr, reloadSelection, true},
        {RESOURCES_FILE, nullptr, noteRestartNeeded},
        // Material and program scripts (.material, .program).
        {nullptr, isScript, reloadScripts},
        // GLSL sources, and the files that they pull in with #include.
        {nullptr, anyFile, reloadSources},
        {nullptr, anyFile, reloadTextures},
    };
    return kinds;
}

bool isScript(const std::string& file)
{
    return endsWith(file, ".material") || endsWith(file, ".program");
}

bool concerns(const ReloadKind& kind, const SavedFile& file)
{
    if (kind.runFile)
        return file.inRunFolder && file.name == kind.runFile;
    return !file.groups.empty() && kind.concerns(file.name);
}
} // namespace live
