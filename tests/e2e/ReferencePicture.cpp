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

// Writes the picture, and the difference if there is a reference, beside the test's output.
std::string keepForLooking(const Image& picture, const Image* reference, const std::string& name,
                           const Tolerance& tolerance)
{
    const fs::path out(E2E_REFERENCE_OUTPUT_DIR);
    fs::create_directories(out);
    const fs::path shot = out / (name + ".png");
    savePng(picture, shot.string());
    std::string written = "the picture is " + shot.string();
    if (reference)
    {
        const fs::path diff = out / (name + "-difference.png");
        savePng(Image(pictures::difference(picture, *reference, tolerance)), diff.string());
        written += ", the difference " + diff.string();
    }
    return written;
}
} // namespace

Image halfSize(const Image& picture)
{
    return Image(pictures::halved(picture));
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
                                             << keepForLooking(picture, nullptr, name, tolerance)
                                             << "; make it with ./scripts/gallery --references";
    const pictures::Comparison comparison = pictures::compare(picture, *reference, tolerance);
    if (comparison.matches())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << name << ": " << comparison.differing << " pixels differ by more than " << tolerance.channel
           << " from the reference " << file.string() << " (" << picture.width() << "x" << picture.height()
           << " against " << reference->width() << "x" << reference->height() << ", at most "
           << comparison.allowed << " may); " << keepForLooking(picture, &*reference, name, tolerance) << "; "
           << RENEW_HINT;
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
            return reference && pictures::compare(picture, *reference, tolerance).matches();
        },
        timeout, milliseconds(100));
    return matchesReference(picture, name, tolerance);
}
