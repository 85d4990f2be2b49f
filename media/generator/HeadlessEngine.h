#pragma once

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <memory>
#include <string>

namespace media
{

// An engine without a window or render system: enough to build, save and load meshes and to encode and
// decode images. The log goes nowhere, so that a build prints only what the build itself says.
class HeadlessEngine
{
public:
    // codecPlugin: path of an image codec plug-in (for example .../OGRE/Codec_STBI), or empty for none.
    explicit HeadlessEngine(const std::string& codecPlugin);
    ~HeadlessEngine();

    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

private:
    std::unique_ptr<Ogre::LogManager> mLogManager;
    std::unique_ptr<Ogre::Root> mRoot;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> mBuffers;
};

} // namespace media
