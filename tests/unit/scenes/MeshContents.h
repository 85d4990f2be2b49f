#pragma once

#include <OgreColourValue.h>
#include <OgreMesh.h>
#include <OgreVector.h>

#include <vector>

// What a sub-mesh holds, read back from its buffers; absent vertex elements leave their list empty.
struct MeshContents
{
    std::vector<Ogre::Vector3> positions;
    std::vector<Ogre::Vector3> normals;
    std::vector<Ogre::Vector2> uvs;
    std::vector<Ogre::ColourValue> colours;
    std::vector<Ogre::uint32> indices;
};

// The vertices that a sub-mesh draws: its own or the mesh's shared ones.
const Ogre::VertexData& vertexDataOf(const Ogre::Mesh& mesh, unsigned short index);

MeshContents readSubMesh(const Ogre::Mesh& mesh, unsigned short index);
