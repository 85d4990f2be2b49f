#include "Render/PictureOutput.h"

#include "Log/SafeText.h"
#include "Pictures/Comparison.h"
#include "Pictures/PictureFiles.h"

#include <iostream>
#include <stdexcept>

namespace render
{

namespace
{
std::string sizeOf(const pictures::Picture& picture)
{
    return std::to_string(picture.width()) + "x" + std::to_string(picture.height());
}

std::string mismatch(const pictures::Comparison& comparison, const pictures::Picture& picture,
                     const pictures::Picture& reference, const pictures::Tolerance& tolerance)
{
    if (!comparison.sameSize)
        return "it is " + sizeOf(picture) + ", the reference " + sizeOf(reference);
    const std::string what = tolerance.block > 1 ? "blocks of " + std::to_string(tolerance.block) + "x" +
                                                       std::to_string(tolerance.block) + " pixels"
                                                 : "pixels";
    return std::to_string(comparison.differing) + " " + what + " differ by more than " +
           std::to_string(tolerance.channel) + ", where at most " + std::to_string(comparison.allowed) +
           " may";
}

// 0 when the picture matches the reference; 1, with the difference beside the picture's file, otherwise.
int compareWithReference(const PictureRequest& request, const pictures::Picture& picture)
{
    const pictures::Picture reference = pictures::readPicture(request.reference);
    const pictures::Comparison comparison = pictures::compare(picture, reference, request.tolerance);
    if (comparison.matches())
        return 0;
    const std::string differencePath = pictures::differencePathOf(request.file);
    pictures::writePicture(pictures::difference(picture, reference, request.tolerance), differencePath);
    std::cerr << safeText(commandName(request.program) + ": " + request.file + " does not match " +
                          request.reference + ": " +
                          mismatch(comparison, picture, reference, request.tolerance) +
                          "; the difference: " + differencePath)
              << std::endl;
    return 1;
}
} // namespace

int deliverPicture(const PictureRequest& request, const pictures::Picture& picture,
                   const pictures::Sidecar& sidecar, const std::string& fault)
{
    const std::string command = commandName(request.program);
    if (!fault.empty())
    {
        std::cerr << safeText(command + ": no picture written: " + fault) << std::endl;
        return 1;
    }
    try
    {
        pictures::writePicture(picture, request.file);
        pictures::writeSidecar(sidecar, pictures::sidecarPathOf(request.file));
        std::cout << safeText(request.file) << std::endl;
        return request.reference.empty() ? 0 : compareWithReference(request, picture);
    }
    catch (const std::runtime_error& e)
    {
        std::cerr << safeText(command + ": " + e.what()) << std::endl;
        return 1;
    }
}

} // namespace render
