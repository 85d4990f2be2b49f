#pragma once

#include "Problems.h"

#include <OgreScriptCompiler.h>

#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
}

namespace live
{
// Defines the materials and programs of one script again from its text on disk, in the script's resource
// group. The old definitions go first, so the new text is read as at start; the scene's entities and the
// other scripts' materials are then given the new ones, and a material the script no longer defines
// shows as the engine's default.
class ScriptReload : private Ogre::ScriptCompilerListener
{
public:
    struct Result
    {
        // One per error the script compiler found, in the file where it found it.
        std::vector<Problem> errors;
        // The programs the script defines now, by name.
        std::vector<std::string> programs;
    };

    Result reload(const std::string& file, const std::string& group, Ogre::SceneManager& scene);

private:
    void handleError(Ogre::ScriptCompiler* compiler, Ogre::uint32 code, const Ogre::String& file, int line,
                     const Ogre::String& message) override;

    std::string mFile;
    std::vector<Problem> mErrors;
};
} // namespace live
