#pragma once

#include "Log/EngineLog.h"
#include "Overlay/Notices.h"
#include "StandInShaders.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreGpuProgram.h>
#include <OgreGpuProgramManager.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace live
{
class LiveEditing;
class ScriptReader;
class StartProblems;
} // namespace live

// A program's start without a window or render system, in the order that the programs start: the engine
// and its log, the resource locations, the scripts read through live editing's reader, a scene with a
// head that shows the material that material.txt (in the working folder) selects or else its own, a floor
// with a material of its own, and live editing over it all. Shaders are compiled by StandInShaders.
class LiveStart
{
public:
    // `locations` are the resource folders of the one group, in the order that the engine searches them
    // (and reads their scripts).
    LiveStart(const std::vector<std::filesystem::path>& locations, const std::filesystem::path& logFile,
              const std::string& codecPlugin);
    ~LiveStart();
    LiveStart(const LiveStart&) = delete;
    LiveStart& operator=(const LiveStart&) = delete;

    // Runs frames until every save seen is applied.
    void settle();
    std::string snapshot() const;

private:
    void createScene();
    void drawFrame();
    static void buildProgram(Ogre::Pass* pass, Ogre::GpuProgramType type);

    std::unique_ptr<EngineLog> mLog;
    // Before the root, which leaves its meshes' buffers to it.
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> mBuffers;
    std::unique_ptr<Ogre::Root> mRoot;
    std::unique_ptr<Ogre::DefaultTextureManager> mTextures;
    std::unique_ptr<Ogre::GpuProgramManager> mPrograms;
    std::unique_ptr<StandInShaders> mShaders;
    std::unique_ptr<live::ScriptReader> mScripts;
    std::unique_ptr<live::StartProblems> mStartProblems;
    Ogre::SceneManager* mScene = nullptr;
    Notices mNotices;
    std::unique_ptr<live::LiveEditing> mLive;
};

// The name of the group that the corpus is read in.
constexpr const char* CORPUS_GROUP = "General";
