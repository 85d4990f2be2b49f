#include "Overlay/OverlayScan.h"

#include <OgreBorderPanelOverlayElement.h>
#include <OgreFont.h>
#include <OgreMaterial.h>
#include <OgreMaterialManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <cmath>

namespace
{
const std::uint64_t FNV_OFFSET = 14695981039346656037ull;
const std::uint64_t FNV_PRIME = 1099511628211ull;

bool blendsOver(const Ogre::Pass& pass)
{
    return pass.getSourceBlendFactor() == Ogre::SBF_SOURCE_ALPHA &&
           pass.getDestBlendFactor() == Ogre::SBF_ONE_MINUS_SOURCE_ALPHA;
}

// Alpha blending is what a premultiplied copy reproduces; anything else is drawn as it is.
bool blendsOver(const Ogre::MaterialPtr& material)
{
    Ogre::Technique* technique = material->getBestTechnique();
    if (!technique)
        return false;
    for (const Ogre::Pass* pass : technique->getPasses())
        if (!blendsOver(*pass))
            return false;
    return true;
}

// A whole pixel at or beyond `edge`; coordinates far off the window, or not numbers at all, end up at a
// limit that cutting to the window removes.
int pixel(float edge, float (*round)(float))
{
    const float LIMIT = 1 << 20;
    return std::isnan(edge) ? 0 : int(std::clamp(round(edge), -LIMIT, LIMIT));
}

int below(float edge)
{
    return pixel(edge, std::floor);
}

int above(float edge)
{
    return pixel(edge, std::ceil);
}

using CodePoint = Ogre::DisplayString::code_point;

// How wide a line of text is drawn, in pixels: the engine gives each glyph its aspect ratio times the
// character height, and a space its own width.
float lineWidth(const Ogre::TextAreaOverlayElement& text, const CodePoint* begin, const CodePoint* end)
{
    const Ogre::FontPtr& font = text.getFont();
    float width = 0;
    for (const CodePoint* c = begin; c != end; ++c)
        width += *c == ' ' ? text.getSpaceWidth() : font->getGlyphAspectRatio(*c) * text.getCharHeight();
    return width;
}
} // namespace

bool OverlayScan::laidOutFor(int width, int height)
{
    const Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    return overlays.getViewportWidth() == width && overlays.getViewportHeight() == height;
}

void OverlayScan::scan(int width, int height)
{
    mWidth = width;
    mHeight = height;
    mSignature = FNV_OFFSET;
    mShown.clear();
    mix(mSignature, width);
    mix(mSignature, height);
    auto overlays = Ogre::OverlayManager::getSingleton().getOverlayIterator();
    while (overlays.hasMoreElements())
    {
        Ogre::Overlay* overlay = overlays.getNext();
        if (!overlay->isVisible())
            continue;
        std::uint64_t overlayLook = FNV_OFFSET;
        mix(overlayLook, overlay);
        mix(overlayLook, overlay->getZOrder());
        for (Ogre::OverlayContainer* container : overlay->get2DElements())
        {
            // What the engine does first when it draws: positions set in pixels become the ones it uses.
            container->_update();
            visit(*container, overlayLook);
        }
    }
}

void OverlayScan::visit(Ogre::OverlayElement& element, std::uint64_t overlayLook)
{
    if (!element.isVisible())
        return;
    const float left = element._getDerivedLeft() * mWidth;
    const float top = element._getDerivedTop() * mHeight;
    const PixelRect rect{below(left), below(top), above(left + element._getWidth() * mWidth),
                         above(top + element._getHeight() * mHeight)};
    std::uint64_t look = overlayLook;
    mix(look, &element);
    mix(look, rect);
    mix(look, element.getColour());
    mix(look, element.getMaterial().get());
    if (auto* bordered = dynamic_cast<Ogre::BorderPanelOverlayElement*>(&element))
    {
        const Ogre::String& name = bordered->getBorderMaterialName();
        mix(look, name.data(), name.size());
    }
    if (auto* text = dynamic_cast<Ogre::TextAreaOverlayElement*>(&element))
    {
        const Ogre::DisplayString& caption = text->getCaption();
        mix(look, caption.data(), caption.size() * sizeof(CodePoint));
        mix(look, text->getColourTop());
        mix(look, text->getColourBottom());
    }
    mix(mSignature, look);
    mShown.push_back({&element, rect, look});
    if (!element.isContainer())
        return;
    for (const auto& child : static_cast<Ogre::OverlayContainer&>(element).getChildren())
        visit(*child.second, overlayLook);
}

