/*
 * Checks a configured window size against the modes that the render system offers and swaps in an
 * offered one where it does not fit. Mode strings are parsed into sizes for comparing, while the
 * replacement is returned as the offered string itself, so the render system gets back a value
 * from its own list. An empty replacement means that nothing is to be changed.
 */
#include "Settings/VideoMode.h"

#include "Log/SafeText.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

namespace
{
struct Size
{
    long width = 0;
    long height = 0;

    // Only of offered modes, which are screen-sized.
    long area() const { return width * height; }
    bool within(const Size& o) const { return width <= o.width && height <= o.height; }
};

// "W x H", perhaps followed by more (a colour depth, a rate).
std::optional<Size> parse(const std::string& mode)
{
    std::istringstream in(mode);
    Size size;
    char times = 0;
    // Blanks around the x are optional and whatever follows the height is ignored, so "1024 x 768
    // @ 32-bit" reads as 1024 by 768. A 0 is let through, for fitVideoMode to report with a reason
    // of its own.
    if (!(in >> size.width >> times >> size.height) || times != 'x' || size.width < 0 || size.height < 0)
        return std::nullopt;
    return size;
}

struct Offered
{
    Size size;
    std::string mode;
};

std::vector<Offered> readable(const Ogre::StringVector& offered)
{
    std::vector<Offered> modes;
    for (const std::string& mode : offered)
        if (const auto size = parse(mode); size && size->width > 0 && size->height > 0)
            modes.push_back({*size, mode});
    return modes;
}

// `modes` must not be empty, here and in largestWithin(), as the result is dereferenced;
// fitVideoMode returns early in that case.
const Offered& largest(const std::vector<Offered>& modes)
{
    return *std::max_element(modes.begin(), modes.end(),
                             [](const Offered& a, const Offered& b)
                             { return a.size.area() < b.size.area(); });
}

const Offered& largestWithin(const std::vector<Offered>& modes, const Size& asked)
{
    // Both sides must fit, not just the area: asked for 1000 x 900 with 800 x 600 and 1024 x 768
    // offered, it picks 800 x 600, because 1024 is wider than 1000.
    const Offered* best = nullptr;
    for (const Offered& mode : modes)
        if (mode.size.within(asked) && (!best || mode.size.area() > best->size.area()))
            best = &mode;
    if (best)
        return *best;
    return *std::min_element(modes.begin(), modes.end(),
                             [](const Offered& a, const Offered& b)
                             { return a.size.area() < b.size.area(); });
}
} // namespace

VideoModeFix fitVideoMode(const std::string& asked, const Ogre::StringVector& offered)
{
    const std::vector<Offered> modes = readable(offered);
    // With no readable mode to compare with, the asked one is left as it is.
    if (modes.empty())
        return {};
    const auto size = parse(asked);
    if (!size)
        return {largest(modes).mode, "it is not a size"};
    if (size->width == 0 || size->height == 0)
        return {largest(modes).mode, "it is 0"};
    // A size need not be in the list: 900 x 700 fits where 1024 x 768 is offered.
    const bool fits =
        std::any_of(modes.begin(), modes.end(), [&](const Offered& m) { return size->within(m.size); });
    if (!fits)
        return {largestWithin(modes, *size).mode, "it is larger than the screen"};
    return {};
}

void useFittingVideoMode(Ogre::RenderSystem& renderSystem, const std::string& settingsFile)
{
    const Ogre::ConfigOptionMap& options = renderSystem.getConfigOptions();
    const auto option = options.find("Video Mode");
    if (option == options.end())
        return;
    const std::string asked = option->second.currentValue;
    const VideoModeFix fix = fitVideoMode(asked, option->second.possibleValues);
    if (fix.mode.empty())
        return;
    std::cerr << "The Video Mode \"" << safeText(asked) << "\" of " << settingsFile << " cannot be used, as "
              << fix.reason << ": using " << fix.mode << std::endl;
    renderSystem.setConfigOption("Video Mode", fix.mode);
}
