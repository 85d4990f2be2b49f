#pragma once

#include <OgreConfigOptionMap.h>
#include <OgreRoot.h>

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

// Replaces `path` (the file a symbolic link of that name points to) with `content`; throws an
// Ogre::IOException that says why when it cannot, and leaves the old file as it was.
void replaceFile(const std::string& path, const std::string& content);

// The root's render systems and their settings, saved to `path`.
void saveSettings(Ogre::Root& root, const std::string& path);
