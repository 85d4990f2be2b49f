#include "Settings/DialogLayout.h"

namespace dialog
{
namespace
{
const int TOP = 52;
const int LEFT = 20;
const int VALUE_LEFT = 230;
const int VALUE_WIDTH = 250;
const int ARROW_WIDTH = 24;
const int GAP = 2;

int topOf(std::size_t row)
{
    return TOP + static_cast<int>(row) * ROW_HEIGHT;
}
} // namespace

Rect labelOf(std::size_t row)
{
    return {LEFT, topOf(row), VALUE_LEFT - LEFT - 10, ROW_HEIGHT - GAP};
}

Rect valueOf(std::size_t row)
{
    return {VALUE_LEFT, topOf(row), VALUE_WIDTH, ROW_HEIGHT - GAP};
}

Rect previousOf(std::size_t row)
{
    return {VALUE_LEFT, topOf(row), ARROW_WIDTH, ROW_HEIGHT - GAP};
}

Rect nextOf(std::size_t row)
{
    return {VALUE_LEFT + VALUE_WIDTH - ARROW_WIDTH, topOf(row), ARROW_WIDTH, ROW_HEIGHT - GAP};
}

Rect valueTextOf(std::size_t row)
{
    return {VALUE_LEFT + ARROW_WIDTH, topOf(row), VALUE_WIDTH - 2 * ARROW_WIDTH, ROW_HEIGHT - GAP};
}

// The longest start of the text that fits with the ellipsis after it: a text of a hundred thousand
// bytes (a value written into ogre.cfg by hand) is measured a few times, not once per byte.
std::string fitted(const std::string& text, int width, const std::function<int(const std::string&)>& widthOf)
{
    const std::string ellipsis = "...";
    if (widthOf(text) <= width)
        return text;
    if (widthOf(ellipsis) > width)
        return {};
    std::size_t fits = 0;
    std::size_t tooLong = text.size();
    while (tooLong - fits > 1)
    {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        (widthOf(text.substr(0, middle) + ellipsis) <= width ? fits : tooLong) = middle;
    }
    return text.substr(0, fits) + ellipsis;
}

// A click on a value, away from its arrows, steps it on as the right arrow does.
Hit hitAt(int x, int y, std::size_t rows)
{
    if (CANCEL.contains(x, y))
        return {Hit::Part::Cancel, 0};
    if (ACCEPT.contains(x, y))
        return {Hit::Part::Accept, 0};
    for (std::size_t row = 0; row < rows && row < MAX_ROWS; ++row)
    {
        if (previousOf(row).contains(x, y))
            return {Hit::Part::Previous, row};
        if (valueOf(row).contains(x, y))
            return {Hit::Part::Next, row};
    }
    return {};
}
} // namespace dialog
