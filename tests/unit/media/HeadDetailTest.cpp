// The head's detail, which the benchmarks vary: more triangles over the same head.
#include "Meshes.h"

#include <OgreAxisAlignedBox.h>

#include <gtest/gtest.h>

namespace media_test
{
namespace
{
struct Extent
{
    std::size_t triangles = 0;
    Ogre::AxisAlignedBox box;
};

Extent extentOf(const std::vector<media::MeshPart>& head)
{
    Extent extent;
    for (const media::MeshPart& part : head)
    {
        extent.triangles += part.indices.size() / 3;
        for (const media::Vertex& v : part.vertices)
            extent.box.merge(v.position);
    }
    return extent;
}

TEST(HeadDetail, TwiceTheDetailGivesAboutFourTimesTheTrianglesOverTheSameHead)
{
    const Extent coarse = extentOf(media::headMesh(0.5f));
    const Extent normal = extentOf(media::headMesh());
    const double ratio = double(normal.triangles) / double(coarse.triangles);
    EXPECT_GT(ratio, 3.0);
    EXPECT_LT(ratio, 5.0);
    // Within a coarse cell, 1.3 units, of each other.
    EXPECT_LT((coarse.box.getMinimum() - normal.box.getMinimum()).length(), 1.3f);
    EXPECT_LT((coarse.box.getMaximum() - normal.box.getMaximum()).length(), 1.3f);
}
} // namespace
} // namespace media_test
