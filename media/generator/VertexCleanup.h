#pragma once

#include "MeshData.h"

namespace media
{

// Drops the vertices that no triangle uses (those that a seam split or a pole left behind), keeping
// the others in their order.
void removeUnusedVertices(MeshPart& part);

} // namespace media
