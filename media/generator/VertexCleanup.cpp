/*
 * Marks the vertices that the indices use, packs those together and redirects the indices to their
 * new places.
 */
#include "VertexCleanup.h"

namespace media
{

void removeUnusedVertices(MeshPart& part)
{
    constexpr std::uint32_t UNUSED = ~0u;
    std::vector<std::uint32_t> newIndex(part.vertices.size(), UNUSED);
    // Zero is only a mark here; with vertex 1 unused, indices 0, 2, 3 end as 0, 1, 2.
    for (std::uint32_t index : part.indices)
        newIndex[index] = 0;
    std::vector<Vertex> kept;
    for (std::size_t v = 0; v < part.vertices.size(); ++v)
        if (newIndex[v] != UNUSED)
        {
            newIndex[v] = std::uint32_t(kept.size());
            kept.push_back(part.vertices[v]);
        }
    for (std::uint32_t& index : part.indices)
        index = newIndex[index];
    part.vertices = std::move(kept);
}

} // namespace media
