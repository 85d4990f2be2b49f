#pragma once

#include "MeshData.h"

namespace media
{

// Wraps texture coordinates around the vertical axis: u from the angle about +Y (0 facing +Z, one unit
// per half turn), v down the height at the same scale as u at `radius`, so a square texel stays square
// on the face. The wrap-around is put behind the head, where the vertices of the triangles that cross it
// are split so that no triangle spans the whole texture.
void applyCylinderMapping(MeshPart& part, float radius);

} // namespace media
