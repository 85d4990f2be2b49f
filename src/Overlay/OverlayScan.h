#pragma once

#include "Overlay/PixelRects.h"

#include <OgrePrerequisites.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
class BorderPanelOverlayElement;
class OverlayElement;
} // namespace Ogre

// What the shown overlays will draw into a viewport of a given size, found by walking their elements as
// the engine does before it draws them: a signature that changes whenever anything they would draw
// changes, cheap enough for every frame; and, measured only when it changed, where they draw and whether
// all of it blends so that a premultiplied copy can stand in for it.
class OverlayScan
{
public:
    // Whether the engine has laid the overlays out for a viewport of this size: it does so only as it
    // draws them, and until then their positions are the last size's, or none before the first time.
    static bool laidOutFor(int width, int height);

    // Walks again; allocates nothing once the lists have grown to the overlay's size.
    void scan(int width, int height);
    std::uint64_t signature() const { return mSignature; }

    // Measures the shown elements of the last scan; rects() and cacheable() hold from then on.
    void measure();
    // The rectangles that the overlay draws in, none overlapping another.
    const std::vector<PixelRect>& rects() const { return mRects; }
    bool cacheable() const { return mCacheable; }
    // The materials that the shown elements draw with, some more than once.
    const std::vector<Ogre::Material*>& materials() const { return mMaterials; }

private:
    // A shown element and the rectangle of its own size.
    struct Shown
    {
        Ogre::OverlayElement* element;
        PixelRect rect;
    };

    void visit(Ogre::OverlayElement& element);
    void measure(const Shown& shown);
    void measureText(Ogre::OverlayElement& element, const PixelRect& anchor);
    void note(const Ogre::MaterialPtr& material);
    void noteBorder(const Ogre::BorderPanelOverlayElement& element);
    void add(const void* bytes, std::size_t count);
    template <class T> void add(const T& value) { add(&value, sizeof value); }

    int mWidth = 0;
    int mHeight = 0;
    std::uint64_t mSignature = 0;
    std::vector<Shown> mShown;
    std::vector<PixelRect> mRects;
    std::vector<Ogre::Material*> mMaterials;
    bool mCacheable = true;
};
