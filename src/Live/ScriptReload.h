#pragma once

#include "Problems.h"
#include "ScriptReader.h"

#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
class SubEntity;
} // namespace Ogre

namespace live
{
class ScriptDefinitions;

// Defines the materials, programs, samplers and shared parameter sets of one script again from its text
// on disk, in the script's resource group. The old definitions are taken aside, so the new text is read
// as at start. Where the new text fails in any way, every definition of the script stays as it was;
// where it reads, the scene's entities and the other scripts' materials are given the new ones, and a
// material the script no longer defines shows as the engine's default.
class ScriptReload
{
public:
    explicit ScriptReload(ScriptReader& reader) : mReader(reader) {}

    struct Result
    {
        // All that the read found, in the files where it found it.
        std::vector<Problem> problems;
        // Whether the new text is used: false leaves every definition of the script as it was.
        bool used = false;
        // What the script defines now, where it is used.
        std::vector<std::string> programs;
        std::vector<std::string> materials;
        // The programs that it defined before, where it is used.
        std::vector<std::string> programsBefore;
        // The scripts to read again for what changed: those that import it, whose materials run its
        // programs (old or new) or hold its samplers or shared parameters.
        std::vector<ScriptFile> dependents;
    };

    Result reload(const ScriptFile& script, Ogre::SceneManager& scene);

    // The parts were given a material since a read took theirs away (a selection, say): a later read that
    // defines that one again leaves them as they are.
    void givenAnother(const std::vector<Ogre::SubEntity*>& parts);

    // What depends on what, which the reloads keep.
    DependencyIndex& index() { return mReader.index(); }

private:
    // Parts of the scene's entities that show the engine's default because a read took their material
    // away, with the material's name and group: a later read that defines it again gives it back.
    struct Fallen
    {
        Ogre::SubEntity* part;
        std::string material;
        std::string group;
    };
    // What holds the definitions taken aside is given those of the same names that the stores hold now.
    void bindAgain(const ScriptDefinitions& aside, Ogre::SceneManager& scene, const std::string& group);
    void rebindEntities(Ogre::SceneManager& scene, const std::vector<std::string>& materials,
                        const std::string& group);

    ScriptReader& mReader;
    std::vector<Fallen> mFallen;
};
} // namespace live
