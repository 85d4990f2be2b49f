/*
 * Opens the generated media on first use and hands out meshes, images and the material names
 * written in mesh files. Each public function goes through openOnce, so a test needs no setup and
 * may call them in any order. A listener on the mesh manager records the names while a mesh is
 * being read, which is why materialNamesInFile loads the mesh before it looks them up.
 */
#include "MediaFolder.h"

#include "HeadlessEngine.h"

#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreResourceGroupManager.h>

#include <map>

namespace media_test
{
namespace
{

const char* const GROUP = "GeneratedMedia";

class MaterialNameRecorder : public Ogre::MeshSerializerListener
{
public:
    void processMaterialName(Ogre::Mesh* mesh, Ogre::String* name) override
    {
        names[mesh->getName()].push_back(*name);
    }
    void processSkeletonName(Ogre::Mesh*, Ogre::String*) override {}
    void processMeshCompleted(Ogre::Mesh*) override {}

    std::map<std::string, std::vector<std::string>> names;
};

MaterialNameRecorder& openOnce()
{
    // The engine is built first because the singletons used below need it, and as a static it is
    // destroyed after the recorder.
    static const media::HeadlessEngine engine(PROGRAMS_IMAGE_CODEC);
    static MaterialNameRecorder recorder;
    static const bool opened = []
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(DEMO_MEDIA_DIR, "FileSystem", GROUP);
        groups.initialiseResourceGroup(GROUP);
        Ogre::MeshManager::getSingleton().setListener(&recorder);
        return true;
    }();
    (void)opened;
    return recorder;
}

} // namespace

Ogre::MeshPtr loadMesh(const std::string& name)
{
    openOnce();
    return Ogre::MeshManager::getSingleton().load(name, GROUP);
}

std::vector<std::string> materialNamesInFile(const std::string& mesh)
{
    loadMesh(mesh);
    // Loading a mesh that is already loaded does not read its file again, so its names are not
    // recorded twice.
    return openOnce().names[mesh];
}

Ogre::Image loadImage(const std::string& name)
{
    openOnce();
    Ogre::Image image;
    image.load(name, GROUP);
    return image;
}

} // namespace media_test
