#include "SceneTestEngine.h"

#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

SceneTestEngine::SceneTestEngine(Media media)
{
    // What the render system's start would do: the default material that unnamed materials fall back to.
    Ogre::MaterialManager::getSingleton().initialise();
    if (media == Media::Present)
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(DEMO_MEDIA_DIR, "FileSystem");
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    mSceneMgr = Ogre::Root::getSingleton().createSceneManager();
}
