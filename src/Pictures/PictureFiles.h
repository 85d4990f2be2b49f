#pragma once

#include "Pictures/Picture.h"

#include <OgreImage.h>
#include <OgrePixelFormat.h>

#include <string>

// The pictures that the programs read and write, through the engine's image codecs: the codec plug-ins
// that plugins.cfg loads (Codec_FreeImage reads and writes PNG and JPEG) must be loaded first.
namespace pictures
{

// The pixels of `box`, of any colour format, as 8-bit RGB (transparency dropped): a rendered frame or a
// decoded image.
Picture pictureOf(const Ogre::PixelBox& box);

Ogre::Image imageOf(const Picture& picture);

// The size that the header of the PNG or JPEG file at `path` gives, read without decoding it (and
// without the engine). Only a regular file is opened, without waiting (a FIFO would wait for a writer),
// and only its first bytes are read. Throws std::runtime_error naming the file and why when it is no such
// picture, or its size is beyond MAX_PICTURE_SIDE.
PictureSize readPictureSize(const std::string& path);

// The picture in the PNG or JPEG file at `path`, whatever its extension, read as readPictureSize reads
// it and no more of it than a picture of its size can take; throws std::runtime_error naming the file and
// why when it cannot be read.
Picture readPicture(const std::string& path);

// Writes `picture` to `path` in the format that its extension names (".png", ".jpg"), whole or not at
// all; throws std::runtime_error naming the file and why when it cannot be written.
void writePicture(const Picture& picture, const std::string& path);

} // namespace pictures
