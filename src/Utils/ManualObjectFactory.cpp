#include "ManualObjectFactory.h"

#include "InitCheck.h"

#include <OgreManualObject.h>

namespace utils
{
const std::string ManualObjectFactory::QUAD_NAME = "Quad";

Ogre::SceneManager* ManualObjectFactory::mp_SceneMgr = nullptr;

void ManualObjectFactory::Init(Ogre::SceneManager* sceneMgr)
{
    mp_SceneMgr = sceneMgr;
}

void ManualObjectFactory::CreateQuad(const std::string& materialName, float size)
{
    Ogre::SceneManager* sceneMgr =
        initialisedSceneManager(mp_SceneMgr, "utils::ManualObjectFactory::CreateQuad");
    Ogre::ManualObject* manual = sceneMgr->createManualObject(QUAD_NAME);
    manual->begin(materialName, Ogre::RenderOperation::OT_TRIANGLE_LIST,
                  Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);

    // Texture (0, 0) at the top-left corner, as an image is laid out; a colour per corner shows which is
    // which.
    manual->position(-size, -size, 0);
    manual->textureCoord(0, 1);
    manual->colour(0, 1, 0, 1);

    manual->position(-size, size, 0);
    manual->textureCoord(0, 0);
    manual->colour(0, 0, 1, 1);

    manual->position(size, -size, 0);
    manual->textureCoord(1, 1);
    manual->colour(1, 1, 1, 1);

    manual->position(size, size, 0);
    manual->textureCoord(1, 0);
    manual->colour(1, 0, 0, 1);

    // Both triangles wind counter-clockwise seen from +Z, so the front face looks toward +Z.
    for (Ogre::uint32 index : {0, 2, 1, 2, 3, 1})
        manual->index(index);
    manual->end();

    manual->convertToMesh(QUAD_NAME, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}
} // namespace utils
