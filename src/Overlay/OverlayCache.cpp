#include "Overlay/OverlayCache.h"
#include "Overlay/TileMaterial.h"

#include <OgreDepthBuffer.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgreOverlaySystem.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <algorithm>

// The software rasterizer pays on every frame that samples a texture it can also render into, about a
// third of a millisecond whatever the texture's size, so the overlay is painted on canvases and the
// texture laid on the window is a plain one, filled from the canvases when the overlay changed.
namespace
{
bool fits(const Ogre::TexturePtr& texture, const PixelRect& area)
{
    return texture && int(texture->getWidth()) == area.width() && int(texture->getHeight()) == area.height();
}

void release(const Ogre::TexturePtr& texture)
{
    if (texture)
        Ogre::TextureManager::getSingleton().remove(texture);
}

Ogre::TexturePtr createTexture(const Ogre::String& name, int width, int height, int usage)
{
    return Ogre::TextureManager::getSingleton().createManual(name, Ogre::RGN_INTERNAL, Ogre::TEX_TYPE_2D,
                                                             width, height, 0, Ogre::PF_A8R8G8B8, usage);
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
    for (const Canvas& canvas : mCanvases)
        release(canvas.texture);
    releaseCopies();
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
    const std::vector<std::uint64_t>& looks = mScan.looks();
    const bool copiesMade = stack(rects);
    while (mCanvases.size() < rects.size())
        mCanvases.emplace_back();
    for (std::size_t i = 0; i < rects.size(); ++i)
    {
        Canvas& canvas = canvasFor(i, rects[i], looks[i]);
        if (copiesMade || canvas.look != looks[i] || canvas.row != mRows[i])
            paint(canvas, rects[i], mRows[i]);
        canvas.look = looks[i];
    }
    // The rows of a canvas left out may now hold another's texels.
    for (std::size_t i = rects.size(); i < mCanvases.size(); ++i)
        mCanvases[i].row = -1;
    mQuads.place(rects, mRows, int(mCopies->getWidth()), int(mCopies->getHeight()),
                 mViewport.getActualWidth(), mViewport.getActualHeight());
    mLaid = !rects.empty();
}

// Moves to place `i` the canvas that showed the same, or else one of the rectangle's size: showing a
// panel reorders the rectangles, and the statistics change without the others.
OverlayCache::Canvas& OverlayCache::canvasFor(std::size_t i, const PixelRect& area, std::uint64_t look)
{
    const auto begin = mCanvases.begin() + long(i);
    auto kept = std::find_if(begin, mCanvases.end(), [&](const Canvas& c) { return c.look == look; });
    if (kept == mCanvases.end())
        kept = std::find_if(begin, mCanvases.end(), [&](const Canvas& c) { return fits(c.texture, area); });
    if (kept != mCanvases.end())
        std::iter_swap(begin, kept);
    return *begin;
}

// Gives each rectangle its rows of the copies, one below the other, and makes the copies anew only when
// they are too small for them all; true when it made them.
bool OverlayCache::stack(const std::vector<PixelRect>& rects)
{
    mRows.clear();
    int widest = 1, rows = 0;
    for (const PixelRect& area : rects)
    {
        mRows.push_back(rows);
        rows += area.height();
        widest = std::max(widest, area.width());
    }
    rows = std::max(rows, 1);
    if (mCopies && int(mCopies->getWidth()) >= widest && int(mCopies->getHeight()) >= rows)
        return false;
    releaseCopies();
    mCopies = createTexture("OverlayCache/Copies" + std::to_string(mTexturesMade++), widest, rows,
                            Ogre::TU_STATIC_WRITE_ONLY);
    mCopiesMaterial = createTileMaterial(mCopies);
    mQuads.setMaterial(mCopiesMaterial);
    return true;
}

void OverlayCache::releaseCopies()
{
    if (mCopiesMaterial)
        Ogre::MaterialManager::getSingleton().remove(mCopiesMaterial);
    release(mCopies);
}

Ogre::TexturePtr OverlayCache::makeCanvas(int width, int height)
{
    Ogre::TexturePtr canvas = createTexture("OverlayCache/Canvas" + std::to_string(mTexturesMade++), width,
                                            height, Ogre::TU_RENDERTARGET);
    Ogre::RenderTarget* target = canvas->getBuffer()->getRenderTarget();
    target->setAutoUpdated(false);
    // The overlay is drawn without a depth test: a depth buffer would only take memory.
    target->setDepthBufferPool(Ogre::DepthBuffer::POOL_NO_DEPTH);
    Ogre::Viewport* vp = target->addViewport(mPainterCamera);
    vp->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 0));
    vp->setClearEveryFrame(true, Ogre::FBT_COLOUR);
    vp->setSkiesEnabled(false);
    vp->setShadowsEnabled(false);
    return canvas;
}

// Draws the whole overlay through a window-sized viewport shifted so that only `area` falls on the
// canvas, then copies the canvas into the copies at `row`.
void OverlayCache::paint(Canvas& canvas, const PixelRect& area, int row)
{
    const int w = area.width(), h = area.height();
    if (!fits(canvas.texture, area))
    {
        release(canvas.texture);
        canvas.texture = makeCanvas(w, h);
    }
    canvas.row = row;
    // The engine truncates a viewport's relative extent to whole pixels: a quarter pixel keeps the ones
    // meant.
    const float fullWidth = float(mViewport.getActualWidth());
    const float fullHeight = float(mViewport.getActualHeight());
    Ogre::RenderTarget* target = canvas.texture->getBuffer()->getRenderTarget();
    target->getViewport(0)->setDimensions((-area.left - 0.25f) / w, (-area.top - 0.25f) / h,
                                          (fullWidth + 0.25f) / w, (fullHeight + 0.25f) / h);
    target->update(false);
    mTexels.resize(std::size_t(w) * std::size_t(h) * 4);
    const Ogre::PixelBox texels(w, h, 1, Ogre::PF_A8R8G8B8, mTexels.data());
    canvas.texture->getBuffer()->blitToMemory(texels);
    mCopies->getBuffer()->blitFromMemory(texels, Ogre::Box(0, row, w, row + h));
}

void OverlayCache::drawDirectly(bool direct)
{
    mViewport.setOverlaysEnabled(direct);
    if (direct)
        mLaid = false;
}

void OverlayCache::renderQueueStarted(Ogre::uint8 queueGroupId, const Ogre::String&, bool&)
{
    if (!mLaid || queueGroupId != Ogre::RENDER_QUEUE_OVERLAY || mScene.getCurrentViewport() != &mViewport)
        return;
    mScene.getRenderQueue()->addRenderable(&mQuads, Ogre::RENDER_QUEUE_OVERLAY);
}
