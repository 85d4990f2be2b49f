#pragma once

#include "MeshData.h"

#include <vector>

namespace media
{

// "sphere.mesh": radius 100 about the origin.
std::vector<MeshPart> sphereMesh();

// "ogrehead.mesh": skin, eyes and teeth, each a sub-mesh with a material of its own. `detail` scales the
// number of triangles along each direction of the surface: 2 gives about four times as many.
std::vector<MeshPart> headMesh(float detail = 1);

} // namespace media
