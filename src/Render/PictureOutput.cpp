#include "Render/PictureOutput.h"

#include "Log/SafeText.h"
#include "Pictures/Comparison.h"
#include "Pictures/PictureFiles.h"
#include "Settings/SettingsFile.h"

#include <OgreException.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace render
{

namespace
{
std::string sizeText(pictures::PictureSize size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string mismatch(const pictures::Comparison& comparison, const pictures::Tolerance& tolerance)
{
    const std::string what = tolerance.block > 1 ? "blocks of " + std::to_string(tolerance.block) + "x" +
                                                       std::to_string(tolerance.block) + " pixels"
                                                 : "pixels";
    return std::to_string(comparison.differing) + " " + what + " differ by more than " +
           std::to_string(tolerance.channel) + ", where at most " + std::to_string(comparison.allowed) +
           " may";
}

// The reference as far as a comparison needs it: the pixels where it is of the picture's size, its size
// alone otherwise (its header says enough).
struct Reference
{
    pictures::PictureSize size;
    pictures::Picture pixels; // empty for a reference of another size
};

Reference readReference(const PictureRequest& request, pictures::PictureSize drawn)
{
    const pictures::PictureSize size = pictures::readPictureSize(request.reference);
    return {size, size == drawn ? pictures::readPicture(request.reference) : pictures::Picture()};
}

// 0 when the picture matches the reference; 1, with the difference beside the picture's file, otherwise.
int compareWithReference(const PictureRequest& request, const pictures::Picture& picture,
                         const Reference& reference)
{
    const std::string doesNotMatch =
        commandName(request.program) + ": " + request.file + " does not match " + request.reference + ": ";
    if (reference.pixels.empty())
    {
        std::cerr << safeText(doesNotMatch + "it is " + sizeText({picture.width(), picture.height()}) +
                              ", the reference " + sizeText(reference.size))
                  << std::endl;
        return 1;
    }
    const pictures::Comparison comparison = pictures::compare(picture, reference.pixels, request.tolerance);
    if (comparison.matches())
        return 0;
    const std::string differencePath = pictures::differencePathOf(request.file);
    pictures::writePicture(pictures::difference(picture, reference.pixels, request.tolerance),
                           differencePath);
    std::cerr << safeText(doesNotMatch + mismatch(comparison, request.tolerance) +
                          "; the difference: " + differencePath)
              << std::endl;
    return 1;
}

void removeFile(const std::filesystem::path& file)
{
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

// The picture and its sidecar, both or neither: what a sidecar that cannot be written leaves is removed.
void writeBoth(const PictureRequest& request, const pictures::Picture& picture,
               const pictures::Sidecar& sidecar)
{
    const std::filesystem::path written = replacementTarget(request.file);
    pictures::writePicture(picture, request.file);
    try
    {
        pictures::writeSidecar(sidecar, pictures::sidecarPathOf(request.file));
    }
    catch (const std::runtime_error&)
    {
        removeFile(written);
        throw;
    }
}

// What `check` throws, in its own words (an engine exception's without the engine's decoration); empty
// where it throws nothing.
std::string problemOf(const std::function<void()>& check)
{
    try
    {
        check();
    }
    catch (const Ogre::Exception& e)
    {
        return e.getDescription();
    }
    catch (const std::runtime_error& e)
    {
        return e.what();
    }
    return "";
}
} // namespace

std::string filesProblem(const PictureRequest& request)
{
    std::vector<std::string> written = {request.file, pictures::sidecarPathOf(request.file)};
    if (!request.reference.empty())
        written.push_back(pictures::differencePathOf(request.file));
    for (const std::string& path : written)
        if (std::string why = problemOf([&] { replacementTarget(path); }); !why.empty())
            return why;
    if (request.reference.empty())
        return "";
    return problemOf([&] { pictures::readPictureSize(request.reference); });
}

int deliverPicture(const PictureRequest& request, const pictures::Picture& picture,
                   const pictures::Sidecar& sidecar, const std::string& fault)
{
    const std::string command = commandName(request.program);
    if (!fault.empty())
    {
        std::cerr << safeText(command + ": no picture written: " + fault) << std::endl;
        return 1;
    }
    // The reference is read before anything is written: one that cannot be read leaves nothing behind.
    Reference reference;
    try
    {
        if (!request.reference.empty())
            reference = readReference(request, {picture.width(), picture.height()});
        writeBoth(request, picture, sidecar);
    }
    catch (const std::runtime_error& e)
    {
        std::cerr << safeText(command + ": " + e.what()) << std::endl;
        return 1;
    }
    std::cout << safeText(request.file) << std::endl;
    if (request.reference.empty())
        return 0;
    try
    {
        return compareWithReference(request, picture, reference);
    }
    catch (const std::runtime_error& e)
    {
        std::cerr << safeText(command + ": " + e.what()) << std::endl;
        return 1;
    }
}

} // namespace render
