#pragma once

#include "MeshData.h"

#include <OgreQuaternion.h>

namespace media
{

struct SphereShape
{
    Ogre::Vector3 centre = Ogre::Vector3::ZERO;
    float radius = 1;
    // Turns the sphere's pole axis (+Y, where v = 0) and its u = 0 meridian (+Z side).
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    int segments = 32;
    int rings = 16;
};

// Appends a latitude-longitude sphere to the part: u runs once around the pole axis, v from pole to pole,
// so a texture wraps without stretching along the equator. Normals and tangents are filled.
void appendUvSphere(MeshPart& part, const SphereShape& shape);

} // namespace media
