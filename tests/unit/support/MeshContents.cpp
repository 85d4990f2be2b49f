/*
 * Copies a sub-mesh's vertices and indices out of the engine's hardware buffers into plain vectors
 * that tests can compare. Both readSubMesh overloads end in readContents, which walks the vertex
 * declaration and passes each element to readElement; that picks the target list by semantic, and
 * readEach locks the buffer and steps through the vertices. The overloads differ in what they
 * accept: the one taking a mesh also follows shared vertices, the one taking a sub-mesh checks the
 * layout first and throws if it does not fit.
 */
#include "MeshContents.h"

#include <OgreHardwareBufferManager.h>

#include <stdexcept>

namespace
{

// One value per vertex, made by read() from the bytes of the element in that vertex.
template <class Value, class Read>
std::vector<Value> readEach(const Ogre::VertexData& vertices, const Ogre::VertexElement& element, Read read)
{
    // A declaration may spread its elements over several buffers; the element's source says which
    // binding holds it.
    const Ogre::HardwareVertexBufferSharedPtr& buffer =
        vertices.vertexBufferBinding->getBuffer(element.getSource());
    // The guard unlocks when it leaves scope, which also covers a read() that throws, as
    // readColour does for an unexpected type.
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // Elements are interleaved, so the step is the whole vertex size and the offset is added per
    // read. With vertexStart 2, vertex size 24 and offset 12, the first value is read at byte 2 *
    // 24 + 12 = 60.
    const auto* vertex =
        static_cast<const unsigned char*>(lock.pData) + vertices.vertexStart * buffer->getVertexSize();
    std::vector<Value> values;
    for (std::size_t i = 0; i < vertices.vertexCount; ++i, vertex += buffer->getVertexSize())
        values.push_back(read(vertex + element.getOffset()));
    return values;
}

void requireFloats(const Ogre::VertexElement& element)
{
    // The base type of FLOAT1 to FLOAT4 is FLOAT1, so floats of any of these widths pass, while
    // packed colours and integer types throw.
    if (Ogre::VertexElement::getBaseType(element.getType()) != Ogre::VET_FLOAT1)
        throw std::runtime_error("expected vertex elements of floats");
}

// Of whatever float width the buffer stores, padded with zeros or cut to the vector's size.
template <class Vector>
std::vector<Vector> readFloats(const Ogre::VertexData& vertices, const Ogre::VertexElement& element)
{
    requireFloats(element);
    const int components = Ogre::VertexElement::getTypeCount(element.getType());
    return readEach<Vector>(vertices, element,
                            [components](const unsigned char* data)
                            {
                                // A four-float buffer fits the widest element. Two stored floats
                                // (u, v) become (u, v, 0, 0), so a Vector3 takes (u, v, 0); four
                                // stored floats read as a Vector3 lose the last.
                                Ogre::Vector4 value = Ogre::Vector4::ZERO;
                                for (int c = 0; c < components; ++c)
                                    value[c] = reinterpret_cast<const float*>(data)[c];
                                return Vector(value.ptr());
                            });
}

Ogre::ColourValue readColour(const unsigned char* data, Ogre::VertexElementType type)
{
    Ogre::ColourValue colour;
    switch (type)
    {
    case Ogre::VET_FLOAT4:
    {
        const auto* rgba = reinterpret_cast<const float*>(data);
        return Ogre::ColourValue(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    case Ogre::VET_COLOUR_ARGB:
        colour.setAsARGB(*reinterpret_cast<const Ogre::uint32*>(data));
        return colour;
    case Ogre::VET_COLOUR_ABGR:
    // Bytes R, G, B, A in memory read as one little-endian word have A on top, the ABGR layout, so
    // both types share a branch. Opaque red, FF 00 00 FF, reads as 0xFF0000FF.
    case Ogre::VET_UBYTE4_NORM:
        colour.setAsABGR(*reinterpret_cast<const Ogre::uint32*>(data));
        return colour;
    default:
        throw std::runtime_error("unexpected colour element type");
    }
}

void readElement(const Ogre::VertexData& vertices, const Ogre::VertexElement& element, MeshContents& contents)
{
    switch (element.getSemantic())
    {
    case Ogre::VES_POSITION:
        contents.positions = readFloats<Ogre::Vector3>(vertices, element);
        break;
    case Ogre::VES_NORMAL:
        contents.normals = readFloats<Ogre::Vector3>(vertices, element);
        break;
    case Ogre::VES_TEXTURE_COORDINATES:
        // Every set is counted, but only set 0 is copied to uvs; further sets show up in the count
        // alone.
        ++contents.textureCoordinateSets;
        if (element.getIndex() == 0)
            contents.uvs = readFloats<Ogre::Vector2>(vertices, element);
        break;
    case Ogre::VES_TANGENT:
        contents.tangents = readFloats<Ogre::Vector4>(vertices, element);
        break;
    case Ogre::VES_DIFFUSE:
        contents.colours = readEach<Ogre::ColourValue>(vertices, element,
                                                       [&element](const unsigned char* data)
                                                       { return readColour(data, element.getType()); });
        break;
    // Other semantics are skipped without an error, so an element missing from the result may
    // still exist in the buffer.
    default:
        break;
    }
}

std::vector<std::uint32_t> readIndices(const Ogre::IndexData& indexData)
{
    const Ogre::HardwareIndexBufferSharedPtr& buffer = indexData.indexBuffer;
    std::vector<std::uint32_t> indices(indexData.indexCount);
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // 16-bit indices are widened to 32 bits so that callers handle one type. Reading begins at
    // indexStart, as several sub-meshes can share one index buffer.
    for (std::size_t i = 0; i < indexData.indexCount; ++i)
        indices[i] = buffer->getType() == Ogre::HardwareIndexBuffer::IT_16BIT
                         ? static_cast<const std::uint16_t*>(lock.pData)[indexData.indexStart + i]
                         : static_cast<const std::uint32_t*>(lock.pData)[indexData.indexStart + i];
    return indices;
}

MeshContents readContents(const Ogre::VertexData& vertices, const Ogre::IndexData& indexData)
{
    MeshContents contents;
    for (const Ogre::VertexElement& element : vertices.vertexDeclaration->getElements())
        readElement(vertices, element, contents);
    contents.indices = readIndices(indexData);
    return contents;
}

} // namespace

Ogre::Vector3 MeshContents::faceNormal(std::size_t triangle) const
{
    // Corners (0,0,0), (2,0,0), (0,2,0) give (0,0,4): length 4 for an area of 2. A triangle
    // without area gives the zero vector. The index must be below triangleCount(), as corner()
    // does not check it.
    return (corner(triangle, 1) - corner(triangle, 0))
        .crossProduct(corner(triangle, 2) - corner(triangle, 0));
}

const Ogre::VertexData& vertexDataOf(const Ogre::Mesh& mesh, unsigned short index)
{
    const Ogre::SubMesh* subMesh = mesh.getSubMesh(index);
    // The reference points into the mesh, so it must not outlive it.
    return subMesh->useSharedVertices ? *mesh.sharedVertexData : *subMesh->vertexData;
}

MeshContents readSubMesh(const Ogre::Mesh& mesh, unsigned short index)
{
    // Indices come from the sub-mesh even where the vertices are the mesh's shared ones.
    return readContents(vertexDataOf(mesh, index), *mesh.getSubMesh(index)->indexData);
}

MeshContents readSubMesh(const Ogre::SubMesh& sub)
{
    // Checked before anything is read, because readContents would accept other layouts: it skips
    // unknown semantics and decodes packed colours, both of which the loop below rejects unless
    // they are floats.
    if (sub.useSharedVertices || sub.operationType != Ogre::RenderOperation::OT_TRIANGLE_LIST)
        throw std::runtime_error("expected an indexed triangle list with vertices of its own");
    // The generator writes nothing but floats; anything else in the file is not its output.
    for (const Ogre::VertexElement& element : sub.vertexData->vertexDeclaration->getElements())
        requireFloats(element);
    return readContents(*sub.vertexData, *sub.indexData);
}
