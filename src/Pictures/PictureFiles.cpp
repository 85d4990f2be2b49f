#include "Pictures/PictureFiles.h"

#include "Settings/SettingsFile.h"

#include <OgreDataStream.h>
#include <OgreException.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pictures
{

namespace
{
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
