/*
 * Gives a mesh part its cylindrical texture coordinates. The order of the passes matters: the seam
 * can only be found once every vertex has its u, and vertices replaced at the seam can only be
 * dropped after it is split.
 */
#include "CylinderMapping.h"

#include "VertexCleanup.h"

#include <OgreMath.h>

#include <map>

namespace media
{
namespace
{

void mapVertices(MeshPart& part, float radius)
{
    for (Vertex& v : part.vertices)
    {
        const float u = std::atan2(v.position.x, v.position.z) / Ogre::Math::PI;
        const float vv = 0.5f - v.position.y / (Ogre::Math::PI * radius);
        v.uv = Ogre::Vector2(u, vv);
    }
}

// A triangle crossing the back has corners near u = 1 and near u = -1; its negative corners move to u + 2,
// which repeats the same texel of a tiling texture.
void splitSeam(MeshPart& part)
{
    // From a vertex to its shifted copy, so that neighbouring triangles share one copy.
    std::map<std::uint32_t, std::uint32_t> shifted;
    for (std::size_t t = 0; t < part.indices.size(); t += 3)
    {
        std::uint32_t* corner = &part.indices[t];
        float low = 2, high = -2;
        for (int i = 0; i < 3; ++i)
        {
            low = std::min(low, part.vertices[corner[i]].uv.x);
            high = std::max(high, part.vertices[corner[i]].uv.x);
        }
        // Corners at 0.9 and -0.9 lie 1.8 apart, more than a quarter turn each way, so the
        // triangle crosses the back; -0.9 then becomes 1.1.
        if (high - low <= 1)
            continue;
        for (int i = 0; i < 3; ++i)
        {
            if (part.vertices[corner[i]].uv.x >= 0)
                continue;
            auto found = shifted.find(corner[i]);
            if (found == shifted.end())
            {
                // Copied out by value, since push_back may move the vertices.
                Vertex copy = part.vertices[corner[i]];
                copy.uv.x += 2;
                found = shifted.emplace(corner[i], std::uint32_t(part.vertices.size())).first;
                part.vertices.push_back(copy);
            }
            corner[i] = found->second;
        }
    }
}

} // namespace

void applyCylinderMapping(MeshPart& part, float radius)
{
    mapVertices(part, radius);
    splitSeam(part);
    removeUnusedVertices(part);
}

} // namespace media
