/*
 * Gathers the facts that accompany a picture into a sidecar: some are passed in, the rest read
 * from the camera, the engine and the clock.
 */
#include "App/ViewDescription.h"

#include <OgreCamera.h>
#include <OgrePrerequisites.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>

#include <chrono>

std::string engineVersion()
{
    // Macros, so this is the version of the headers compiled against.
    return "OGRE " + std::to_string(OGRE_VERSION_MAJOR) + "." + std::to_string(OGRE_VERSION_MINOR) + "." +
           std::to_string(OGRE_VERSION_PATCH) + " (" + OGRE_VERSION_NAME + ")";
}

pictures::Sidecar describeView(const std::string& program, const std::string& material,
                               const Ogre::Camera& camera, const std::string& filtering,
                               const std::string& polygonMode, pictures::PictureSize size)
{
    pictures::Sidecar sidecar;
    sidecar.program = program;
    sidecar.material = material;
    // Derived values include the parent nodes' transforms, which a camera attached to a scene node
    // needs to give its place in the world.
    sidecar.cameraPosition = camera.getDerivedPosition();
    sidecar.cameraOrientation = camera.getDerivedOrientation();
    sidecar.filtering = filtering;
    sidecar.polygonMode = polygonMode;
    sidecar.size = size;
    sidecar.engine = engineVersion();
    const Ogre::RenderSystem* renderer = Ogre::Root::getSingleton().getRenderSystem();
    // An engine with no render system chosen yields an empty name.
    sidecar.renderSystem = renderer ? renderer->getName() : std::string();
    sidecar.time = pictures::utcTime(std::chrono::system_clock::now());
    return sidecar;
}
