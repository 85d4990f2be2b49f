/*
 * Copies a sub-mesh out of the engine's hardware buffers into plain vectors that tests can index.
 * readSubMesh walks the vertex declaration, reads each element into four-float vectors and narrows
 * these to the type its field needs, then reads the indices. It throws std::runtime_error on a
 * layout it does not handle. The buffers are locked only while they are being copied, so the
 * result does not depend on them.
 */
#include "SubMeshContents.h"

#include <OgreHardwareBufferManager.h>

#include <stdexcept>

namespace media_test
{
namespace
{

// Reads every vertex's value of one element, of whatever float width the file stores, padding with zeros.
std::vector<Ogre::Vector4> readElement(const Ogre::VertexData& data, const Ogre::VertexElement& element)
{
    const Ogre::HardwareVertexBufferSharedPtr buffer =
        data.vertexBufferBinding->getBuffer(element.getSource());
    const int components = Ogre::VertexElement::getTypeCount(element.getType());
    std::vector<Ogre::Vector4> values(data.vertexCount, Ogre::Vector4::ZERO);
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // A sub-mesh's vertices may begin partway into the buffer. Each step is a whole vertex, since
    // the buffer may interleave several elements.
    auto* vertex = static_cast<unsigned char*>(lock.pData) + data.vertexStart * buffer->getVertexSize();
    for (std::size_t i = 0; i < data.vertexCount; ++i, vertex += buffer->getVertexSize())
    {
        float* value;
        // Adds the element's own offset within the vertex: a normal stored after a three-float
        // position starts 12 bytes in.
        element.baseVertexPointerToElement(vertex, &value);
        for (int c = 0; c < components; ++c)
            values[i][c] = value[c];
    }
    return values;
}

// Widens 16-bit indices to 32 bits, so callers need not care which the file uses. Counting starts
// at indexStart, in indices and not in bytes.
std::vector<std::uint32_t> readIndices(const Ogre::IndexData& data)
{
    const Ogre::HardwareIndexBufferSharedPtr buffer = data.indexBuffer;
    std::vector<std::uint32_t> indices(data.indexCount);
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    for (std::size_t i = 0; i < data.indexCount; ++i)
        indices[i] = buffer->getType() == Ogre::HardwareIndexBuffer::IT_16BIT
                         ? static_cast<const std::uint16_t*>(lock.pData)[data.indexStart + i]
                         : static_cast<const std::uint32_t*>(lock.pData)[data.indexStart + i];
    return indices;
}

// Builds each vector from the leading floats of a four-float one, two for Vector2 and three for
// Vector3, and drops the rest.
template <typename Vector> std::vector<Vector> narrowed(const std::vector<Ogre::Vector4>& values)
{
    std::vector<Vector> out;
    for (const Ogre::Vector4& v : values)
        out.push_back(Vector(v.ptr()));
    return out;
}

} // namespace

// The cross product is left unnormalised: its length is twice the triangle's area. It points to
// the side from which the corners run counter-clockwise, so (0,0,0), (1,0,0), (0,1,0) gives
// (0,0,1).
Ogre::Vector3 SubMeshContents::faceNormal(std::size_t triangle) const
{
    return (corner(triangle, 1) - corner(triangle, 0))
        .crossProduct(corner(triangle, 2) - corner(triangle, 0));
}

SubMeshContents readSubMesh(const Ogre::SubMesh& sub)
{
    if (sub.useSharedVertices || sub.operationType != Ogre::RenderOperation::OT_TRIANGLE_LIST)
        throw std::runtime_error("expected an indexed triangle list with vertices of its own");
    const Ogre::VertexData& data = *sub.vertexData;
    const Ogre::VertexDeclaration& decl = *data.vertexDeclaration;
    SubMeshContents contents;
    for (const Ogre::VertexElement& element : decl.getElements())
    {
        // The base type of one to four floats is VET_FLOAT1, so any float width passes. Other
        // types would be misread by readElement, which reads through float pointers.
        if (Ogre::VertexElement::getBaseType(element.getType()) != Ogre::VET_FLOAT1)
            throw std::runtime_error("expected vertex elements of floats");
        const std::vector<Ogre::Vector4> values = readElement(data, element);
        switch (element.getSemantic())
        {
        case Ogre::VES_POSITION:
            contents.positions = narrowed<Ogre::Vector3>(values);
            break;
        case Ogre::VES_NORMAL:
            contents.normals = narrowed<Ogre::Vector3>(values);
            break;
        case Ogre::VES_TEXTURE_COORDINATES:
            // Every set is counted, but only the first one declared fills `uvs`.
            if (contents.textureCoordinateSets++ == 0)
                contents.uvs = narrowed<Ogre::Vector2>(values);
            break;
        case Ogre::VES_TANGENT:
            // Kept at four floats, because w carries the handedness.
            contents.tangents = values;
            contents.hasTangents = true;
            break;
        default:
            break;
        }
    }
    contents.indices = readIndices(*sub.indexData);
    return contents;
}

} // namespace media_test
