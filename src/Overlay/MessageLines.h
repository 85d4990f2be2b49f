#pragma once

#include <functional>
#include <string>
#include <vector>

// How a message is laid out in lines of a given width, whatever measures the width: the window's font in
// the program, a table in the tests.
namespace wrapping
{
// The width that a line of UTF-8 text takes.
using TextWidth = std::function<float(const std::string&)>;

// The lines of one text at most; what does not fit ends the last one in ELLIPSIS, three dots because the
// overlay's font has glyphs for ASCII only.
const size_t MAX_LINES = 3;
const char* const ELLIPSIS = "...";
// The problems of a message that are shown; a line then counts the rest.
const size_t SHOWN_PROBLEMS = 3;

// The lines that `text` takes within `width`: broken at spaces, which no line keeps at either end, and
// inside a word only where the word alone is wider than a line. Each line holds one character at least,
// and no character is split.
std::vector<std::string> lines(const std::string& text, float width, const TextWidth& measure);

// The lines of a message made of several problems: the first SHOWN_PROBLEMS, each wrapped as above, and
// then "... and N more" for the others.
std::vector<std::string> problemLines(const std::vector<std::string>& problems, float width,
                                      const TextWidth& measure);

// The height of a label of so many lines.
using LabelHeight = std::function<float(size_t lines)>;

// The number of lines of the message at a place, asked only of those that may fit.
using LineCount = std::function<size_t(size_t place)>;

// Which of `count` messages, in their order, go one below the other, `gap` apart, in `room`: the first
// `messages` of them, and a label of one line after them to count the others where some are left out.
// The first keeps `firstLines` of its lines, and `leastFirst` of them (or all it has) however little
// the room: a problem is never cut in a window too small for it.
struct Fit
{
    size_t messages = 0;
    size_t firstLines = 0;
};
Fit fitting(size_t count, const LineCount& lines, float room, float gap, const LabelHeight& height,
            size_t leastFirst);
} // namespace wrapping
