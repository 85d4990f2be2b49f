/*
 * Copies a sub-mesh's vertex elements and indices out of Ogre's hardware buffers into plain lists
 * that tests can compare. readSubMesh() first lets vertexDataOf() choose between shared and own
 * vertices, then walks them once for each semantic through forEachVertex(), and finally reads the
 * indices. Each walk visits the same vertices in the same order, so entry i of every list that is
 * not empty belongs to the same vertex. Buffers are locked for reading only while they are being
 * copied, and the result keeps no pointer into them.
 */
#include "MeshContents.h"

#include <OgreHardwareBufferManager.h>
#include <OgreSubMesh.h>

#include <stdexcept>

namespace
{
// Converts one stored colour to floats by the element's type. A type without a case throws, so
// that an unknown layout is not read as a wrong colour.
Ogre::ColourValue readColour(const void* data, Ogre::VertexElementType type)
{
    Ogre::ColourValue colour;
    switch (type)
    {
    case Ogre::VET_FLOAT4:
    {
        const auto* rgba = static_cast<const float*>(data);
        return Ogre::ColourValue(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    case Ogre::VET_COLOUR_ARGB:
        colour.setAsARGB(*static_cast<const Ogre::uint32*>(data));
        return colour;
    case Ogre::VET_COLOUR_ABGR:
    // The bytes r, g, b, a, read as one integer on a little-endian machine, have the ABGR layout,
    // so both types share the conversion.
    case Ogre::VET_UBYTE4_NORM:
        colour.setAsABGR(*static_cast<const Ogre::uint32*>(data));
        return colour;
    default:
        throw std::runtime_error("unexpected colour element type");
    }
}

// Calls read(vertexStart, element) for each vertex that has the element of this semantic.
template <class Read>
void forEachVertex(const Ogre::VertexData& vertices, Ogre::VertexElementSemantic semantic, Read read)
{
    // With no index given, the search takes element 0 of the semantic, so of several texture
    // coordinate sets only the first is read.
    const Ogre::VertexElement* element = vertices.vertexDeclaration->findElementBySemantic(semantic);
    if (!element)
        return;
    const Ogre::HardwareVertexBufferSharedPtr& buffer =
        vertices.vertexBufferBinding->getBuffer(element->getSource());
    // The lock lasts until the function returns, so `read` must copy what it needs and not keep
    // the pointer.
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // vertexStart counts vertices, not bytes: a start of 10 with 32-byte vertices skips 320 bytes.
    const auto* vertex =
        static_cast<const unsigned char*>(lock.pData) + vertices.vertexStart * buffer->getVertexSize();
    for (size_t i = 0; i < vertices.vertexCount; ++i, vertex += buffer->getVertexSize())
        read(vertex + element->getOffset(), element->getType());
}

std::vector<Ogre::uint32> readIndices(const Ogre::IndexData& indexData)
{
    std::vector<Ogre::uint32> indices;
    const Ogre::HardwareIndexBufferSharedPtr& buffer = indexData.indexBuffer;
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // indexStart counts indices, so it is applied after the cast to the index type; 16-bit indices
    // are widened to 32 bits.
    for (size_t i = indexData.indexStart; i < indexData.indexStart + indexData.indexCount; ++i)
    {
        if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
            indices.push_back(static_cast<const Ogre::uint32*>(lock.pData)[i]);
        else
            indices.push_back(static_cast<const Ogre::uint16*>(lock.pData)[i]);
    }
    return indices;
}
} // namespace

// The reference points into the mesh, so the mesh must outlive its use.
const Ogre::VertexData& vertexDataOf(const Ogre::Mesh& mesh, unsigned short index)
{
    const Ogre::SubMesh* subMesh = mesh.getSubMesh(index);
    return subMesh->useSharedVertices ? *mesh.sharedVertexData : *subMesh->vertexData;
}

MeshContents readSubMesh(const Ogre::Mesh& mesh, unsigned short index)
{
    const Ogre::VertexData& vertices = vertexDataOf(mesh, index);

    MeshContents contents;
    // The element type is ignored here and for normals and texture coordinates, so these must be
    // stored as floats.
    forEachVertex(vertices, Ogre::VES_POSITION,
                  [&](const void* data, Ogre::VertexElementType)
                  { contents.positions.emplace_back(static_cast<const float*>(data)); });
    forEachVertex(vertices, Ogre::VES_NORMAL,
                  [&](const void* data, Ogre::VertexElementType)
                  { contents.normals.emplace_back(static_cast<const float*>(data)); });
    forEachVertex(vertices, Ogre::VES_TEXTURE_COORDINATES,
                  [&](const void* data, Ogre::VertexElementType)
                  { contents.uvs.emplace_back(static_cast<const float*>(data)); });
    forEachVertex(vertices, Ogre::VES_DIFFUSE,
                  [&](const void* data, Ogre::VertexElementType type)
                  { contents.colours.push_back(readColour(data, type)); });
    contents.indices = readIndices(*mesh.getSubMesh(index)->indexData);
    return contents;
}
