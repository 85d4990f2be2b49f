#include "GroundPlaneExpectations.h"

#include "MeshContents.h"

#include <OgreMeshManager.h>
#include <OgreSubMesh.h>

#include <gtest/gtest.h>

#include <set>

namespace
{
// The distinct values of one coordinate, rounded so that float noise does not split a grid line.
template <class Point> std::set<float> gridLines(const std::vector<Point>& points, int axis)
{
    std::set<float> lines;
    for (const Point& point : points)
        lines.insert(std::round(point[axis] * 1000) / 1000);
    return lines;
}

std::set<float> evenSteps(float from, float to, int steps)
{
    std::set<float> values;
    for (int i = 0; i <= steps; ++i)
        values.insert(std::round((from + (to - from) * i / steps) * 1000) / 1000);
    return values;
}

// Where the texture starts is the engine's convention; how often it repeats is the mesh's.
std::set<float> evenStepsFromFirst(const std::set<float>& lines, float span, int steps)
{
    return lines.empty() ? lines : evenSteps(*lines.begin(), *lines.begin() + span, steps);
}
Ogre::Vector2 uvAt(const MeshContents& mesh, const Ogre::Vector3& position)
{
    const auto vertex = std::find(mesh.positions.begin(), mesh.positions.end(), position);
    EXPECT_NE(vertex, mesh.positions.end()) << "no vertex at " << position;
    return vertex == mesh.positions.end() ? Ogre::Vector2::ZERO : mesh.uvs[vertex - mesh.positions.begin()];
}
} // namespace

void expectGroundPlaneMesh()
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName(
        "plane", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    ASSERT_TRUE(mesh) << "no mesh \"plane\" in the default group";
    ASSERT_EQ(mesh->getNumSubMeshes(), 1u);
    const MeshContents plane = readSubMesh(*mesh, 0);

    ASSERT_EQ(plane.positions.size(), 21u * 21u) << "20 by 20 segments";
    EXPECT_EQ(plane.indices.size(), 20u * 20u * 6u);
    for (const Ogre::Vector3& position : plane.positions)
        EXPECT_FLOAT_EQ(position.y, -10);
    EXPECT_EQ(gridLines(plane.positions, 0), evenSteps(-750, 750, 20));
    EXPECT_EQ(gridLines(plane.positions, 2), evenSteps(-750, 750, 20));

    ASSERT_EQ(plane.normals.size(), plane.positions.size());
    for (const Ogre::Vector3& normal : plane.normals)
        EXPECT_EQ(normal, Ogre::Vector3::UNIT_Y);

    ASSERT_EQ(plane.uvs.size(), plane.positions.size());
    const std::set<float> us = gridLines(plane.uvs, 0);
    const std::set<float> vs = gridLines(plane.uvs, 1);
    EXPECT_EQ(us, evenStepsFromFirst(us, 5, 20)) << "texture repeated 5 times along u";
    EXPECT_EQ(vs, evenStepsFromFirst(vs, 5, 20)) << "texture repeated 5 times along v";

    // The up vector +Z sets the texture's axes: u runs along x and v along z (both growing toward
    // negative values, by the engine's convention); any other up vector turns them.
    const Ogre::Vector2 farRight = uvAt(plane, {750, -10, -750});
    EXPECT_FLOAT_EQ(uvAt(plane, {-750, -10, -750}).x - farRight.x, 5);
    EXPECT_FLOAT_EQ(uvAt(plane, {750, -10, 750}).y - farRight.y, -5);

    const Ogre::VertexData& vertices = vertexDataOf(*mesh, 0);
    const auto* declaration = vertices.vertexDeclaration;
    EXPECT_EQ(declaration->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, 1), nullptr) << "one uv set";
    const Ogre::HardwareVertexBufferSharedPtr& buffer = vertices.vertexBufferBinding->getBuffer(0);
    EXPECT_EQ(buffer->getUsage(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    EXPECT_EQ(mesh->getSubMesh(0)->indexData->indexBuffer->getUsage(),
              Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
}
