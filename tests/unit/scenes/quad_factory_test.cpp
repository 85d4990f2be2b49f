/*
 * Checks the quad that ManualObjectFactory::CreateQuad makes from a material name and half the
 * side length. The fixture passes its scene manager to Init, the tests call CreateQuad, fetch the
 * mesh by name through quadMesh() and decode its buffers with readSubMesh. A call leaves two
 * things named "Quad": a manual object in the scene manager and a mesh in the engine-wide mesh
 * manager. Both matter when a second quad is made.
 */
#include "MeshContents.h"
#include "SceneTestEngine.h"

#include "Utils/ManualObjectFactory.h"

#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreSubMesh.h>

#include <gtest/gtest.h>

namespace
{
using utils::ManualObjectFactory;

class QuadFactory : public ::testing::Test
{
protected:
    // The engine is declared further down but, as a member, is constructed before this body runs.
    QuadFactory() { ManualObjectFactory::Init(engine.sceneManager()); }

    // Gives a null pointer when no such mesh is registered, so the first test asserts the result
    // before using it.
    Ogre::MeshPtr quadMesh() const
    {
        return Ogre::MeshManager::getSingleton().getByName(
            ManualObjectFactory::QUAD_NAME, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    }

    SceneTestEngine engine;
};

TEST_F(QuadFactory, MeshIsTheNamedSquareOfTwoFrontFacingTriangles)
{
    ManualObjectFactory::CreateQuad("", 5);

    // Pins the constant's value, since other tests spell the name out as a literal.
    ASSERT_EQ(ManualObjectFactory::QUAD_NAME, "Quad");
    Ogre::MeshPtr mesh = quadMesh();
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->getNumSubMeshes(), 1u);
    EXPECT_EQ(mesh->getSubMesh(0)->operationType, Ogre::RenderOperation::OT_TRIANGLE_LIST);

    const MeshContents quad = readSubMesh(*mesh, 0);
    // Vertex order counts here because the indices below refer to it: left column first, bottom
    // before top.
    const std::vector<Ogre::Vector3> corners = {{-5, -5, 0}, {-5, 5, 0}, {5, -5, 0}, {5, 5, 0}};
    EXPECT_EQ(quad.positions, corners);
    // Seen from +Z, 0-2-1 runs bottom-left, bottom-right, top-left, and 2-3-1 runs bottom-right,
    // top-right, top-left. Both are counter-clockwise, which is the front side.
    EXPECT_EQ(quad.indices, (std::vector<Ogre::uint32>{0, 2, 1, 2, 3, 1}));
    EXPECT_TRUE(quad.normals.empty());

    for (size_t first = 0; first < quad.indices.size(); first += 3)
    {
        const Ogre::Vector3& a = quad.positions[quad.indices[first]];
        // For the first triangle the edges are (10, 0, 0) and (0, 10, 0), whose cross product is
        // (0, 0, 100); swapping two indices would turn z negative.
        const Ogre::Vector3 normal = (quad.positions[quad.indices[first + 1]] - a)
                                         .crossProduct(quad.positions[quad.indices[first + 2]] - a);
        EXPECT_GT(normal.z, 0) << "triangle " << first / 3 << " faces away from +Z";
    }
}

TEST_F(QuadFactory, CornersCarryTheirColourAndTheImageIsUpright)
{
    ManualObjectFactory::CreateQuad("", 2.5f);
    const MeshContents quad = readSubMesh(*quadMesh(), 0);

    struct Corner
    {
        const char* where;
        Ogre::Vector3 position;
        Ogre::Vector2 uv;
        Ogre::ColourValue colour;
    };
    // v is 0 at the top and 1 at the bottom, so an image's first row lands on the upper edge and
    // the picture stands upright.
    const Corner corners[] = {
        {"bottom-left", {-2.5f, -2.5f, 0}, {0, 1}, Ogre::ColourValue::Green},
        {"top-left", {-2.5f, 2.5f, 0}, {0, 0}, Ogre::ColourValue::Blue},
        {"bottom-right", {2.5f, -2.5f, 0}, {1, 1}, Ogre::ColourValue::White},
        {"top-right", {2.5f, 2.5f, 0}, {1, 0}, Ogre::ColourValue::Red},
    };
    // The lists run in parallel, so equal sizes make an index found in positions valid in uvs and
    // colours too.
    ASSERT_EQ(quad.positions.size(), 4u);
    ASSERT_EQ(quad.uvs.size(), 4u);
    ASSERT_EQ(quad.colours.size(), 4u);
    for (const Corner& corner : corners)
    {
        // Corners are found by position, which leaves this test independent of vertex order. Exact
        // equality works because 2.5 has an exact float form.
        const auto at = std::find(quad.positions.begin(), quad.positions.end(), corner.position);
        ASSERT_NE(at, quad.positions.end()) << corner.where;
        const size_t vertex = at - quad.positions.begin();
        EXPECT_EQ(quad.uvs[vertex], corner.uv) << corner.where;
        EXPECT_EQ(quad.colours[vertex], corner.colour) << corner.where;
    }
}

TEST_F(QuadFactory, SectionMaterialIsTheOneGiven)
{
    Ogre::MaterialManager::getSingleton().create("Test/QuadMaterial",
                                                 Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    ManualObjectFactory::CreateQuad("Test/QuadMaterial", 5);

    EXPECT_EQ(quadMesh()->getSubMesh(0)->getMaterialName(), "Test/QuadMaterial");
}

TEST_F(QuadFactory, ManualObjectStaysUnattachedInTheSceneManager)
{
    ManualObjectFactory::CreateQuad("", 5);

    ASSERT_TRUE(engine.sceneManager()->hasManualObject("Quad"));
    EXPECT_FALSE(engine.sceneManager()->getManualObject("Quad")->isAttached());
}

TEST_F(QuadFactory, SecondQuadFailsAsADuplicateAndLeavesTheFirstIntact)
{
    ManualObjectFactory::CreateQuad("", 5);
    Ogre::ManualObject* first = engine.sceneManager()->getManualObject("Quad");
    Ogre::MeshPtr firstMesh = quadMesh();

    try
    {
        // Half-size 3 instead of 5 makes an overwritten mesh visible: its first corner would no
        // longer be (-5, -5, 0).
        ManualObjectFactory::CreateQuad("", 3);
        FAIL() << "a second quad was made";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_NE(e.getDescription().find("already exists"), std::string::npos) << e.getDescription();
    }

    EXPECT_EQ(engine.sceneManager()->getManualObject("Quad"), first);
    EXPECT_EQ(quadMesh(), firstMesh);
    EXPECT_EQ(readSubMesh(*firstMesh, 0).positions.front(), Ogre::Vector3(-5, -5, 0));
}

TEST_F(QuadFactory, InitSwitchesSceneManagers)
{
    ManualObjectFactory::CreateQuad("", 5);
    // Manual objects belong to one scene manager, but meshes are shared by them all. Without this
    // removal the second quad would clash with the first one's mesh, even in a new scene manager.
    Ogre::MeshManager::getSingleton().remove(ManualObjectFactory::QUAD_NAME,
                                             Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::SceneManager* other = Ogre::Root::getSingleton().createSceneManager();

    ManualObjectFactory::Init(other);
    ManualObjectFactory::CreateQuad("", 5);

    EXPECT_TRUE(other->hasManualObject("Quad"));
}
} // namespace
