#pragma once

#include <OgreColourValue.h>
#include <OgreMesh.h>
#include <OgreSubMesh.h>
#include <OgreVector.h>

#include <cstdint>
#include <vector>

// A sub-mesh's vertices and triangles copied out of the engine's buffers, with what its vertex
// declaration says about them; absent vertex elements leave their list empty.
struct MeshContents
{
    std::vector<Ogre::Vector3> positions;
    std::vector<Ogre::Vector3> normals;
    std::vector<Ogre::Vector2> uvs;
    std::vector<Ogre::Vector4> tangents;
    std::vector<Ogre::ColourValue> colours;
    std::vector<std::uint32_t> indices;
    int textureCoordinateSets = 0;

    std::size_t triangleCount() const { return indices.size() / 3; }
    const Ogre::Vector3& corner(std::size_t triangle, int i) const
    {
        return positions[indices[triangle * 3 + i]];
    }
    // Twice the area, along the normal that the winding gives (counter-clockwise is front).
    Ogre::Vector3 faceNormal(std::size_t triangle) const;
};

// The vertices that a sub-mesh draws: its own or the mesh's shared ones.
const Ogre::VertexData& vertexDataOf(const Ogre::Mesh& mesh, unsigned short index);

// Whatever the sub-mesh draws from, and however it is drawn.
MeshContents readSubMesh(const Ogre::Mesh& mesh, unsigned short index);

// A sub-mesh as the generator writes it to a file; throws unless it is an indexed triangle list with
// vertices of its own, all of floats.
MeshContents readSubMesh(const Ogre::SubMesh& sub);
