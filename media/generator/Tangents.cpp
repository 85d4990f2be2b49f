/*
 * Sums the texture directions of the triangles around each vertex, then reduces each sum to a unit
 * tangent with a handedness sign in w. Positions, normals and texture coordinates must be filled
 * beforehand.
 */
#include "Tangents.h"

namespace media
{
namespace
{

struct Frame
{
    Ogre::Vector3 tangent = Ogre::Vector3::ZERO;
    Ogre::Vector3 binormal = Ogre::Vector3::ZERO;
};

void accumulateTriangle(const MeshPart& part, const std::uint32_t* corner, std::vector<Frame>& frames)
{
    const Vertex& a = part.vertices[corner[0]];
    const Vertex& b = part.vertices[corner[1]];
    const Vertex& c = part.vertices[corner[2]];
    const Ogre::Vector3 e1 = b.position - a.position;
    const Ogre::Vector3 e2 = c.position - a.position;
    const Ogre::Vector2 d1 = b.uv - a.uv;
    const Ogre::Vector2 d2 = c.uv - a.uv;
    // Twice the signed area in texture space: negative where the mapping is mirrored, near zero
    // where it gives no direction.
    const float det = d1.x * d2.y - d2.x * d1.y;
    if (std::abs(det) < 1e-12f)
        return;
    // Weighted by the triangle's area in texture space, so slivers count for little.
    const Ogre::Vector3 t = (e1 * d2.y - e2 * d1.y) * (det > 0 ? 1.0f : -1.0f);
    const Ogre::Vector3 s = (e2 * d1.x - e1 * d2.x) * (det > 0 ? 1.0f : -1.0f);
    for (int i = 0; i < 3; ++i)
    {
        frames[corner[i]].tangent += t;
        frames[corner[i]].binormal += s;
    }
}

Ogre::Vector4 finishTangent(const Vertex& v, const Frame& f)
{
    // Removes the part along the normal, which must have unit length for this to leave t
    // perpendicular.
    Ogre::Vector3 t = f.tangent - v.normal * v.normal.dotProduct(f.tangent);
    if (t.squaredLength() < 1e-12f)
        t = v.normal.perpendicular();
    t.normalise();
    // The sign lets a shader rebuild the binormal as cross(normal, tangent) * w, also where the
    // texture is mirrored.
    const float handedness = v.normal.crossProduct(t).dotProduct(f.binormal) < 0 ? -1.0f : 1.0f;
    return Ogre::Vector4(t.x, t.y, t.z, handedness);
}

} // namespace

void computeTangents(MeshPart& part)
{
    std::vector<Frame> frames(part.vertices.size());
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3)
        accumulateTriangle(part, &part.indices[i], frames);
    for (std::size_t i = 0; i < part.vertices.size(); ++i)
        part.vertices[i].tangent = finishTangent(part.vertices[i], frames[i]);
}

} // namespace media
