/*
 * Makes the first loaded renderer active where the root has none, then restores the saved
 * configuration over it; with no renderer loaded it throws before changing the root.
 */
#include "Settings/SavedSettings.h"

void restoreSavedSettings(Ogre::Root& root, const std::string& pluginsFile)
{
    const Ogre::RenderSystemList& renderers = root.getAvailableRenderers();
    if (renderers.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE,
                    "No render system is loaded: " + pluginsFile + " must name RenderSystem_GL",
                    "BaseApplication::configure");
    if (!root.getRenderSystem())
        root.setRenderSystem(renderers.front());
    root.restoreConfig();
}
