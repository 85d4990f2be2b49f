/*
 * Samples a field at the points of a regular grid and turns the sign changes into triangles. A
 * cell whose corners differ in sign gets one vertex, and a grid edge whose ends differ gets a quad
 * joining the vertices of the four cells around it. The vertices must all be placed first, because
 * edges find them through the table that placeVertices returns. Negative counts as inside and zero
 * as outside in both passes, so cells and edges agree on what is crossed.
 */
#include "SurfaceNets.h"

#include <array>
#include <cmath>

namespace media
{
namespace
{

// Keeps a reference to the field, which must therefore outlive the grid; the samples are taken
// once, in the constructor.
class Grid
{
public:
    Grid(const sdf::Field& field, const Ogre::AxisAlignedBox& box, float cell)
        : mField(field), mOrigin(box.getMinimum()), mCell(cell)
    {
        const Ogre::Vector3 size = box.getSize() / cell;
        // Points, one more than cells: a side of 1 with cells of 0.3 gives 4 cells and 5 points,
        // the last at 1.2, so the grid covers the box.
        mCount = {int(std::ceil(size.x)) + 1, int(std::ceil(size.y)) + 1, int(std::ceil(size.z)) + 1};
        mValues.resize(std::size_t(mCount[0]) * mCount[1] * mCount[2]);
        for (int k = 0; k < mCount[2]; ++k)
            for (int j = 0; j < mCount[1]; ++j)
                for (int i = 0; i < mCount[0]; ++i)
                    mValues[index(i, j, k)] = field(point(i, j, k));
    }

