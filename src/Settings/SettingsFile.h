#pragma once

#include <OgreConfigOptionMap.h>
#include <OgreRoot.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The render settings file (ogre.cfg), saved so that a failed save (a full disk, a read-only folder)
// never leaves it empty or cut, nor do two programs saving at once: the settings go to a new file of a
// name of its own beside it, which then replaces it in one step, with the old file's mode and owner. The
// text is the engine's own: the active render system, then each render system's options.
struct RenderSystemSettings
{
    Ogre::String name;
    Ogre::ConfigOptionMap options;
};

std::string settingsText(const Ogre::String& activeRenderSystem,
                         const std::vector<RenderSystemSettings>& all);

// The regular file that replaceFile(path) replaces: `path`, or the file that a symbolic link of that
// name leads to, so that the link stays; `path` itself where there is nothing of that name yet. Throws an
// Ogre::IOException that names `path` where it is no regular file: a folder, a FIFO, a device (which a
// rename would replace by a file, and for a user who may, such as root, even a device of the system's),
// or a link to nothing or in a circle.
std::filesystem::path replacementTarget(const std::string& path);

// Replaces replacementTarget(path) with `content`; throws an Ogre::IOException that says why, naming
// `path`, when it cannot, and leaves the old file as it was.
void replaceFile(const std::string& path, const std::string& content);

// The root's render systems and their settings, saved to `path`.
void saveSettings(Ogre::Root& root, const std::string& path);
