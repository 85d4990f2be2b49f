/*
 * Turns pixel rectangles into one triangle list and uploads it to a vertex buffer. place()
 * rebuilds the vertices in memory, corner() appends each in the layout that the constructor
 * declared, and upload() sets the vertex count and copies them over. With identity view and
 * projection, positions run from -1 to 1 across the window.
 */
#include "Overlay/TileQuads.h"

#include <OgreHardwareBufferManager.h>

namespace
{
// A position (x, y, z) and a texture coordinate (u, v).
const std::size_t FLOATS_PER_VERTEX = 5;
} // namespace

TileQuads::TileQuads()
{
    setUseIdentityProjection(true);
    setUseIdentityView(true);
    // Keeps the quads from being culled: their positions are not in world space, so a real box
    // would mean nothing to the camera.
    setBoundingBox(Ogre::AxisAlignedBox::BOX_INFINITE);
    mRenderOp.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    mRenderOp.useIndexes = false;
    mRenderOp.vertexData = new Ogre::VertexData();
    Ogre::VertexDeclaration* declaration = mRenderOp.vertexData->vertexDeclaration;
    declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration->addElement(0, 3 * sizeof(float), Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
}

TileQuads::~TileQuads()
{
    delete mRenderOp.vertexData;
}

void TileQuads::place(const std::vector<PixelRect>& rects, const std::vector<int>& rows, int textureWidth,
                      int textureHeight, int windowWidth, int windowHeight)
{
    mVertices.clear();
    const float w = float(windowWidth), h = float(windowHeight);
    const float tw = float(textureWidth), th = float(textureHeight);
    for (std::size_t i = 0; i < rects.size(); ++i)
    {
        const PixelRect& r = rects[i];
        // Pixels map to -1..1, with y turned to point up: in a window 800 wide, a left of 200
        // gives 2 * 200 / 800 - 1 = -0.5.
        const float left = 2 * r.left / w - 1, right = 2 * r.right / w - 1;
        const float top = 1 - 2 * r.top / h, bottom = 1 - 2 * r.bottom / h;
        const float u1 = r.width() / tw;
        const float v0 = rows[i] / th, v1 = (rows[i] + r.height()) / th;
        corner(left, top, 0, v0);
        corner(left, bottom, 0, v1);
        corner(right, top, u1, v0);
        corner(right, top, u1, v0);
        corner(left, bottom, 0, v1);
        corner(right, bottom, u1, v1);
    }
    upload();
}

void TileQuads::corner(float x, float y, float u, float v)
{
    // Inside the view volume at any depth: the copies are drawn without a depth test.
    mVertices.insert(mVertices.end(), {x, y, 0, u, v});
}

// The buffer grows to the most quads laid so far and is rewritten whole when the overlay changed.
void TileQuads::upload()
{
    const std::size_t vertices = mVertices.size() / FLOATS_PER_VERTEX;
    // Set even when it is 0, so that an empty list draws nothing while the buffer stays for later.
    mRenderOp.vertexData->vertexCount = vertices;
    if (vertices == 0)
        return;
    if (!mBuffer || mBuffer->getNumVertices() < vertices)
    {
        mBuffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            FLOATS_PER_VERTEX * sizeof(float), vertices, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY);
        // A new buffer must be bound, or drawing would still read the smaller one.
        mRenderOp.vertexData->vertexBufferBinding->setBinding(0, mBuffer);
    }
    mBuffer->writeData(0, mVertices.size() * sizeof(float), mVertices.data(), true);
}
