#pragma once

#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>

#include <string>

// A compiler of GLSL for an engine without a render system, in place of the render system's: the program
// compiles where its text (with what it includes) holds no '@' and is not empty, and fails otherwise with
// a log written
// the way Mesa writes one ("0:3(1): error: ..."), so that breaking and mending a shader shows as it does
// on a driver. Its named constants are its `uniform <type> <name>[<count>];` lines, so that scripts give
// it parameters the engine checks and keeps.
class StandInShaders : public Ogre::HighLevelGpuProgramFactory
{
public:
    StandInShaders();
    ~StandInShaders() override;
    StandInShaders(const StandInShaders&) = delete;
    StandInShaders& operator=(const StandInShaders&) = delete;

    const Ogre::String& getLanguage() const override;
    Ogre::GpuProgram* create(Ogre::ResourceManager* creator, const Ogre::String& name,
                             Ogre::ResourceHandle handle, const Ogre::String& group, bool isManual,
                             Ogre::ManualResourceLoader* loader) override;
};

// The character that the stand-in's compiler refuses.
constexpr char STAND_IN_ERROR = '@';
