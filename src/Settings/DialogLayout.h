#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// Where the settings dialog draws what, in its window's coordinates; drawing and clicks both go by it.
// The window's size and the places of Cancel and Accept are the engine's own dialog's, which users and
// scripts that click them know.
namespace dialog
{
const int WIDTH = 500;
const int HEIGHT = 380;
const int ROW_HEIGHT = 24;
const int MAX_ROWS = 12;

struct Rect
{
    int x, y, width, height;

    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

const Rect CANCEL = {350, 341, 60, 24};
const Rect ACCEPT = {416, 341, 60, 24};

Rect labelOf(std::size_t row);
Rect valueOf(std::size_t row);
// The arrows at the two ends of a row's value, which step it back and on.
Rect previousOf(std::size_t row);
Rect nextOf(std::size_t row);
// The part of a row's value between its arrows, where its text goes.
Rect valueTextOf(std::size_t row);

// Room left between a text and the edges of its area.
const int TEXT_MARGIN = 4;

// `text` as it fits in `width` pixels: whole where it fits, otherwise cut short and ended with "..." (or
// nothing, where not even that fits). `widthOf` measures a text as it is drawn.
std::string fitted(const std::string& text, int width, const std::function<int(const std::string&)>& widthOf);

// What a click at (x, y) hits.
struct Hit
{
    enum class Part
    {
        Nothing,
        Previous,
        Next,
        Cancel,
        Accept
    };
    Part part = Part::Nothing;
    std::size_t row = 0;
};
Hit hitAt(int x, int y, std::size_t rows);
} // namespace dialog
