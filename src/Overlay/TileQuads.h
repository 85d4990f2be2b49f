#pragma once

#include "Overlay/PixelRects.h"

#include <OgreHardwareVertexBuffer.h>
#include <OgreSimpleRenderable.h>

#include <vector>

// The overlay's copies laid on the window in one draw call, whatever their number: a quad for each
// rectangle, textured from the rectangle's place in one texture that holds them all. The software
// rasterizer pays for each draw call (its state set-up, and allocations in the driver), so showing the
// details panel costs its pixels and no call more.
class TileQuads : public Ogre::SimpleRenderable
{
public:
    TileQuads();
    ~TileQuads() override;

    TileQuads(const TileQuads&) = delete;
    TileQuads& operator=(const TileQuads&) = delete;

    // Lays `rects` (in pixels of a window `windowWidth` x `windowHeight`) each from the texels at its
    // row in `rows`, from the left edge of a texture `textureWidth` x `textureHeight`, texel for pixel.
    void place(const std::vector<PixelRect>& rects, const std::vector<int>& rows, int textureWidth,
               int textureHeight, int windowWidth, int windowHeight);

    // Laid on the window as they are, in no scene node.
    void getWorldTransforms(Ogre::Matrix4* xform) const override { *xform = Ogre::Matrix4::IDENTITY; }
    Ogre::Real getSquaredViewDepth(const Ogre::Camera*) const override { return 0; }
    Ogre::Real getBoundingRadius() const override { return 0; }

private:
    void corner(float x, float y, float u, float v);
    void upload();

    std::vector<float> mVertices;
    Ogre::HardwareVertexBufferSharedPtr mBuffer;
};
