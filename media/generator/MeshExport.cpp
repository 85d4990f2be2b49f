/*
 * Turns the generator's mesh parts into an engine mesh and serialises it to a file. Each part
 * becomes a sub-mesh with interleaved vertices, the narrowest index type that fits and a material
 * reference that exists only for its name. Bounds are computed over all parts together and set by
 * hand. The mesh is temporary and leaves the manager once written, but the placeholder materials
 * stay for later exports. The engine's mesh, material and buffer managers must exist before the
 * call.
 */
#include "MeshExport.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreSubMesh.h>

#include <limits>

namespace media
{
namespace
{

Ogre::VertexData* makeVertexData(const std::vector<Vertex>& vertices)
{
    // Ownership passes to the sub-mesh this is assigned to, which deletes it.
    auto* data = new Ogre::VertexData();
    Ogre::VertexDeclaration* decl = data->vertexDeclaration;
    // Each element starts where the last one ended: offsets 0, 12, 24 and 32, for a vertex of 48
    // bytes.
    size_t offset = 0;
    offset += decl->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += decl->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    offset += decl->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0).getSize();
    decl->addElement(0, offset, Ogre::VET_FLOAT4, Ogre::VES_TANGENT);

    std::vector<float> packed;
    // Twelve floats per vertex, in the order declared above. The buffer is filled as raw bytes, so
    // the declaration, this count and the list below must change together.
    packed.reserve(vertices.size() * 12);
    for (const Vertex& v : vertices)
        packed.insert(packed.end(),
                      {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.uv.x,
                       v.uv.y, v.tangent.x, v.tangent.y, v.tangent.z, v.tangent.w});

    Ogre::HardwareVertexBufferSharedPtr buffer =
        Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            decl->getVertexSize(0), vertices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    buffer->writeData(0, buffer->getSizeInBytes(), packed.data());
    data->vertexBufferBinding->setBinding(0, buffer);
    data->vertexCount = vertices.size();
    return data;
}

// Sixteen-bit indices where they suffice: half the size, and what every render system draws fastest.
void fillIndexData(Ogre::IndexData& data, const MeshPart& part)
{
    // With 65535 vertices the highest index is 65534, which fits; one vertex more switches to 32
    // bits.
    const bool small = part.vertices.size() <= std::numeric_limits<std::uint16_t>::max();
    const auto type = small ? Ogre::HardwareIndexBuffer::IT_16BIT : Ogre::HardwareIndexBuffer::IT_32BIT;
    data.indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        type, part.indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    data.indexCount = part.indices.size();
    if (small)
    {
        // The indices are stored as 32 bits, so they need a converted copy; the check above keeps
        // the narrowing lossless.
        const std::vector<std::uint16_t> narrow(part.indices.begin(), part.indices.end());
        data.indexBuffer->writeData(0, data.indexBuffer->getSizeInBytes(), narrow.data());
    }
    else
        data.indexBuffer->writeData(0, data.indexBuffer->getSizeInBytes(), part.indices.data());
}

Ogre::AxisAlignedBox boundsOf(const std::vector<MeshPart>& parts)
{
    // Starts out null, so the first merged vertex defines it instead of the origin being included.
    Ogre::AxisAlignedBox box;
    for (const MeshPart& part : parts)
        for (const Vertex& v : part.vertices)
            box.merge(v.position);
    return box;
}

// A sub-mesh stores its material as a reference, and the file the referenced material's name: the
// generator has no materials of its own, so it makes empty ones to be named.
Ogre::MaterialPtr placeholderMaterial(const std::string& name)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // Looked up first because creating a second material of the same name in a group throws, and
    // parts or later exports may share a name.
    Ogre::MaterialPtr material =
        materials.getByName(name, Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME);
    return material ? material
                    : materials.create(name, Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME);
}

float radiusOf(const std::vector<MeshPart>& parts)
{
    // Compares squared lengths and takes a single root at the end. The radius is measured from the
    // mesh's origin, not from the centre of its box.
    float squared = 0;
    for (const MeshPart& part : parts)
        for (const Vertex& v : part.vertices)
            squared = std::max(squared, v.position.squaredLength());
    return std::sqrt(squared);
}

} // namespace

void exportMesh(const std::vector<MeshPart>& parts, const std::string& path)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(
        path, Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME);
    for (const MeshPart& part : parts)
    {
        Ogre::SubMesh* sub = mesh->createSubMesh(part.name);
        sub->useSharedVertices = false;
        sub->vertexData = makeVertexData(part.vertices);
        fillIndexData(*sub->indexData, part);
        sub->setMaterial(placeholderMaterial(part.material));
    }
    // False switches off the padding that the engine would otherwise add to the box.
    mesh->_setBounds(boundsOf(parts), false);
    mesh->_setBoundingSphereRadius(radiusOf(parts));
    mesh->load();
    Ogre::MeshSerializer().exportMesh(mesh.get(), path);
    // Frees the name, so the same path can be exported again in one run.
    Ogre::MeshManager::getSingleton().remove(mesh);
}

} // namespace media
