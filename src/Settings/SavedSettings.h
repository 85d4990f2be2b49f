#pragma once

#include <OgreRoot.h>

#include <string>

// Gives the root a render system and the settings saved for it, which the dialog starts from and a
// picture is drawn with. Throws when `pluginsFile` loaded no render system: a user would face a dialog
// with nothing to choose and no word why. Saved settings that name none of those loaded leave the first
// one chosen.
void restoreSavedSettings(Ogre::Root& root, const std::string& pluginsFile);
