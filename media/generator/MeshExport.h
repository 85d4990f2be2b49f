#pragma once

#include "MeshData.h"

#include <string>
#include <vector>

namespace media
{

// Writes the parts as one mesh file, each part a sub-mesh with its own vertex buffer (position, normal,
// one texture-coordinate set, tangent) and its material name. The bounds are the vertices' exact box.
void exportMesh(const std::vector<MeshPart>& parts, const std::string& path);

} // namespace media
