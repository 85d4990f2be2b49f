#pragma once

#include "MeshData.h"
#include "Sdf.h"

#include <OgreAxisAlignedBox.h>

namespace media
{

// Polygonises the zero set of `field` inside `box` (which must enclose the shape with a cell to spare,
// so the surface comes out closed) on a grid of cubic cells of side `cell`. One vertex per cell that the
// surface crosses, moved onto the surface; one quad per grid edge that it crosses, wound counter-clockwise
// seen from outside. Positions and normals (the field's gradient) are filled, texture coordinates not.
MeshPart surfaceNet(const sdf::Field& field, const Ogre::AxisAlignedBox& box, float cell);

} // namespace media