void OverlayScan::measure()
{
    mPieces.clear();
    mMaterials.clear();
    mCacheable = true;
    for (const Shown& shown : mShown)
        measure(shown);
    mRects.clear();
    for (const Piece& piece : mPieces)
        mRects.push_back(piece.rect);
    mergeOverlapping(mRects, mWidth, mHeight);
    lookOfRects();
}

// Every drawn piece lies in the one merged rectangle that it overlaps, as merged rectangles do not
// overlap one another.
void OverlayScan::lookOfRects()
{
    mLooks.clear();
    for (const PixelRect& rect : mRects)
    {
        std::uint64_t look = FNV_OFFSET;
        mix(look, rect);
        mix(look, mWidth);
        mix(look, mHeight);
        for (const Piece& piece : mPieces)
            if (piece.rect.overlaps(rect))
                mix(look, piece.look);
        mLooks.push_back(look);
    }
}

void OverlayScan::measure(const Shown& shown)
{
    Ogre::OverlayElement& element = *shown.element;
    const Ogre::MaterialPtr& material = element.getMaterial();
    if (material)
        note(material);
    if (auto* bordered = dynamic_cast<Ogre::BorderPanelOverlayElement*>(&element))
        noteBorder(*bordered);
    if (dynamic_cast<Ogre::TextAreaOverlayElement*>(&element))
        measureText(shown);
    else if (material)
        mPieces.push_back({shown.rect, shown.look});
}

// A text area's own size says nothing of its text, which the engine lays out from the anchor by its
// alignment, one line under the other.
void OverlayScan::measureText(const Shown& shown)
{
    auto& text = static_cast<Ogre::TextAreaOverlayElement&>(*shown.element);
    const PixelRect& anchor = shown.rect;
    if (text.getMetricsMode() != Ogre::GMM_PIXELS || !text.getFont())
    {
        mCacheable = false;
        return;
    }
    const Ogre::DisplayString& caption = text.getCaption();
    const float lineHeight = text.getCharHeight();
    const CodePoint* line = caption.data();
    const CodePoint* end = line + caption.size();
    for (int row = 0; line <= end; ++row)
    {
        const CodePoint* lineEnd = std::find(line, end, CodePoint('\n'));
        const float width = lineWidth(text, line, lineEnd);
        float left = anchor.left;
        if (text.getAlignment() == Ogre::TextAreaOverlayElement::Center)
            left -= width / 2;
        else if (text.getAlignment() == Ogre::TextAreaOverlayElement::Right)
            left -= width;
        const float top = anchor.top + row * lineHeight;
        // A pixel of margin each side for the glyphs' filtering.
        mPieces.push_back(
            {{below(left) - 1, below(top) - 1, above(left + width) + 1, above(top + lineHeight) + 1},
             shown.look});
        line = lineEnd + 1;
    }
}

void OverlayScan::note(const Ogre::MaterialPtr& material)
{
    mCacheable = mCacheable && blendsOver(material);
    mMaterials.push_back(material.get());
}

// A bordered panel draws its border with a material of its own, which only its name leads to.
void OverlayScan::noteBorder(const Ogre::BorderPanelOverlayElement& element)
{
    const Ogre::String& name = element.getBorderMaterialName();
    if (name.empty())
        return;
    Ogre::MaterialPtr border = Ogre::MaterialManager::getSingleton().getByName(
        name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (border)
        note(border);
}

void OverlayScan::mix(std::uint64_t& hash, const void* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        hash = (hash ^ static_cast<const unsigned char*>(bytes)[i]) * FNV_PRIME;
}
