// What every generated mesh must be for the engine to draw and light it right.
#include "MediaFolder.h"
#include "MeshContents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace media_test
{
namespace
{

// A mesh file and the materials it must name, in the order of its sub-meshes.
struct MeshCase
{
    const char* name;
    const char* file;
    std::vector<std::string> materials;
};

// Names the case in test listings (gtest would otherwise print its bytes).
void PrintTo(const MeshCase& c, std::ostream* out)
{
    *out << c.file;
}

const MeshCase MESHES[] = {{"Sphere", "sphere.mesh", {"BaseWhite"}},
                           {"Head", "ogrehead.mesh", {"Head/Skin", "Head/Eyes", "Head/Teeth"}}};

// Runs each test below once for every entry of MESHES, with all the sub-meshes read into `parts`
// beforehand.
class MeshFile : public ::testing::TestWithParam<MeshCase>
{
protected:
    void SetUp() override
    {
        mesh = loadMesh(GetParam().file);
        for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
            parts.push_back(readSubMesh(*mesh->getSubMesh(i)));
    }

    Ogre::MeshPtr mesh;
    std::vector<MeshContents> parts;
};

// Vertices split for texture seams or poles are one point of the surface.
using Point = std::tuple<float, float, float>;
using DirectedEdge = std::pair<Point, Point>;

// Compares by exact floats, so the copies of a split vertex must have identical positions to count
// as one point.
Point pointOf(const Ogre::Vector3& v)
{
    return {v.x, v.y, v.z};
}

// Counts how often the triangles run along each edge in each direction. Triangle (A, B, C) adds A
// to B, B to C and C to A, the last through the wrap of (i + 1) % 3.
std::map<DirectedEdge, int> directedEdges(const MeshContents& part)
{
    std::map<DirectedEdge, int> edges;
    for (std::size_t t = 0; t < part.triangleCount(); ++t)
        for (int i = 0; i < 3; ++i)
            ++edges[{pointOf(part.corner(t, i)), pointOf(part.corner(t, (i + 1) % 3))}];
    return edges;
}

// Adds up the signed tetrahedra between the origin and each triangle. The triangle (1,0,0),
// (0,1,0), (0,0,1) adds 1/6, and wound the other way -1/6. For a closed surface the sum does not
// depend on where the origin lies.
double signedVolume(const MeshContents& part)
{
    double volume = 0;
    for (std::size_t t = 0; t < part.triangleCount(); ++t)
        volume += part.corner(t, 0).dotProduct(part.corner(t, 1).crossProduct(part.corner(t, 2))) / 6.0;
    return volume;
}

TEST_P(MeshFile, NamesADifferentMaterialInEachSubMesh)
{
    EXPECT_EQ(materialNamesInFile(GetParam().file), GetParam().materials);
}

TEST_P(MeshFile, IndicesAreInRangeAndNoTriangleIsDegenerate)
{
    for (const MeshContents& part : parts)
    {
        ASSERT_GT(part.triangleCount(), 0u);
        ASSERT_EQ(part.indices.size() % 3, 0u);
        std::vector<bool> used(part.positions.size());
        for (std::uint32_t index : part.indices)
        {
            // ASSERT leaves the test at the first bad index, before it is used to write into
            // `used`.
            ASSERT_LT(index, part.positions.size());
            used[index] = true;
        }
        EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << "vertices that no triangle uses";
        // The face normal is a plain cross product, as long as twice the triangle's area, hence
        // the halving: two perpendicular sides of length 1 give length 1 and area 0.5.
        for (std::size_t t = 0; t < part.triangleCount(); ++t)
            ASSERT_GT(part.faceNormal(t).length() / 2, 1e-5f) << "triangle " << t << " has no area";
    }
}

TEST_P(MeshFile, EverySubMeshIsClosedAndWoundOutward)
{
    for (const MeshContents& part : parts)
    {
        // A closed surface with a consistent winding crosses each edge once in each direction.
        const std::map<DirectedEdge, int> edges = directedEdges(part);
        for (const auto& [edge, count] : edges)
        {
            const auto reverse = edges.find({edge.second, edge.first});
            ASSERT_NE(reverse, edges.end()) << "an edge on the rim of a hole";
            // Counts are compared, not required to be 1, so an edge that several sheets share
            // passes as long as it is crossed equally often both ways.
            ASSERT_EQ(reverse->second, count) << "an edge between triangles wound opposite ways";
        }
        // Counter-clockwise seen from outside encloses a positive volume.
        EXPECT_GT(signedVolume(part), 0);
    }
}

TEST_P(MeshFile, NormalsAreUnitAndOnTheSideTheTrianglesFace)
{
    for (const MeshContents& part : parts)
    {
        ASSERT_EQ(part.normals.size(), part.positions.size());
        // Sums the face normals around each vertex. They are not normalised, so larger triangles
        // weigh more. The copies of a split vertex each gather only their own triangles.
        std::vector<Ogre::Vector3> faceSum(part.positions.size(), Ogre::Vector3::ZERO);
        for (std::size_t t = 0; t < part.triangleCount(); ++t)
            for (int i = 0; i < 3; ++i)
                faceSum[part.indices[t * 3 + i]] += part.faceNormal(t);
        for (std::size_t v = 0; v < part.normals.size(); ++v)
        {
            ASSERT_NEAR(part.normals[v].length(), 1, 1e-3) << "vertex " << v;
            // A dot product of 0.5 between unit vectors is an angle of 60 degrees: smooth shading
            // may tilt a normal away from its triangles, but not further than that.
            ASSERT_GT(part.normals[v].dotProduct(faceSum[v].normalisedCopy()), 0.5f) << "vertex " << v;
        }
    }
}

TEST_P(MeshFile, HasOneTextureCoordinateSetAndTangentsPerpendicularToNormals)
{
    for (const MeshContents& part : parts)
    {
        EXPECT_EQ(part.textureCoordinateSets, 1);
        ASSERT_FALSE(part.tangents.empty());
        for (std::size_t v = 0; v < part.tangents.size(); ++v)
        {
            // Takes the first three of the four floats, the direction. The fourth, w, holds only
            // the sign that tells which way the bitangent points, so it must be exactly 1 or -1.
            const Ogre::Vector3 tangent(part.tangents[v].ptr());
            ASSERT_NEAR(tangent.length(), 1, 1e-3) << "vertex " << v;
            ASSERT_NEAR(tangent.dotProduct(part.normals[v]), 0, 1e-3) << "vertex " << v;
            ASSERT_EQ(std::abs(part.tangents[v].w), 1) << "handedness of vertex " << v;
        }
    }
}

TEST_P(MeshFile, StoredBoundsAreTheBoxOfItsVertices)
{
    // Starts as a null box, which takes the first merged point as its whole extent, so the origin
    // does not slip into the bounds.
    Ogre::AxisAlignedBox box;
    for (const MeshContents& part : parts)
        for (const Ogre::Vector3& p : part.positions)
            box.merge(p);
    EXPECT_TRUE(mesh->getBounds().getMinimum().positionEquals(box.getMinimum(), 1e-4f));
    EXPECT_TRUE(mesh->getBounds().getMaximum().positionEquals(box.getMaximum(), 1e-4f));
}

INSTANTIATE_TEST_SUITE_P(GeneratedMeshes, MeshFile, ::testing::ValuesIn(MESHES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace media_test
