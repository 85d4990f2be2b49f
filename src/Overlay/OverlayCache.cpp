#include "Overlay/OverlayCache.h"
#include "Overlay/TileMaterial.h"

#include <OgreDepthBuffer.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgreOverlaySystem.h>
#include <OgreRectangle2D.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <algorithm>

// The software rasterizer pays on every frame that samples a texture it can also render into, about a
// third of a millisecond whatever the texture's size, so the overlay is painted on a canvas and the texture
// laid on the window is a plain one, filled from the canvas when the overlay changed.
struct OverlayCache::Tile
{
    Ogre::TexturePtr canvas;
    Ogre::TexturePtr texture;
    Ogre::MaterialPtr material;
    Ogre::Rectangle2D rect{true};
};

namespace
{
const Ogre::String& GROUP = Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME;

bool fits(const OverlayCache::Tile& tile, const PixelRect& area)
{
    return tile.texture && int(tile.texture->getWidth()) == area.right - area.left &&
           int(tile.texture->getHeight()) == area.bottom - area.top;
}

void release(const OverlayCache::Tile& tile)
{
    if (!tile.texture)
        return;
    Ogre::MaterialManager::getSingleton().remove(tile.material);
    Ogre::TextureManager::getSingleton().remove(tile.texture);
    Ogre::TextureManager::getSingleton().remove(tile.canvas);
}

Ogre::TexturePtr createTexture(const Ogre::String& name, int width, int height, int usage)
{
    return Ogre::TextureManager::getSingleton().createManual(name, GROUP, Ogre::TEX_TYPE_2D, width, height, 0,
                                                             Ogre::PF_A8R8G8B8, usage);
}
} // namespace

OverlayCache::OverlayCache(Ogre::RenderWindow& window, Ogre::SceneManager& scene,
                           Ogre::OverlaySystem& overlays)
    : mWindow(window), mViewport(*window.getViewport(0)), mScene(scene), mOverlays(overlays),
      mPainter(Ogre::Root::getSingleton().createSceneManager()),
      mPainterCamera(mPainter->createCamera("Overlay"))
{
    mPainter->addRenderQueueListener(&mOverlays);
    mWindow.addListener(this);
    mScene.addRenderQueueListener(this);
}

OverlayCache::~OverlayCache()
{
    mScene.removeRenderQueueListener(this);
    mWindow.removeListener(this);
    drawDirectly(true);
    for (const auto& tile : mTiles)
        release(*tile);
    Ogre::Root::getSingleton().destroySceneManager(mPainter);
}

// After the window has drawn, for the next frame: the overlay is walked every frame and painted again
// only when it changed. Painted before the window's frame instead, the copies stalled the software
// rasterizer on a scene of many triangles (Tiskavar's frame with the panel shown took half as long again)
// and raised the program's peak memory by several MiB.
void OverlayCache::postRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    const int width = mViewport.getActualWidth();
    const int height = mViewport.getActualHeight();
    // The first frame, and the first after a resize, is drawn as it is, which lays the overlays out.
    if (!OverlayScan::laidOutFor(width, height))
    {
        drawDirectly(true);
        mPainted = 0;
        return;
    }
    mScan.scan(width, height);
    if (mScan.signature() == mPainted)
        return;
    mPainted = mScan.signature();
    refresh();
}

void OverlayCache::refresh()
{
    mScan.measure();
    drawDirectly(!mScan.cacheable());
    if (!mScan.cacheable())
        return;
    paintPremultiplied(mScan.materials());
    const std::vector<PixelRect>& rects = mScan.rects();
    while (mTiles.size() < rects.size())
        mTiles.push_back(std::make_unique<Tile>());
    for (std::size_t i = 0; i < rects.size(); ++i)
    {
        // A tile of the rectangle's size keeps its texture: showing a panel reorders the rectangles.
        const auto same =
            std::find_if(mTiles.begin() + long(i), mTiles.end(),
                         [&](const std::unique_ptr<Tile>& tile) { return fits(*tile, rects[i]); });
        if (same != mTiles.end())
            std::iter_swap(mTiles.begin() + long(i), same);
        paint(*mTiles[i], rects[i]);
    }
    mShownTiles = rects.size();
}

void OverlayCache::makeTile(Tile& tile, int width, int height)
{
    release(tile);
    const Ogre::String name = "OverlayCache/Tile" + std::to_string(mTilesMade++);
    tile.canvas = createTexture(name + "/Canvas", width, height, Ogre::TU_RENDERTARGET);
    tile.texture = createTexture(name, width, height, Ogre::TU_STATIC_WRITE_ONLY);
    tile.material = createTileMaterial(tile.texture);
    tile.rect.setMaterial(tile.material);
    Ogre::RenderTarget* target = tile.canvas->getBuffer()->getRenderTarget();
    target->setAutoUpdated(false);
    // The overlay is drawn without a depth test: a depth buffer would only take memory.
    target->setDepthBufferPool(Ogre::DepthBuffer::POOL_NO_DEPTH);
    Ogre::Viewport* vp = target->addViewport(mPainterCamera);
    vp->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 0));
    vp->setClearEveryFrame(true, Ogre::FBT_COLOUR);
    vp->setSkiesEnabled(false);
    vp->setShadowsEnabled(false);
}

// Draws the whole overlay through a window-sized viewport shifted so that only `area` falls on the tile's
// canvas, copies the canvas into the tile's texture, then puts the tile over that area.
void OverlayCache::paint(Tile& tile, const PixelRect& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (!fits(tile, area))
        makeTile(tile, width, height);
    // The engine truncates a viewport's relative extent to whole pixels: a quarter pixel keeps the ones
    // meant.
    const float fullWidth = float(mViewport.getActualWidth());
    const float fullHeight = float(mViewport.getActualHeight());
    Ogre::RenderTarget* target = tile.canvas->getBuffer()->getRenderTarget();
    target->getViewport(0)->setDimensions((-area.left - 0.25f) / width, (-area.top - 0.25f) / height,
                                          (fullWidth + 0.25f) / width, (fullHeight + 0.25f) / height);
    target->update(false);
    mTexels.resize(std::size_t(width) * std::size_t(height) * 4);
    const Ogre::PixelBox texels(width, height, 1, Ogre::PF_A8R8G8B8, mTexels.data());
    tile.canvas->getBuffer()->blitToMemory(texels);
    tile.texture->getBuffer()->blitFromMemory(texels);
    tile.rect.setCorners(2 * area.left / fullWidth - 1, 1 - 2 * area.top / fullHeight,
                         2 * area.right / fullWidth - 1, 1 - 2 * area.bottom / fullHeight, false);
}

void OverlayCache::drawDirectly(bool direct)
{
    mViewport.setOverlaysEnabled(direct);
    if (direct)
        mShownTiles = 0;
}

void OverlayCache::renderQueueStarted(Ogre::uint8 queueGroupId, const Ogre::String&, bool&)
{
    if (queueGroupId != Ogre::RENDER_QUEUE_OVERLAY || mScene.getCurrentViewport() != &mViewport)
        return;
    for (std::size_t i = 0; i < mShownTiles; ++i)
        mScene.getRenderQueue()->addRenderable(&mTiles[i]->rect, Ogre::RENDER_QUEUE_OVERLAY);
}
