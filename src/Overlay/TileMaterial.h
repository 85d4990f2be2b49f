#pragma once

#include <OgreMaterial.h>
#include <OgreTexture.h>

#include <vector>

// The material that lays one of the overlay's copies on the window, texel for pixel: the copy holds
// premultiplied colour, so it is blended with one and one minus its alpha.
Ogre::MaterialPtr createTileMaterial(const Ogre::TexturePtr& texture);

// Gives every pass of the overlay's materials the alpha blending that paints a premultiplied copy: the
// colour blends as before, the coverage adds up as layers over one another do.
void paintPremultiplied(const std::vector<Ogre::Material*>& materials);
