#include "Pictures/PictureFiles.h"

#include "Files/SmallFile.h"
#include "Pictures/PictureHeader.h"
#include "Settings/SettingsFile.h"

#include <OgreDataStream.h>
#include <OgreException.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace pictures
{

namespace
{
// Far more than any header needs, the metadata that a JPEG may hold before its frame header included.
const std::size_t HEADER_BYTES = 256 * 1024;

[[noreturn]] void cannotRead(const std::string& path, const std::string& why)
{
    throw std::runtime_error("cannot read " + path + ": " + why);
}

// The first `limit` bytes of the regular file at `path`.
SmallFile regularFile(const std::string& path, std::size_t limit)
{
    const SmallFile file = readSmallFile(path, limit, FilePart::Start);
    if (file.status == SmallFile::Status::Unopened)
        cannotRead(path, std::strerror(file.error));
    if (file.status == SmallFile::Status::NotAFile)
        cannotRead(path, "it is " + file.kind + ", not a file");
    return file;
}

PictureSize sizeIn(const std::string& path, const std::string& bytes)
{
    const std::optional<PictureSize> size = headerSize(bytes);
    if (!size)
        cannotRead(path, "not a PNG or JPEG picture");
    if (size->width < 1 || size->height < 1 || size->width > MAX_PICTURE_SIDE ||
        size->height > MAX_PICTURE_SIDE)
        cannotRead(path, "its header gives a size of " + std::to_string(size->width) + "x" +
                             std::to_string(size->height) + ", where a picture's sides go from 1 to " +
                             std::to_string(MAX_PICTURE_SIDE));
    return *size;
}

// The whole file, no more of it than a picture of the size of its header can take.
std::string fileBytes(const std::string& path)
{
    SmallFile file = regularFile(path, HEADER_BYTES);
    const PictureSize size = sizeIn(path, file.bytes);
    if (!file.cut)
        return std::move(file.bytes);
    file = regularFile(path, largestPictureFile(size));
    if (file.cut)
        cannotRead(path, "larger than a picture of " + std::to_string(size.width) + "x" +
                             std::to_string(size.height) + " can be");
    if (!(sizeIn(path, file.bytes) == size))
        cannotRead(path, "it changed while it was read");
    return std::move(file.bytes);
}
} // namespace

Picture pictureOf(const Ogre::PixelBox& box)
{
    Picture picture(static_cast<int>(box.getWidth()), static_cast<int>(box.getHeight()));
    const Ogre::PixelBox rgb(box.getWidth(), box.getHeight(), 1, Ogre::PF_BYTE_RGB, picture.data());
    Ogre::PixelUtil::bulkPixelConversion(box, rgb);
    return picture;
}

Ogre::Image imageOf(const Picture& picture)
{
    Ogre::Image image(Ogre::PF_BYTE_RGB, picture.width(), picture.height());
    if (!picture.empty())
        std::memcpy(image.getData(), picture.pixels().data(), picture.pixels().size() * sizeof(Rgb));
    return image;
}

PictureSize readPictureSize(const std::string& path)
{
    return sizeIn(path, regularFile(path, HEADER_BYTES).bytes);
}

Picture readPicture(const std::string& path)
{
    std::string bytes = fileBytes(path);
    // No type: the codec tells the format by the file's first bytes, not by a name that may be wrong.
    const Ogre::DataStreamPtr stream = std::make_shared<Ogre::MemoryDataStream>(bytes.data(), bytes.size());
    Ogre::Image image;
    try
    {
        image.load(stream);
    }
    catch (const Ogre::Exception& e)
    {
        throw std::runtime_error("cannot read " + path + ": not a picture that the engine reads (" +
                                 e.getDescription() + ")");
    }
    return pictureOf(image.getPixelBox());
}

// Encoded here and written by the framework, not by the codec: FreeImage says nothing when it cannot write.
void writePicture(const Picture& picture, const std::string& path)
{
    std::string bytes;
    try
    {
        const std::string format = std::filesystem::path(path).extension().string();
        bytes = imageOf(picture).encode(format.empty() ? format : format.substr(1))->getAsString();
    }
    catch (const Ogre::Exception& e)
    {
        throw std::runtime_error("cannot write " + path + ": " + e.getDescription());
    }
    try
    {
        replaceFile(path, bytes);
    }
    catch (const Ogre::Exception& e)
    {
        throw std::runtime_error(e.getDescription());
    }
}

} // namespace pictures
