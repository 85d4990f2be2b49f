#include "HeadlessEngine.h"

namespace media
{

HeadlessEngine::HeadlessEngine(const std::string& codecPlugin)
    : mLogManager(std::make_unique<Ogre::LogManager>())
{
    mLogManager->createLog("media.log", true, false, true);
    mRoot = std::make_unique<Ogre::Root>("", "", "");
    mBuffers = std::make_unique<Ogre::DefaultHardwareBufferManager>();
    if (!codecPlugin.empty())
        mRoot->loadPlugin(codecPlugin);
}

// Meshes hold buffers of the buffer manager, so the root (and its mesh manager) goes first.
HeadlessEngine::~HeadlessEngine()
{
    mRoot.reset();
    mBuffers.reset();
}

} // namespace media
