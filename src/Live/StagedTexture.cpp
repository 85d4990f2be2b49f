#include "StagedTexture.h"

#include "TextureFiles.h"

#include <OgreImage.h>
#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreString.h>

namespace live
{
namespace
{
// What the engine logs while a file is decoded: a codec says why it fails there, not in what it throws.
class DecoderWords : private Ogre::LogListener
{
public:
    DecoderWords() : mLog(Ogre::LogManager::getSingleton().getDefaultLog())
    {
        if (mLog)
            mLog->addListener(this);
    }
    ~DecoderWords() override
    {
        if (mLog)
            mLog->removeListener(this);
    }
    DecoderWords(const DecoderWords&) = delete;
    DecoderWords& operator=(const DecoderWords&) = delete;

    // `thrown`, followed by the lines logged meanwhile.
    std::string with(const std::string& thrown) const
    {
        std::string words = thrown;
        for (const std::string& line : mLines)
            words += ": " + line;
        return words;
    }

private:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&,
                       bool&) override
    {
        mLines.push_back(message);
    }

    Ogre::Log* mLog;
    std::vector<std::string> mLines;
};

// The file as the engine would read it for the texture, or the problem that keeps it from decoding.
std::optional<Problem> decode(const std::string& file, const std::string& group, Ogre::Image& image)
{
    std::string base, extension;
    Ogre::StringUtil::splitBaseFilename(file, base, extension);
    DecoderWords words;
    try
    {
        image.load(Ogre::ResourceGroupManager::getSingleton().openResource(file, group), extension);
    }
    catch (const Ogre::Exception& e)
    {
        return Problem{file, 0, words.with(e.getDescription())};
    }
    return std::nullopt;
}

// A cube map's six files as the six faces of one image, each in the first one's size and format, as
// the texture takes them.
Ogre::Image facesOf(const std::vector<Ogre::Image>& files)
{
    const Ogre::Image& first = files.front();
    Ogre::Image faces;
    faces.create(first.getFormat(), first.getWidth(), first.getHeight(), 1, uint32_t(files.size()));
    for (size_t face = 0; face < files.size(); ++face)
        Ogre::Image::scale(files[face].getPixelBox(), faces.getPixelBox(face));
    return faces;
}
} // namespace

std::optional<Problem> reloadStaged(Ogre::Texture& texture)
{
    const std::vector<std::string> files = filesOf(texture);
    std::vector<Ogre::Image> images(files.size());
    for (size_t i = 0; i < files.size(); ++i)
    {
        if (std::optional<Problem> problem = decode(files[i], texture.getGroup(), images[i]))
            return problem;
    }
    texture.unload();
    texture.loadImage(images.size() == 1 ? images.front() : facesOf(images));
    return std::nullopt;
}
} // namespace live
