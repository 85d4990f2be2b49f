// The head as the head-mesh demo shows it: seen from a camera at (0, 0, 80) looking toward -Z.
#include "MediaFolder.h"
#include "MeshContents.h"

#include <OgreRay.h>
#include <OgreSubMesh.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace media_test
{
namespace
{

const Ogre::Vector3 CAMERA(0, 0, 80);
// In front of this plane the skin is the face, well away from the mapping's wrap-around and its poles.
constexpr float FACE_FRONT = 5;

// The mesh is read once for the whole suite and its parts are kept by material name. The tests
// only read this shared state, so their order does not matter.
class HeadMesh : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        mesh = loadMesh("ogrehead.mesh");
        // The names come in the order of the sub-meshes, so the same index picks a name and its
        // sub-mesh. Two sub-meshes with one name would leave only the later one in `parts`.
        const std::vector<std::string> materials = materialNamesInFile("ogrehead.mesh");
        for (std::size_t i = 0; i < materials.size(); ++i)
            parts[materials[i]] = readSubMesh(*mesh->getSubMesh(i));
    }
    // Before the engine goes, which happens at exit.
    static void TearDownTestSuite() { mesh.reset(); }

    // Throws std::out_of_range for a material the mesh lacks, where operator[] would quietly add
    // an empty part.
    static const MeshContents& part(const std::string& material) { return parts.at(material); }

    static Ogre::MeshPtr mesh;
    static std::map<std::string, MeshContents> parts;
};

Ogre::MeshPtr HeadMesh::mesh;
std::map<std::string, MeshContents> HeadMesh::parts;

// Averages the positions that `keep` accepts. At least one must be accepted, as the sum is divided
// by their count. Split vertices count once for each copy.
Ogre::Vector3 centroid(const MeshContents& part, bool (*keep)(const Ogre::Vector3&))
{
    Ogre::Vector3 sum = Ogre::Vector3::ZERO;
    int count = 0;
    for (const Ogre::Vector3& p : part.positions)
        if (keep(p))
        {
            sum += p;
            ++count;
        }
    return sum / float(count);
}

// Finds the accepted point with the largest z, the first one on a tie. `keep` must accept at least
// one point. The result refers into `part`, which must outlive it.
const Ogre::Vector3& frontmost(const MeshContents& part, bool (*keep)(const Ogre::Vector3&))
{
    const Ogre::Vector3* best = nullptr;
    for (const Ogre::Vector3& p : part.positions)
        if (keep(p) && (!best || p.z > best->z))
            best = &p;
    return *best;
}

bool onLeft(const Ogre::Vector3& p)
{
    return p.x < 0;
}

bool onRight(const Ogre::Vector3& p)
{
    return p.x > 0;
}

bool anywhere(const Ogre::Vector3&)
{
    return true;
}

// True when a triangle of `surface` lies between the camera and `target`.
bool hiddenBehind(const MeshContents& surface, const Ogre::Vector3& target)
{
    // The direction has unit length, so the hit parameter below is a distance in mesh units and
    // can be compared with the distance to the target.
    const Ogre::Ray ray(CAMERA, (target - CAMERA).normalisedCopy());
    const float distance = CAMERA.distance(target);
    for (std::size_t t = 0; t < surface.triangleCount(); ++t)
    {
        const auto hit =
            Ogre::Math::intersects(ray, surface.corner(t, 0), surface.corner(t, 1), surface.corner(t, 2));
        // The margin keeps a surface that merely touches the target from hiding it: with the
        // target 65 units away, only hits nearer than 64.99 count.
        if (hit.first && hit.second < distance - 0.01f)
            return true;
    }
    return false;
}

// The longest side may be 10% off 40. The centre may be off by a tenth of the size on each axis,
// so by 4 units where the head measures 40.
TEST_F(HeadMesh, IsAboutFortyAcrossAndCentredOnTheOrigin)
{
    const Ogre::AxisAlignedBox& bounds = mesh->getBounds();
    const Ogre::Vector3 size = bounds.getSize();
    const float across = std::max({size.x, size.y, size.z});
    EXPECT_GE(across, 36);
    EXPECT_LE(across, 44);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_LT(std::abs(bounds.getCenter()[axis]), 0.1f * size[axis]) << "axis " << axis;
}

TEST_F(HeadMesh, FacesPositiveZWithEyesAboveTheMouth)
{
    EXPECT_LT(std::abs(frontmost(part("Head/Skin"), anywhere).x), 1) << "the nose tip is on the centre line";
    const Ogre::Vector3 left = centroid(part("Head/Eyes"), onLeft);
    const Ogre::Vector3 right = centroid(part("Head/Eyes"), onRight);
    // The eyes must mirror each other in x: with the right one centred at (6, 4, 12), the left one
    // must be at (-6, 4, 12) to within 0.01.
    EXPECT_TRUE(left.positionEquals(Ogre::Vector3(-right.x, right.y, right.z), 0.01f)) << left << right;
    EXPECT_GT(left.z, 0);
    EXPECT_GT(left.y, centroid(part("Head/Teeth"), anywhere).y + 5);
}

TEST_F(HeadMesh, EyesAndTeethShowToTheCamera)
{
    const MeshContents& skin = part("Head/Skin");
    EXPECT_FALSE(hiddenBehind(skin, frontmost(part("Head/Eyes"), onLeft)));
    EXPECT_FALSE(hiddenBehind(skin, frontmost(part("Head/Eyes"), onRight)));
    EXPECT_FALSE(hiddenBehind(skin, frontmost(part("Head/Teeth"), anywhere)));
}

TEST_F(HeadMesh, HasTensOfThousandsOfTrianglesAtMost)
{
    std::size_t triangles = 0;
    for (const auto& entry : parts)
        triangles += entry.second.triangleCount();
    EXPECT_GE(triangles, 5000u);
    EXPECT_LE(triangles, 50000u);
}

// On the face, each point of the surface has one texture coordinate and neighbouring points close ones:
// a seam there would show as a break in any texture.
TEST_F(HeadMesh, TextureCoordinatesRunWithoutSeamOverTheFace)
{
    const MeshContents& skin = part("Head/Skin");
    // Keyed by the exact floats, so only vertices at the very same position share an entry. The
    // first one stores its coordinate and later ones are compared with it.
    std::map<std::tuple<float, float, float>, Ogre::Vector2> uvAt;
    for (std::size_t v = 0; v < skin.positions.size(); ++v)
    {
        const Ogre::Vector3& p = skin.positions[v];
        if (p.z <= FACE_FRONT)
            continue;
        const auto [found, added] = uvAt.emplace(std::make_tuple(p.x, p.y, p.z), skin.uvs[v]);
        ASSERT_TRUE(added || found->second == skin.uvs[v]) << "split vertex at " << p;
    }
    for (std::size_t t = 0; t < skin.triangleCount(); ++t)
    {
        // The first corner alone decides whether a triangle belongs to the face.
        if (skin.corner(t, 0).z <= FACE_FRONT)
            continue;
        const Ogre::Vector2 a = skin.uvs[skin.indices[t * 3]];
        // Both other corners are held within 0.1 of the first, which also keeps those two within
        // 0.2 of each other.
        for (int i = 1; i < 3; ++i)
            ASSERT_LT(a.distance(skin.uvs[skin.indices[t * 3 + i]]), 0.1f) << "triangle " << t;
    }
}

} // namespace
} // namespace media_test
