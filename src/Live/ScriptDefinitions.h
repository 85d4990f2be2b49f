#pragma once

#include "ScriptListener.h"

#include <OgreGpuProgramParams.h>
#include <OgreResource.h>
#include <OgreTextureUnitState.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace live
{
// What one script defines in the engine's stores (materials, programs, named samplers and shared
// parameter sets), taken out of them while the script's new text is read. Where the new text fails,
// what it defined is removed and the very objects taken aside go back: whatever holds them (the scene's
// entities, passes of other scripts' materials) shows exactly what it showed, with nothing derived
// again. Defining the old text again instead would read the file as it no longer is.
class ScriptDefinitions
{
public:
    // Takes out what `file` defines in `group` as its read in use says (`used`, and the materials and
    // programs that the index holds of it): those that it is the origin of, and the samplers and shared
    // parameter sets.
    ScriptDefinitions(const std::string& file, const std::string& group, const ScriptRead& used,
                      const std::vector<std::string>& materials, const std::vector<std::string>& programs);

    // Removes what the read that failed defined since and puts back what was taken aside.
    void restore(const ScriptRead& failed);

    std::vector<std::string> materialNames() const;
    std::vector<std::string> programNames() const;
    // The samplers and shared parameter sets taken aside: what other scripts' materials may hold.
    std::vector<std::string> samplerNames() const;
    std::vector<std::string> sharedNames() const;

    struct Taken
    {
        Ogre::ResourceManager* manager;
        Ogre::ResourcePtr resource;
    };

private:
    std::string mFile;
    std::string mGroup;
    std::vector<Taken> mMaterials;
    std::vector<Taken> mPrograms;
    std::map<std::string, Ogre::SamplerPtr> mSamplers;
    std::map<std::string, Ogre::GpuSharedParametersPtr> mShared;
    // The names that the stores held once these were taken out: a name that comes after is the new text's.
    std::set<std::string> mSamplersLeft;
    std::set<std::string> mSharedLeft;
};

// The named samplers and shared parameter sets that the engine holds now, by name.
const std::map<std::string, Ogre::SamplerPtr>& namedSamplers();
const std::map<std::string, Ogre::GpuSharedParametersPtr>& sharedParameterSets();

// The script that defines a material or a program of the name already, for the group: its origin, or
// "the program" for one made in code; empty where there is none.
std::string materialDefinedBy(const std::string& name, const std::string& group);
std::string programDefinedBy(const std::string& name, const std::string& group);
} // namespace live
