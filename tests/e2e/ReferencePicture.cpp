/*
 * Makes pictures of a program's scene and compares them with stored PNGs, or replaces those PNGs
 * while renewing. drawnByCompanion or a window capture supplies a picture, keptScene reduces it to
 * the form in which references are stored, and matchesReference judges it.
 * eventuallyMatchesReference repeats the taking for a live window and leaves the verdict to
 * matchesReference, so both report a mismatch alike.
 */
#include "ReferencePicture.h"

#include "ImageFiles.h"
#include "ProgramTest.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace e2e;

namespace
{
const char* const RENEW_HINT =
    "if the change is meant, renew the references with ./scripts/gallery --references";

// Halvings on top of the one that every kept scene gets: 1 + 4 = 5, and 2 to the power of 5 gives
// blocks of 32 pixels.
const int MOVING_HALVINGS = 4;

std::string toString(const ExitStatus& status)
{
    std::ostringstream text;
    text << status;
    return text.str();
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

Image keptScene(const Image& window, bool moving)
{
    // Crops before halving, so no overlay pixel is averaged in. A 1024 x 768 window gives a scene
    // of 512 x 768, kept as 256 x 384, or as 16 x 24 when moving. Changing the crop or the
    // halvings makes the stored references unusable until they are renewed.
    return Image(pictures::halved(window.crop(regions::scene(window)), moving ? 1 + MOVING_HALVINGS : 1));
}

bool renewing()
{
    // The value must be exactly "1"; unset, empty or "true" leaves the references alone.
    const char* renew = std::getenv("DEMO_RENEW_REFERENCES");
    return renew && std::string(renew) == "1";
}

Image drawnByCompanion(DemoRun& run, bool overlay, const std::string& filtering)
{
    const std::string picture = run.folder().file("drawn.png").string();
    std::vector<std::string> arguments = {"--render", picture, "--size", "1024x768"};
    if (overlay)
        arguments.push_back("--overlay");
    if (filtering != "Bilinear")
    {
        // The sidecar of a first picture, at another filtering: the camera stays where the program puts it.
        const ExitStatus first = run.runCompanion(arguments);
        if (!first.exitedWith(0))
            throw std::runtime_error(run.folder().companion() + " ended with " + toString(first));
        std::string sidecar = run.folder().read("drawn.png.json");
        const std::string bilinear = "\"filtering\": \"Bilinear\"";
        // The text must stand in the sidecar exactly so, blank included; otherwise find gives npos
        // and replace throws std::out_of_range.
        sidecar.replace(sidecar.find(bilinear), bilinear.size(), "\"filtering\": \"" + filtering + "\"");
        run.folder().write("view.json", sidecar);
        // The second run repeats the first one's arguments, so its picture replaces the first at
        // the same path.
        arguments.insert(arguments.end(), {"--from-sidecar", run.folder().file("view.json").string()});
    }
    const ExitStatus drawn = run.runCompanion(arguments);
    const std::optional<Image> image = loadPng(picture);
    // Both checks are needed: after a failed second run the first run's picture would still load,
    // and an exit code of 0 alone does not prove that a picture was written.
    if (!drawn.exitedWith(0) || !image)
        throw std::runtime_error(run.folder().companion() + " ended with " + toString(drawn) + ": " +
                                 run.companionErr());
    return *image;
}

::testing::AssertionResult matchesReference(const Image& picture, const std::string& name,
                                            Tolerance tolerance)
{
    const fs::path file = referenceFile(name);
    // Comes before the reference is loaded, so that renewing can also create one that does not
    // exist yet.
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
    // While renewing there is nothing to wait for: the first picture taken becomes the reference,
    // so `take` must give a finished one at once.
    if (renewing())
        return matchesReference(take(), name, tolerance);
    const std::optional<Image> reference = loadPng(referenceFile(name).string());
    Image picture;
    waitUntil(
        [&]
        {
            picture = take();
            // Without a reference this stays false until the timeout, and matchesReference then
            // reports the missing file.
            return reference && pictures::compare(picture, *reference, tolerance).matches();
        },
        timeout, milliseconds(100));
    // Judging once more after the loop writes the picture and its difference for the last attempt
    // alone, not for each poll.
    return matchesReference(picture, name, tolerance);
}
