#pragma once

#include <OgreMaterial.h>

#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
class SubEntity;
} // namespace Ogre

namespace live
{
class Problems;

// The material that the material-selection file names, switched while the program runs: every part of
// the scene that showed the selected material at start shows the newly selected one.
class MaterialSelection
{
public:
    explicit MaterialSelection(std::string file) : mFile(std::move(file)) {}

    // Finds the parts of the scene that show the material the file selects now, as the scene read it,
    // and says what is amiss with it: a name that no script defines, materials that show black for want
    // of light.
    void start(Ogre::SceneManager& scene, Problems& problems);

    // Reads the file again, announcing the name as at start, and shows that material on those parts.
    void reload(Problems& problems);

    // A script defined `materials` anew, or no longer: where the selected one is among them, those parts
    // show it, or the engine's default where it is gone, which is said.
    void defined(const std::vector<std::string>& materials, Problems& problems);

    const std::string& file() const { return mFile; }
    // The name that the file selects now, as last read.
    const std::string& selected() const { return mSelected; }
    // The parts that show the selected material.
    const std::vector<Ogre::SubEntity*>& parts() const { return mParts; }

private:
    // Shows the selected material on the parts; false where it is amiss, which is said.
    bool show(Problems& problems);

    std::string mFile;
    std::string mSelected;
    std::vector<Ogre::SubEntity*> mParts;
};
} // namespace live
