#pragma once

#include "Overlay/OverlayScan.h"
#include "Overlay/TileQuads.h"

#include <OgreMaterial.h>
#include <OgreRenderQueueListener.h>
#include <OgreRenderTargetListener.h>
#include <OgreTexture.h>

#include <vector>

namespace Ogre
{
class Camera;
class OverlaySystem;
class RenderWindow;
class SceneManager;
class Viewport;
} // namespace Ogre

// A software rasterizer spends more on the overlay than on a plain scene: every panel, border and glyph
// is filtered and blended anew each frame, though the overlay changes a few times a second. This draws
// the shown overlays into textures of their own when something in them changed, one for each rectangle
// they occupy, gathers them into one texture, and each frame lays only that texture's parts on the
// window, texel for pixel, in one draw call. The textures hold premultiplied colour, so one blend of them
// gives what blending the layers one by one onto the scene does, to rounding. An overlay that blends in
// any other way is drawn into the window as it is.
class OverlayCache : public Ogre::RenderTargetListener, public Ogre::RenderQueueListener
{
public:
    OverlayCache(Ogre::RenderWindow& window, Ogre::SceneManager& scene, Ogre::OverlaySystem& overlays);
    ~OverlayCache() override;

    OverlayCache(const OverlayCache&) = delete;
    OverlayCache& operator=(const OverlayCache&) = delete;

    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;
    void renderQueueStarted(Ogre::uint8 queueGroupId, const Ogre::String& invocation,
                            bool& skipThisInvocation) override;

private:
    // A rectangle's render target, which its part of the overlay is painted on, the material that draws
    // it on the copies, and what was last painted there and copied to which row of the copies.
    struct Canvas
    {
        Ogre::TexturePtr texture;
        Ogre::MaterialPtr copy;
        std::uint64_t look = 0;
        int row = -1;
    };

    void refresh();
    Canvas& canvasFor(std::size_t i, const PixelRect& area, std::uint64_t look);
    bool stack(const std::vector<PixelRect>& rects);
    void releaseCopies();
    void paint(Canvas& canvas, const PixelRect& area, int row);
    void makeCanvas(Canvas& canvas, int width, int height);
    void releaseCanvas(Canvas& canvas);
    Ogre::Viewport* addPainterViewport(const Ogre::TexturePtr& texture);
    void drawDirectly(bool direct);

    Ogre::RenderWindow& mWindow;
    Ogre::Viewport& mViewport;
    Ogre::SceneManager& mScene;
    Ogre::OverlaySystem& mOverlays;
    // A scene whose camera's viewports draw the overlays on the canvases, and a canvas on the copies.
    Ogre::SceneManager* mPainter;
    Ogre::Camera* mPainterCamera;
    OverlayScan mScan;
    std::uint64_t mPainted = 0;
    // One for each rectangle.
    std::vector<Canvas> mCanvases;
    // What is laid on the window: every canvas's texels, stacked from the top at their rows.
    Ogre::TexturePtr mCopies;
    Ogre::MaterialPtr mCopiesMaterial;
    std::vector<int> mRows;
    TileQuads mQuads;
    bool mLaid = false;
    // Lays the canvas being copied on the copies at its row: one rectangle, from the canvas's top.
    TileQuads mCopier;
    std::vector<PixelRect> mCopied;
    const std::vector<int> mCanvasTop{0};
    // Names each texture apart from the ones before it, which the engine may still hold.
    int mTexturesMade = 0;
};
