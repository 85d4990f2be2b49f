// The marker sphere: scaled by 0.025 it must be a ball of radius 2.5 about its node.
#include "MediaFolder.h"
#include "MeshContents.h"

#include <gtest/gtest.h>

namespace media_test
{
namespace
{

// The bounds alone would also fit a cube, so each vertex must lie at distance 100 too. Dividing a
// position by 100 gives the outward unit vector, and a dot product above 0.9999 keeps the normal
// within about 0.8 degrees of it.
TEST(SphereMesh, IsARoundBallOfRadius100AboutTheOrigin)
{
    const Ogre::MeshPtr mesh = loadMesh("sphere.mesh");
    EXPECT_TRUE(mesh->getBounds().getMinimum().positionEquals(Ogre::Vector3(-100), 0.01f));
    EXPECT_TRUE(mesh->getBounds().getMaximum().positionEquals(Ogre::Vector3(100), 0.01f));
    const MeshContents sphere = readSubMesh(*mesh->getSubMesh(0));
    for (std::size_t v = 0; v < sphere.positions.size(); ++v)
    {
        ASSERT_NEAR(sphere.positions[v].length(), 100, 0.01) << "vertex " << v;
        ASSERT_GT(sphere.normals[v].dotProduct(sphere.positions[v] / 100), 0.9999f) << "vertex " << v;
    }
}

TEST(SphereMesh, HasAFewThousandTriangles)
{
    // readSubMesh returns its own copy of the data, so the mesh pointer need only last for this
    // statement.
    const MeshContents sphere = readSubMesh(*loadMesh("sphere.mesh")->getSubMesh(0));
    EXPECT_GE(sphere.triangleCount(), 1000u);
    EXPECT_LE(sphere.triangleCount(), 8000u);
}

} // namespace
} // namespace media_test
