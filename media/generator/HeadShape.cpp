/*
 * Builds a head from a few signed distance shapes that are blended together or carved out of each
 * other. skin() and teeth() first fold the point onto the +X side, so the helpers for single
 * features expect an x that is not negative. The eyeballs are plain sphere descriptions instead of
 * fields, and their positions have to match the sockets carved from the skin. The boxes limit
 * where a field is sampled, so they must grow with the shapes.
 */
#include "HeadShape.h"

#include "Sdf.h"

namespace media::head
{
namespace
{

using Ogre::Vector3;
using namespace sdf;

// The sides mirror each other: the fields use |x| so that each feature is written once, for the +X side.
Vector3 mirrored(const Vector3& p)
{
    return Vector3(std::abs(p.x), p.y, p.z);
}

float skull(const Vector3& p)
{
    const float cranium = ellipsoid(p, Vector3(0, 5, -2.5f), Vector3(12.5f, 13, 13));
    const float face = ellipsoid(p, Vector3(0, -4.5f, 3), Vector3(11, 10, 10.5f));
    const float jaw = ellipsoid(p, Vector3(7, -9, 4), Vector3(4.5f, 4.5f, 6));
    const float chin = ellipsoid(p, Vector3(0, -12.5f, 8.5f), Vector3(6.5f, 4, 4.5f));
    const float cheek = sphere(p, Vector3(7.2f, -1.5f, 7.5f), 4.5f);
    // The blend bands narrow from 6 to 3 as the parts get smaller, so the large masses flow
    // together while the chin and cheeks keep their form.
    float d = smoothUnion(cranium, face, 6);
    d = smoothUnion(d, jaw, 4);
    d = smoothUnion(d, chin, 3);
    return smoothUnion(d, cheek, 3);
}

float brow(const Vector3& p)
{
    // Both capsules share the end at (4.8, 6.9, 11.2), so the ridge bends there without a gap;
    // starting at x = 0 joins it to its mirror image.
    const float inner = capsule(p, Vector3(0, 6.4f, 11.6f), Vector3(4.8f, 6.9f, 11.2f), 2.5f);
    const float outer = capsule(p, Vector3(4.8f, 6.9f, 11.2f), Vector3(9.5f, 5.6f, 7.5f), 2.3f);
    return smoothUnion(inner, outer, 1);
}

float nose(const Vector3& p)
{
    const float bridge = taperedCapsule(p, Vector3(0, 5, 12), Vector3(0, -0.5f, 15.5f), 1.6f, 2.4f);
    const float bulb = ellipsoid(p, Vector3(0, -1.6f, 15), Vector3(3.9f, 2.8f, 3));
    return smoothUnion(bridge, bulb, 1.5f);
}

float nostril(const Vector3& p)
{
    // Spans x from 0.6 to 2.6, which leaves a wall between the two mirrored nostrils.
    return sphere(p, Vector3(1.6f, -3.5f, 15.4f), 1);
}

float lips(const Vector3& p)
{
    const float upper = capsule(p, Vector3(0, -7.4f, 12.4f), Vector3(4.8f, -7.9f, 10.6f), 1.1f);
    const float lower = capsule(p, Vector3(0, -9.9f, 12), Vector3(4.3f, -9.4f, 10.4f), 1.25f);
    return smoothUnion(upper, lower, 1);
}

float mouth(const Vector3& p)
{
    return ellipsoid(p, Vector3(0, -8.6f, 12.2f), Vector3(5.2f, 0.9f, 3.5f));
}

float eyeSocket(const Vector3& p)
{
    return sphere(p, Vector3(4.8f, 2.8f, 10.6f), 3.3f);
}

// Pointed ears that sweep up and back, a thin plate with a hollow on its front.
float ear(const Vector3& p)
{
    const Vector3 along = Vector3(1, 0.75f, -0.45f).normalisedCopy();
    // +Z with its part along the ear removed, hence perpendicular to it; the cross product
    // completes a right-handed frame.
    const Vector3 facing = (Vector3::UNIT_Z - along * along.z).normalisedCopy();
    const Ogre::Quaternion frame(along, facing.crossProduct(along), facing);
    const Vector3 root(12, 3, -1.5f);
    const float plate = orientedEllipsoid(p, root + along * 3.5f, frame, Vector3(7.5f, 3.4f, 1.6f));
    const float hollow = orientedEllipsoid(p, root + along * 6 + facing * 1.5f, frame, Vector3(4, 2, 0.8f));
    return smoothSubtract(plate, hollow, 0.6f);
}

} // namespace

float skin(const Vector3& point)
{
    // Everything solid is joined before anything is carved: a union after the subtractions could
    // fill the sockets, mouth or nostrils again.
    const Vector3 p = mirrored(point);
    float d = skull(p);
    d = smoothUnion(d, brow(p), 2.5f);
    d = smoothUnion(d, nose(p), 2);
    d = smoothUnion(d, lips(p), 1.5f);
    d = smoothUnion(d, ear(p), 2);
    d = smoothSubtract(d, eyeSocket(p), 1.5f);
    d = smoothSubtract(d, mouth(p), 1.2f);
    return smoothSubtract(d, nostril(p), 0.9f);
}

Ogre::AxisAlignedBox skinBounds()
{
    // The ears reach farthest sideways: their long axis ends near x = 20.3, inside the 23 given
    // here.
    return Ogre::AxisAlignedBox(-23, -20, -19, 23, 22, 21);
}

// Two tusks rising from the lower jaw past the upper lip, and a row of small teeth in the mouth.
float teeth(const Vector3& point)
{
    const Vector3 p = mirrored(point);
    const float tusk = taperedCapsule(p, Vector3(3.4f, -10, 11.6f), Vector3(3.9f, -5.6f, 13.3f), 0.95f, 0.2f);
    // Apart by two cells of the grid or more, so that neighbours do not pinch together.
    float row = ellipsoid(p, Vector3(0.8f, -8.6f, 12.4f), Vector3(0.55f, 1.1f, 0.6f));
    // A plain minimum, because a smooth one would swell neighbours toward each other. The first
    // tooth ends at x = 1.35 and the second starts at 1.75, a gap of 0.4.
    row = std::min(row, ellipsoid(p, Vector3(2.3f, -8.6f, 12), Vector3(0.55f, 1, 0.6f)));
    return smoothUnion(tusk, row, 0.3f);
}

Ogre::AxisAlignedBox teethBounds()
{
    return Ogre::AxisAlignedBox(-6, -12, 9, 6, -3.5f, 15.5f);
}

std::array<SphereShape, 2> eyes()
{
    // A quarter turn about +X takes +Y to +Z, the way the face looks.
    const Ogre::Quaternion poleForward(Ogre::Degree(90), Vector3::UNIT_X);
    std::array<SphereShape, 2> both;
    for (int side = 0; side < 2; ++side)
    {
        SphereShape& eye = both[side];
        // Same x and y as the centre in eyeSocket(), mirrored for the other side; move both
        // together.
        eye.centre = Vector3(side == 0 ? -4.8f : 4.8f, 2.8f, 9);
        eye.radius = 2.5f;
        eye.orientation = poleForward;
        eye.segments = 24;
        eye.rings = 16;
    }
    return both;
}

} // namespace media::head
