#pragma once

#include <OgreSceneManager.h>

#include <string>

namespace utils
{
// Builds the square, textured, vertex-coloured quad mesh that lets a scene show a material without a
// mesh file.
class ManualObjectFactory
{
public:
    ManualObjectFactory() = delete;

    // The name of both the manual object and the mesh made from it.
    static const std::string QUAD_NAME;

    // The scene manager that receives the quad; may be called again to switch managers.
    static void Init(Ogre::SceneManager* sceneMgr);

    // The mesh QUAD_NAME in the default resource group: a 2*size by 2*size square in the plane z = 0,
    // facing +Z, with materialName on its one sub-mesh. The manual object stays, unattached, in the
    // scene manager, so a second call on one manager fails with the engine's duplicate-name exception.
    static void CreateQuad(const std::string& materialName, float size);

private:
    static Ogre::SceneManager* mp_SceneMgr;
};
} // namespace utils
