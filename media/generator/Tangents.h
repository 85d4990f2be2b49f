#pragma once

#include "MeshData.h"

namespace media
{

// Fills every vertex's tangent from the triangles' texture-coordinate gradients, made orthogonal to the
// vertex normal. Where the coordinates give no direction (a pole of the mapping), any direction
// perpendicular to the normal serves.
void computeTangents(MeshPart& part);

} // namespace media
