#pragma once

#include <OgreConfigDialog.h>
#include <OgreRoot.h>

// The configuration dialog "Rendering Settings": the render system and its options, each stepped through
// its values with the arrows at its ends (or the keys: Up and Down choose a row, Left and Right step it),
// Accept (Return) and Cancel (Escape). Closing the window, by its close button or the window manager, is
// a Cancel. Each choice goes to the root's render system as it is made; saving them is the caller's.
class SettingsDialog : public Ogre::ConfigDialog
{
public:
    explicit SettingsDialog(Ogre::Root& root);

    bool display() override;

private:
    Ogre::Root& mRoot;
};
