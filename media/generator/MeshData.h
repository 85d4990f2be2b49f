#pragma once

#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace media
{

struct Vertex
{
    Ogre::Vector3 position;
    Ogre::Vector3 normal;
    Ogre::Vector2 uv;
    // xyz along increasing u in the surface's plane, w the handedness of (tangent, binormal, normal).
    Ogre::Vector4 tangent = Ogre::Vector4::ZERO;
};

// One sub-mesh: an indexed triangle list with its own vertices and the material it names.
struct MeshPart
{
    std::string name;
    std::string material;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        indices.insert(indices.end(), {a, b, c});
    }
};

} // namespace media
