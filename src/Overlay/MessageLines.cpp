#include "Overlay/MessageLines.h"

#include <algorithm>

namespace wrapping
{
namespace
{
// Where a line of a text ends (spaces before it dropped) and where the next one begins.
struct Break
{
    size_t end;
    size_t next;
};

size_t pastSpaces(const std::string& text, size_t at)
{
    const size_t found = text.find_first_not_of(' ', at);
    return found == std::string::npos ? text.size() : found;
}

size_t wordEnd(const std::string& text, size_t at)
{
    const size_t found = text.find(' ', at);
    return found == std::string::npos ? text.size() : found;
}

// The start of the character after the one at `at`: UTF-8's continuation bytes are 10xxxxxx.
size_t nextCharacter(const std::string& text, size_t at)
{
    do
        ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80);
    return at;
}

// A word wider than a line: as many of its characters as fit, one at least.
size_t cutWord(const std::string& text, size_t from, size_t end, const std::function<bool(size_t)>& fits)
{
    size_t cut = nextCharacter(text, from);
    while (cut < end)
    {
        const size_t next = nextCharacter(text, cut);
        if (!fits(next))
            break;
        cut = next;
    }
    return cut;
}

// The line that starts at `from`, with `suffix` after it: as many whole words as fit, or else part of
// the first.
Break fill(const std::string& text, size_t from, float width, const TextWidth& measure,
           const std::string& suffix)
{
    const auto fits = [&](size_t end) { return measure(text.substr(from, end - from) + suffix) <= width; };
    size_t end = wordEnd(text, from);
    if (!fits(end))
    {
        const size_t cut = cutWord(text, from, end, fits);
        return {cut, cut};
    }
    for (size_t start = pastSpaces(text, end); start < text.size(); start = pastSpaces(text, end))
    {
        const size_t next = wordEnd(text, start);
        if (!fits(next))
            break;
        end = next;
    }
    return {end, pastSpaces(text, end)};
}
} // namespace

std::vector<std::string> lines(const std::string& text, float width, const TextWidth& measure)
{
    std::vector<std::string> result;
    for (size_t at = pastSpaces(text, 0); at < text.size();)
    {
        const Break line = fill(text, at, width, measure, "");
        if (result.size() + 1 == MAX_LINES && line.next < text.size())
        {
            const Break cut = fill(text, at, width, measure, ELLIPSIS);
            result.push_back(text.substr(at, cut.end - at) + ELLIPSIS);
            break;
        }
        result.push_back(text.substr(at, line.end - at));
        at = line.next;
    }
    return result;
}

std::vector<std::string> problemLines(const std::vector<std::string>& problems, float width,
                                      const TextWidth& measure)
{
    std::vector<std::string> result;
    const auto add = [&](const std::string& text)
    {
        const std::vector<std::string> own = lines(text, width, measure);
        result.insert(result.end(), own.begin(), own.end());
    };
    for (size_t i = 0; i < problems.size() && i < SHOWN_PROBLEMS; ++i)
        add(problems[i]);
    if (problems.size() > SHOWN_PROBLEMS)
        add(std::string(ELLIPSIS) + " and " + std::to_string(problems.size() - SHOWN_PROBLEMS) + " more");
    return result;
}

Fit fitting(size_t count, const LineCount& lines, float room, float gap, const LabelHeight& height,
            size_t leastFirst)
{
    Fit fit;
    if (count == 0)
        return fit;
    const size_t firstLines = lines(0);
    float used = 0;
    for (size_t place = 0; place < count; ++place)
    {
        const bool othersLeft = place + 1 < count;
        const float after = used + (place == 0 ? 0 : gap) + height(place == 0 ? firstLines : lines(place));
        if (after + (othersLeft ? gap + height(1) : 0) > room)
            break;
        used = after;
        ++fit.messages;
    }
    fit.firstLines = firstLines;
    if (fit.messages > 0)
        return fit;
    // Not even the first fits whole: as many of its lines as leave room for the count of the others.
    const float counted = count > 1 ? gap + height(1) : 0;
    fit.messages = 1;
    fit.firstLines = std::min(std::max<size_t>(leastFirst, 1), firstLines);
    while (fit.firstLines < firstLines && height(fit.firstLines + 1) + counted <= room)
        ++fit.firstLines;
    return fit;
}
} // namespace wrapping
