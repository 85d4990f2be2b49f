#include "UvSphere.h"

#include "Tangents.h"
#include "VertexCleanup.h"

#include <OgreMath.h>

namespace media
{
namespace
{

void appendVertices(MeshPart& part, const SphereShape& shape)
{
    for (int ring = 0; ring <= shape.rings; ++ring)
    {
        const float theta = Ogre::Math::PI * ring / shape.rings;
        const bool pole = ring == 0 || ring == shape.rings;
        // Exact zeros at the poles and the same angle at both ends of a ring, so that the vertices that
        // the texture seam and the poles duplicate share their positions and the surface has no cracks.
        const float ringRadius = pole ? 0 : std::sin(theta);
        for (int segment = 0; segment <= shape.segments; ++segment)
        {
            const float phi = Ogre::Math::TWO_PI * (segment % shape.segments) / shape.segments;
            const Ogre::Vector3 local(ringRadius * std::sin(phi), std::cos(theta),
                                      ringRadius * std::cos(phi));
            Vertex v;
            v.normal = shape.orientation * local;
            v.position = shape.centre + v.normal * shape.radius;
            // A pole vertex serves one triangle: the middle of that triangle's span of u suits it best.
            const float u = (segment + (pole ? 0.5f : 0.0f)) / shape.segments;
            v.uv = Ogre::Vector2(u, float(ring) / shape.rings);
            part.vertices.push_back(v);
        }
    }
}

// Counter-clockwise seen from outside. At the poles a ring collapses to one point, so each quad of the
// first and last ring keeps only its one non-degenerate triangle.
void appendTriangles(MeshPart& part, const SphereShape& shape, std::uint32_t first)
{
    const std::uint32_t row = shape.segments + 1;
    for (int ring = 0; ring < shape.rings; ++ring)
        for (int segment = 0; segment < shape.segments; ++segment)
        {
            const std::uint32_t a = first + ring * row + segment;
            const std::uint32_t b = a + row;
            const std::uint32_t c = b + 1;
            const std::uint32_t d = a + 1;
            if (ring != shape.rings - 1)
                part.addTriangle(a, b, c);
            if (ring != 0)
                part.addTriangle(a, c, d);
        }
}

} // namespace

void appendUvSphere(MeshPart& part, const SphereShape& shape)
{
    const auto first = static_cast<std::uint32_t>(part.vertices.size());
    appendVertices(part, shape);
    appendTriangles(part, shape, first);
    removeUnusedVertices(part);
    computeTangents(part);
}

} // namespace media
