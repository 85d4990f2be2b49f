#pragma once

#include <OgreImage.h>
#include <OgreMesh.h>

#include <string>
#include <vector>

// The generated media folder, opened once per test program through a headless engine that decodes
// images with the programs' own codec.
namespace media_test
{

Ogre::MeshPtr loadMesh(const std::string& name);
// The material names that the mesh's file gives its sub-meshes, in order. (A loaded sub-mesh keeps a
// name only for a material that this engine knows, and it knows none.)
std::vector<std::string> materialNamesInFile(const std::string& mesh);
Ogre::Image loadImage(const std::string& name);

} // namespace media_test
