#pragma once

#include <OgreColourValue.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreVector.h>

#include <string>

namespace utils
{
// Creates an object, its scene node and the link between them under names formed from one base name.
// The nodes it returns are free-standing: the caller puts them into the scene graph.
class NodeFactory
{
public:
    NodeFactory() = delete;

    // The scene manager in which everything is created; may be called again to switch managers.
    static void Init(Ogre::SceneManager* sceneMgr);

    // The entity name+"Entity" of the existing mesh "plane", with material, on the node name+"Node".
    static Ogre::Node* createPlane(const std::string& name, const std::string& material);

    // The node name+"Node" carrying the point light name+"Entity" at position (relative to the node),
    // with the marker sphere of createSphereNode(name, position, 0.025) as its child.
    static Ogre::Node* createLightNode(const std::string& name, const Ogre::Vector3& position,
                                       const Ogre::Vector3& direction, const Ogre::ColourValue& diffuse);

    // The node name+"BallNode" at position, scaled by scale, carrying the entity name+"BallEntity" of
    // "sphere.mesh".
    static Ogre::Node* createSphereNode(const std::string& name, const Ogre::Vector3& position, float scale);

    // A spotlight named name, inner angle 5 and outer angle 45 degrees, falloff 0; attached to nothing.
    static Ogre::Light* createSpotLight(const std::string& name, const Ogre::Vector3& position,
                                        const Ogre::Vector3& direction, const Ogre::ColourValue& diffuse);

    // A point light named name; attached to nothing.
    static Ogre::Light* createPointLight(const std::string& name, const Ogre::Vector3& position,
                                         const Ogre::Vector3& direction, const Ogre::ColourValue& diffuse);

private:
    static Ogre::SceneManager* mp_SceneMgr;
};
} // namespace utils