    int count(int axis) const { return mCount[axis]; }
    float cell() const { return mCell; }
    const sdf::Field& field() const { return mField; }
    // x runs fastest, then y, then z. A cell shares the index of its lowest corner.
    std::size_t index(int i, int j, int k) const { return (std::size_t(k) * mCount[1] + j) * mCount[0] + i; }
    float value(int i, int j, int k) const { return mValues[index(i, j, k)]; }
    Ogre::Vector3 point(int i, int j, int k) const { return mOrigin + Ogre::Vector3(i, j, k) * mCell; }

private:
    const sdf::Field& mField;
    Ogre::Vector3 mOrigin;
    float mCell;
    std::array<int, 3> mCount;
    std::vector<float> mValues;
};

// Bit 0 of a corner's number is its x, bit 1 its y, bit 2 its z: corner 5 is {1, 0, 1}.
constexpr std::array<std::array<int, 3>, 8> CORNERS = {
    {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}};
// Pairs of corner numbers: four edges along x, four along y, four along z.
constexpr std::array<std::array<int, 2>, 12> EDGES = {
    {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

// The mean of the points where the surface cuts the cell's edges is a good start; a few Newton steps
// along the gradient then put the vertex on the surface, kept inside its cell so that quads do not fold.
bool cellVertex(const Grid& grid, int i, int j, int k, Ogre::Vector3& out)
{
    std::array<float, 8> value;
    for (int c = 0; c < 8; ++c)
        value[c] = grid.value(i + CORNERS[c][0], j + CORNERS[c][1], k + CORNERS[c][2]);
    Ogre::Vector3 sum = Ogre::Vector3::ZERO;
    int crossings = 0;
    for (const auto& edge : EDGES)
    {
        const float a = value[edge[0]], b = value[edge[1]];
        if ((a < 0) == (b < 0))
            continue;
        const auto& ca = CORNERS[edge[0]];
        const auto& cb = CORNERS[edge[1]];
        const Ogre::Vector3 pa = grid.point(i + ca[0], j + ca[1], k + ca[2]);
        const Ogre::Vector3 pb = grid.point(i + cb[0], j + cb[1], k + cb[2]);
        // Linear interpolation to the zero: a = -1 and b = 3 cut the edge at a quarter of its
        // length. The signs differ here, so a - b is not zero.
        sum += pa + (pb - pa) * (a / (a - b));
        ++crossings;
    }
    if (crossings == 0)
        return false;
    Ogre::Vector3 p = sum / float(crossings);
    // A margin keeps the vertices of neighbouring cells apart even where both would reach their common
    // face, as they do where the surface passes through a grid point.
    const Ogre::Vector3 margin(grid.cell() * 0.02f);
    const Ogre::Vector3 low = grid.point(i, j, k) + margin;
    const Ogre::Vector3 high = grid.point(i + 1, j + 1, k + 1) - margin;
    for (int step = 0; step < 3; ++step)
    {
        // The divisor is twice the step passed to gradient. Scale matters here, as the Newton step
        // divides by the squared length; placeVertices normalises it away.
        const Ogre::Vector3 g = sdf::gradient(grid.field(), p, grid.cell() * 0.05f) / (grid.cell() * 0.1f);
        // A flat field gives no direction, and dividing by its gradient would throw p far off; the
        // last position stands.
        if (g.squaredLength() < 1e-12f)
            break;
        // Moves by value over slope: a value of 0.2 with a gradient of length 2 shifts p by 0.1.
        p -= g * (grid.field()(p) / g.squaredLength());
        p.makeCeil(low);
        p.makeFloor(high);
    }
    out = p;
    return true;
}

constexpr int NONE = -1;

std::vector<int> placeVertices(const Grid& grid, MeshPart& part)
{
    // Sized by grid points, not cells, so that index() serves for both; entries without a vertex
    // stay NONE.
    std::vector<int> vertexOfCell(grid.index(grid.count(0) - 1, grid.count(1) - 1, grid.count(2) - 1) + 1,
                                  NONE);
    for (int k = 0; k + 1 < grid.count(2); ++k)
        for (int j = 0; j + 1 < grid.count(1); ++j)
            for (int i = 0; i + 1 < grid.count(0); ++i)
            {
                Vertex v;
                if (!cellVertex(grid, i, j, k, v.position))
                    continue;
                // The gradient points towards rising values, hence from the negative inside to the
                // outside.
                v.normal = sdf::gradient(grid.field(), v.position, grid.cell() * 0.25f).normalisedCopy();
                // Taken before the push, so the size is the index that the new vertex receives.
                vertexOfCell[grid.index(i, j, k)] = int(part.vertices.size());
                part.vertices.push_back(v);
            }
    return vertexOfCell;
}

bool degenerate(const MeshPart& part, std::uint32_t a, std::uint32_t b, std::uint32_t c, float minArea)
{
    // The cross product's length is twice the triangle's area, hence the factor 2 on the limit.
    const Ogre::Vector3& pa = part.vertices[a].position;
    return (part.vertices[b].position - pa).crossProduct(part.vertices[c].position - pa).length() <
           2 * minArea;
}

// Splits along the shorter diagonal, which keeps the two triangles closest to the surface.
void addQuad(MeshPart& part, const std::array<int, 4>& q, float minArea)
{
    const auto at = [&](int n) { return part.vertices[q[n]].position; };
    const bool firstDiagonal = at(0).squaredDistance(at(2)) <= at(1).squaredDistance(at(3));
    // Both splits keep the winding of q, so the choice of diagonal never flips a triangle.
    const std::array<int, 6> order =
        firstDiagonal ? std::array<int, 6>{0, 1, 2, 0, 2, 3} : std::array<int, 6>{0, 1, 3, 1, 2, 3};
    for (int t = 0; t < 6; t += 3)
    {
        const auto a = std::uint32_t(q[order[t]]), b = std::uint32_t(q[order[t + 1]]),
                   c = std::uint32_t(q[order[t + 2]]);
        if (!degenerate(part, a, b, c, minArea))
            part.addTriangle(a, b, c);
    }
}

// The four cells around the grid edge from (i, j, k) along `axis`, counter-clockwise about that axis.
std::array<std::array<int, 3>, 4> cellsAroundEdge(int i, int j, int k, int axis)
{
    // Cyclic order keeps u, v and the axis right-handed: for y (1), u is z and v is x.
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    std::array<std::array<int, 3>, 4> cells;
    // For the x edge from (5, 5, 5) this yields cells (5, 4, 4), (5, 5, 4), (5, 5, 5) and (5, 4,
    // 5).
    const std::array<std::array<int, 2>, 4> offsets = {{{-1, -1}, {0, -1}, {0, 0}, {-1, 0}}};
    for (int n = 0; n < 4; ++n)
    {
        cells[n] = {i, j, k};
        cells[n][u] += offsets[n][0];
        cells[n][v] += offsets[n][1];
    }
    return cells;
}

void connectEdge(const Grid& grid, const std::vector<int>& vertexOfCell, int i, int j, int k, int axis,
                 MeshPart& part)
{
    std::array<int, 3> end = {i, j, k};
    ++end[axis];
    const bool insideFirst = grid.value(i, j, k) < 0;
    if (insideFirst == (grid.value(end[0], end[1], end[2]) < 0))
        return;
    std::array<int, 4> quad;
    const auto cells = cellsAroundEdge(i, j, k, axis);
    for (int n = 0; n < 4; ++n)
    {
        const auto& c = cells[n];
        // An edge on the grid's border lacks some of its four cells and gets no quad, which would
        // leave the surface open there.
        for (int a = 0; a < 3; ++a)
            if (c[a] < 0 || c[a] + 1 >= grid.count(a))
                return;
        // Never NONE: the crossed edge belongs to each of these cells, so cellVertex found a
        // crossing in all four.
        quad[n] = vertexOfCell[grid.index(c[0], c[1], c[2])];
    }
    // Counter-clockwise about the axis faces +axis: right when the surface's outside lies that way.
    if (!insideFirst)
        std::swap(quad[1], quad[3]);
    // The area limit scales with a cell's face, so the same triangles are dropped whatever the
    // mesh's size.
    addQuad(part, quad, grid.cell() * grid.cell() * 1e-4f);
}

} // namespace

MeshPart surfaceNet(const sdf::Field& field, const Ogre::AxisAlignedBox& box, float cell)
{
    const Grid grid(field, box, cell);
    MeshPart part;
    const std::vector<int> vertexOfCell = placeVertices(grid, part);
    for (int k = 0; k < grid.count(2); ++k)
        for (int j = 0; j < grid.count(1); ++j)
            for (int i = 0; i < grid.count(0); ++i)
                for (int axis = 0; axis < 3; ++axis)
                {
                    const std::array<int, 3> at = {i, j, k};
                    // The last point along an axis starts no edge: with 5 points, edges start at 0
                    // to 3.
                    if (at[axis] + 1 < grid.count(axis))
                        connectEdge(grid, vertexOfCell, i, j, k, axis, part);
                }
    return part;
}

} // namespace media
