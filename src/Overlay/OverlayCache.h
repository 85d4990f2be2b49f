#pragma once

#include "Overlay/OverlayScan.h"

#include <OgreRenderQueueListener.h>
#include <OgreRenderTargetListener.h>

#include <memory>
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
// they occupy, and each frame lays only those textures on the window, texel for pixel. The textures hold
// premultiplied colour, so one blend of them gives what blending the layers one by one onto the scene
// does, to rounding. An overlay that blends in any other way is drawn into the window as it is.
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

    // One rectangle's copy: the canvas it is painted on, the texture it is laid from and the rectangle
    // that lays it on the window.
    struct Tile;

private:
    void refresh();
    void makeTile(Tile& tile, int width, int height);
    void paint(Tile& tile, const PixelRect& area);
    void drawDirectly(bool direct);

    Ogre::RenderWindow& mWindow;
    Ogre::Viewport& mViewport;
    Ogre::SceneManager& mScene;
    Ogre::OverlaySystem& mOverlays;
    // An empty scene whose camera's viewports draw nothing but the overlays.
    Ogre::SceneManager* mPainter;
    Ogre::Camera* mPainterCamera;
    OverlayScan mScan;
    std::uint64_t mPainted = 0;
    std::vector<std::unique_ptr<Tile>> mTiles;
    std::size_t mShownTiles = 0;
    // The texels on their way from a canvas to its tile's texture.
    std::vector<unsigned char> mTexels;
    // Names each tile texture apart from the ones before it, which the engine may still hold.
    int mTilesMade = 0;
};
