#pragma once

#include <OgreCamera.h>
#include <OgreSceneManager.h>

#include <string>

// The four programs' scenes, built with plain engine calls: the same meshes, names, lights, material
// and camera placement as the scene classes give them.
void buildDunmirelScene(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera, const std::string& material);
void buildHalvexaScene(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera, const std::string& material);
void buildBrelloqScene(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera, const std::string& material);
void buildTiskavarScene(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera, const std::string& material);
