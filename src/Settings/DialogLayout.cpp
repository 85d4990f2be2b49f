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
