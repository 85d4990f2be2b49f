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
    // For each rectangle, a signature of what the overlay draws in it, which changes when that does.
    const std::vector<std::uint64_t>& looks() const { return mLooks; }
    bool cacheable() const { return mCacheable; }
    // The materials that the shown elements draw with, some more than once.
    const std::vector<Ogre::Material*>& materials() const { return mMaterials; }

private:
    // A shown element, the rectangle of its own size and a signature of how it looks.
    struct Shown
    {
        Ogre::OverlayElement* element;
        PixelRect rect;
        std::uint64_t look;
    };
    // A rectangle that an element draws in, before the rectangles are merged.
    struct Piece
    {
        PixelRect rect;
        std::uint64_t look;
    };

    // `overlayLook`: the element's overlay's part of its look.
    void visit(Ogre::OverlayElement& element, std::uint64_t overlayLook);
    void measure(const Shown& shown);
    void measureText(const Shown& shown);
    void lookOfRects();
    void note(const Ogre::MaterialPtr& material);
    void noteBorder(const Ogre::BorderPanelOverlayElement& element);
    static void mix(std::uint64_t& hash, const void* bytes, std::size_t count);
    template <class T> static void mix(std::uint64_t& hash, const T& value)
    {
        mix(hash, &value, sizeof value);
    }

    int mWidth = 0;
    int mHeight = 0;
    std::uint64_t mSignature = 0;
    std::vector<Shown> mShown;
    std::vector<Piece> mPieces;
    // The pieces' rectangles, merged.
    std::vector<PixelRect> mRects;
    std::vector<std::uint64_t> mLooks;
    std::vector<Ogre::Material*> mMaterials;
    bool mCacheable = true;
};
