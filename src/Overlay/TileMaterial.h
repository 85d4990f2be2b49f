#pragma once

#include <OgreMaterial.h>
#include <OgreTexture.h>

// The material that lays one of the overlay's copies on the window, texel for pixel: the copy holds
// premultiplied colour, so it is blended with one and one minus its alpha.
Ogre::MaterialPtr createTileMaterial(const Ogre::TexturePtr& texture);
