#pragma once

#include <OgreSubMesh.h>
#include <OgreVector.h>

#include <cstdint>
#include <vector>

namespace media_test
{

// A sub-mesh's vertices and triangles copied out of the engine's buffers, with what its vertex
// declaration says about them.
struct SubMeshContents
{
    std::vector<Ogre::Vector3> positions;
    std::vector<Ogre::Vector3> normals;
    std::vector<Ogre::Vector2> uvs;
    std::vector<Ogre::Vector4> tangents;
    std::vector<std::uint32_t> indices;
    int textureCoordinateSets = 0;
    bool hasTangents = false;

    std::size_t triangleCount() const { return indices.size() / 3; }
    const Ogre::Vector3& corner(std::size_t triangle, int i) const
    {
        return positions[indices[triangle * 3 + i]];
    }
    // Twice the area, along the normal that the winding gives (counter-clockwise is front).
    Ogre::Vector3 faceNormal(std::size_t triangle) const;
};

SubMeshContents readSubMesh(const Ogre::SubMesh& sub);

} // namespace media_test
