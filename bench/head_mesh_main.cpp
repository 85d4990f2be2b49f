// The head mesh at another detail, for the benchmark's runs that measure the cost of triangles:
//   bench_head_mesh <output folder> <detail>
// writes ogrehead.mesh into the folder, and its number of triangles into head_triangles.txt there.
#include "HeadlessEngine.h"
#include "MeshExport.h"
#include "Meshes.h"

#include <OgreException.h>

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: " << argv[0] << " <output folder> <detail>\n";
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    try
    {
        const media::HeadlessEngine engine("");
        const std::vector<media::MeshPart> head = media::headMesh(std::stof(argv[2]));
        media::exportMesh(head, folder + "ogrehead.mesh");
        std::size_t triangles = 0;
        for (const media::MeshPart& part : head)
            triangles += part.indices.size() / 3;
        std::ofstream(folder + "head_triangles.txt") << triangles << "\n";
    }
    catch (const Ogre::Exception& e)
    {
        std::cerr << argv[0] << ": " << e.getFullDescription() << "\n";
        return 1;
    }
    return 0;
}
