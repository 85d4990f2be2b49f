#include "Meshes.h"

#include "CylinderMapping.h"
#include "HeadShape.h"
#include "SurfaceNets.h"
#include "Tangents.h"
#include "UvSphere.h"

namespace media
{
namespace
{

// Fine enough that the smooth blends stay smooth; coarse enough for some twenty thousand triangles.
constexpr float SKIN_CELL = 0.65f;
// The teeth are small: a finer grid keeps their tips.
constexpr float TEETH_CELL = 0.2f;
constexpr float HEAD_RADIUS = 13;

MeshPart mappedSurface(const sdf::Field& field, const Ogre::AxisAlignedBox& box, float cell)
{
    MeshPart part = surfaceNet(field, box, cell);
    applyCylinderMapping(part, HEAD_RADIUS);
    computeTangents(part);
    return part;
}

} // namespace

std::vector<MeshPart> sphereMesh()
{
    MeshPart part;
    part.name = "sphere";
    part.material = "BaseWhite";
    SphereShape shape;
    shape.radius = 100;
    shape.segments = 48;
    shape.rings = 32;
    appendUvSphere(part, shape);
    return {part};
}

std::vector<MeshPart> headMesh(float detail)
{
    MeshPart skin = mappedSurface(head::skin, head::skinBounds(), SKIN_CELL / detail);
    skin.name = "skin";
    skin.material = "Head/Skin";

    MeshPart eyes;
    eyes.name = "eyes";
    eyes.material = "Head/Eyes";
    for (const SphereShape& eye : head::eyes())
        appendUvSphere(eyes, eye);

    MeshPart teeth = mappedSurface(head::teeth, head::teethBounds(), TEETH_CELL / detail);
    teeth.name = "teeth";
    teeth.material = "Head/Teeth";
    return {skin, eyes, teeth};
}

} // namespace media
