#include "Painting.h"
#include "Textures.h"

#include <array>

namespace media
{
namespace
{

constexpr int SIZE = 256;
constexpr int CELLS = 8;
constexpr int CELL = SIZE / CELLS;

using Glyph = std::array<const char*, 7>;
constexpr Glyph LETTER_U = {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."};
constexpr Glyph LETTER_V = {"X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."};

bool inGlyph(const Glyph& glyph, int x, int y, int scale)
{
    x /= scale;
    y /= scale;
    return x >= 0 && x < 5 && y >= 0 && y < 7 && glyph[y][x] == 'X';
}

// An arrow of length 12 along +x from its tail at (0, 0), two pixels thick.
bool inArrow(int along, int across)
{
    if (along < 0 || along >= 12)
        return false;
    if (across == 0 || across == 1)
        return true;
    const int spread = 11 - along;
    return spread >= 1 && spread <= 4 && (across == -spread || across == 1 + spread);
}

// Within one cell: "U" with an arrow toward increasing u, "V" with an arrow toward increasing v.
bool inMark(int x, int y)
{
    return inGlyph(LETTER_U, x - 2, y - 2, 2) || inArrow(x - 14, y - 7) ||
           inGlyph(LETTER_V, x - 2, y - 17, 2) || inArrow(y - 18, x - 19);
}

Ogre::ColourValue checkerColour(int x, int y)
{
    const int cu = x / CELL, cv = y / CELL;
    const int lx = x % CELL, ly = y % CELL;
    if (lx == 0 || ly == 0)
        return Ogre::ColourValue(0.1f, 0.1f, 0.1f);
    if ((cu + cv) % 2 == 1)
        // Red grows with u and blue with v, so every coloured cell tells where it is.
        return Ogre::ColourValue(0.2f + 0.8f * cu / (CELLS - 1), 0.35f, 0.2f + 0.8f * cv / (CELLS - 1));
    return inMark(lx, ly) ? Ogre::ColourValue(0.15f, 0.15f, 0.15f) : Ogre::ColourValue(0.92f, 0.92f, 0.9f);
}

} // namespace

// Thin dark lines and small glyphs show how the texture is filtered; the marks and the colour ramps show
// which way u and v run.
std::vector<TextureFile> checker()
{
    return {{"demo_checker.png", paint::fill(SIZE, SIZE, checkerColour)}};
}

} // namespace media
