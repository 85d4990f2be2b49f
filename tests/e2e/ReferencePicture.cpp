#include "ReferencePicture.h"

#include "ImageFiles.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using namespace e2e;

namespace
{
const char* const RENEW_HINT =
    "if the change is meant, renew the references with ./scripts/gallery --references";

// While renewing there is no reference to wait for: the picture is taken once the first frames are long past.
const e2e::milliseconds RENEWAL_DELAY{3000};

bool renewing()
{
    const char* renew = std::getenv("DEMO_RENEW_REFERENCES");
    return renew && std::string(renew) == "1";
}

fs::path referenceFile(const std::string& name)
{
    return fs::path(E2E_REFERENCE_DIR) / (name + ".png");
}

// Differing pixels in red over the reference in a dim grey, which keeps the scene recognisable.
Image difference(const Image& picture, const Image& reference, int channel)
{
    Image shown(reference.width(), reference.height());
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
        {
            const Rgb r = reference.at(x, y);
            const auto grey = static_cast<std::uint8_t>((r.r + r.g + r.b) / 9);
            const bool differs =
                x >= picture.width() || y >= picture.height() || !picture.at(x, y).near(r, channel);
            shown.set(x, y, differs ? Rgb{255, 0, 0} : Rgb{grey, grey, grey});
        }
    return shown;
}

// Writes the picture, and the difference if there is a reference, beside the test's output.
std::string keepForLooking(const Image& picture, const Image* reference, const std::string& name, int channel)
{
    const fs::path out(E2E_REFERENCE_OUTPUT_DIR);
    fs::create_directories(out);
    const fs::path shot = out / (name + ".png");
    savePng(picture, shot.string());
    std::string written = "the picture is " + shot.string();
    if (reference)
    {
        const fs::path diff = out / (name + "-difference.png");
        savePng(difference(picture, *reference, channel), diff.string());
        written += ", the difference " + diff.string();
    }
    return written;
}
} // namespace

Image halfSize(const Image& picture)
{
    Image half(picture.width() / 2, picture.height() / 2);
    const auto mean = [](int a, int b, int c, int d)
    { return static_cast<std::uint8_t>((a + b + c + d + 2) / 4); };
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x)
        {
            const Rgb p = picture.at(2 * x, 2 * y), q = picture.at(2 * x + 1, 2 * y);
            const Rgb r = picture.at(2 * x, 2 * y + 1), s = picture.at(2 * x + 1, 2 * y + 1);
            half.set(x, y, {mean(p.r, q.r, r.r, s.r), mean(p.g, q.g, r.g, s.g), mean(p.b, q.b, r.b, s.b)});
        }
    return half;
}

::testing::AssertionResult matchesReference(const Image& picture, const std::string& name,
                                            Tolerance tolerance)
{
    const fs::path file = referenceFile(name);
    if (renewing())
    {
        savePng(picture, file.string());
        return ::testing::AssertionSuccess() << "renewed " << file.string();
    }
    const std::optional<Image> reference = loadPng(file.string());
    if (!reference)
        return ::testing::AssertionFailure() << "no reference picture " << file.string() << "; "
                                             << keepForLooking(picture, nullptr, name, tolerance.channel)
                                             << "; make it with ./scripts/gallery --references";
    const long differing = picture.countDifferent(*reference, tolerance.channel);
    if (differing <= tolerance.pixels)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << name << ": " << differing << " pixels differ by more than " << tolerance.channel
           << " from the reference " << file.string() << " (" << picture.width() << "x" << picture.height()
           << " against " << reference->width() << "x" << reference->height() << ", at most "
           << tolerance.pixels << " may); " << keepForLooking(picture, &*reference, name, tolerance.channel)
           << "; " << RENEW_HINT;
}

::testing::AssertionResult eventuallyMatchesReference(const std::function<Image()>& take,
                                                      const std::string& name, Tolerance tolerance,
                                                      milliseconds timeout)
{
    if (renewing())
    {
        std::this_thread::sleep_for(RENEWAL_DELAY);
        return matchesReference(take(), name, tolerance);
    }
    const std::optional<Image> reference = loadPng(referenceFile(name).string());
    Image picture;
    waitUntil(
        [&]
        {
            picture = take();
            return reference && picture.countDifferent(*reference, tolerance.channel) <= tolerance.pixels;
        },
        timeout, milliseconds(100));
    return matchesReference(picture, name, tolerance);
}
