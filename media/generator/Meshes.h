#pragma once

#include "MeshData.h"

#include <vector>

namespace media
{

// "sphere.mesh": radius 100 about the origin.
std::vector<MeshPart> sphereMesh();

// "ogrehead.mesh": skin, eyes and teeth, each a sub-mesh with a material of its own.
std::vector<MeshPart> headMesh();

} // namespace media
