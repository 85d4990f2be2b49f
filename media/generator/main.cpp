// Writes the project's meshes and textures into one folder:
//   media_generator <output folder> <image codec plug-in>
#include "HeadlessEngine.h"
#include "MeshExport.h"
#include "Meshes.h"
#include "Textures.h"

#include <OgreException.h>

#include <iostream>

// Returns 2 for a wrong argument count, 1 when the engine throws and 0 once everything is written.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: " << argv[0] << " <output folder> <image codec plug-in>\n";
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    try
    {
        // Named so that it lives until the try block ends; a temporary would be destroyed before
        // the exports below run.
        const media::HeadlessEngine engine(argv[2]);
        media::exportMesh(media::sphereMesh(), folder + "sphere.mesh");
        media::exportMesh(media::headMesh(), folder + "ogrehead.mesh");
        for (const media::TextureFile& texture : media::allTextures())
            texture.image.save(folder + texture.name);
    }
    catch (const Ogre::Exception& e)
    {
        std::cerr << argv[0] << ": " << e.getFullDescription() << "\n";
        return 1;
    }
    return 0;
}
