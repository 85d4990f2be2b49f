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

namespace
{
// What the painter's scene holds: the copier, which only the copies' viewport draws.
const Ogre::uint32 COPIER = 1;

bool fits(const Ogre::TexturePtr& texture, const PixelRect& area)
{
    return texture && int(texture->getWidth()) == area.width() && int(texture->getHeight()) == area.height();
}

// Whether copies `size` texels long serve `needed`: enough of them, and not more than twice as many.
bool fitsWithin(int size, int needed)
{
    return size >= needed && size <= 2 * needed;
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
    mCopier.setVisibilityFlags(COPIER);
    mPainter->getRootSceneNode()->attachObject(&mCopier);
    mWindow.addListener(this);
    mScene.addRenderQueueListener(this);
}

OverlayCache::~OverlayCache()
{
    mScene.removeRenderQueueListener(this);
    mWindow.removeListener(this);
    drawDirectly(true);
    for (Canvas& canvas : mCanvases)
        releaseCanvas(canvas);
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
    // The copies are made only where a canvas is drawn on them at once: a render target leaves its frame
    // buffer bound when it is made, and the window, whose viewport the render system still takes for the
    // current one, would draw its next frames there.
    mLaid = !rects.empty();
    if (!mLaid)
        return;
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
    // The canvases of rectangles gone (messages that cleared, a panel hidden) are released: a program
    // whose messages came and went holds what one that never showed them holds.
    while (mCanvases.size() > rects.size())
    {
        releaseCanvas(mCanvases.back());
        mCanvases.pop_back();
    }
    mQuads.place(rects, mRows, int(mCopies->getWidth()), int(mCopies->getHeight()),
                 mViewport.getActualWidth(), mViewport.getActualHeight());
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
    // Copies more than twice as large as needed are made anew too, so that the most ever shown is not
    // held for the rest of the session.
    if (mCopies && fitsWithin(int(mCopies->getWidth()), widest) &&
        fitsWithin(int(mCopies->getHeight()), rows))
        return false;
    releaseCopies();
    mCopies = createTexture("OverlayCache/Copies" + std::to_string(mTexturesMade++), widest, rows,
                            Ogre::TU_RENDERTARGET);
    Ogre::Viewport* vp = addPainterViewport(mCopies);
    vp->setClearEveryFrame(false);
    vp->setOverlaysEnabled(false);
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

// Drawn on only when asked, by the painter's camera.
Ogre::Viewport* OverlayCache::addPainterViewport(const Ogre::TexturePtr& texture)
{
    Ogre::RenderTarget* target = texture->getBuffer()->getRenderTarget();
    target->setAutoUpdated(false);
    // The overlay is drawn without a depth test: a depth buffer would only take memory.
    target->setDepthBufferPool(Ogre::DepthBuffer::POOL_NO_DEPTH);
    Ogre::Viewport* vp = target->addViewport(mPainterCamera);
    vp->setSkiesEnabled(false);
    vp->setShadowsEnabled(false);
    return vp;
}

void OverlayCache::makeCanvas(Canvas& canvas, int width, int height)
{
    canvas.texture = createTexture("OverlayCache/Canvas" + std::to_string(mTexturesMade++), width, height,
                                   Ogre::TU_RENDERTARGET);
    Ogre::Viewport* vp = addPainterViewport(canvas.texture);
    vp->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 0));
    vp->setClearEveryFrame(true, Ogre::FBT_COLOUR);
    vp->setVisibilityMask(0);
    canvas.copy = createCopyMaterial(canvas.texture);
}

void OverlayCache::releaseCanvas(Canvas& canvas)
{
    if (canvas.copy)
        Ogre::MaterialManager::getSingleton().remove(canvas.copy);
    release(canvas.texture);
    canvas.copy.reset();
    canvas.texture.reset();
}

// Draws the whole overlay through a window-sized viewport shifted so that only `area` falls on the
// canvas, then draws the canvas on the copies at `row`. A draw, because the render system copies out of
// a render target through main memory, which stalls a graphics card at every repaint.
void OverlayCache::paint(Canvas& canvas, const PixelRect& area, int row)
{
    const int w = area.width(), h = area.height();
    if (!fits(canvas.texture, area))
    {
        releaseCanvas(canvas);
        makeCanvas(canvas, w, h);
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
    mCopied.assign(1, PixelRect{0, row, w, row + h});
    mCopier.place(mCopied, mCanvasTop, w, h, int(mCopies->getWidth()), int(mCopies->getHeight()));
    mCopier.setMaterial(canvas.copy);
    mCopies->getBuffer()->getRenderTarget()->update(false);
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
