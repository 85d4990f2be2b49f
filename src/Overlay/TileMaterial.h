#pragma once

#include <OgreMaterial.h>
#include <OgreTexture.h>

#include <vector>

// The material that lays the overlay's copies on the window from `texture`, texel for pixel: the copies
// hold premultiplied colour, so they are blended with one and one minus their alpha.
Ogre::MaterialPtr createTileMaterial(const Ogre::TexturePtr& texture);

// The material that copies `texture` texel for pixel where it is drawn, alpha included, replacing what
// was there.
Ogre::MaterialPtr createCopyMaterial(const Ogre::TexturePtr& texture);

// Gives every pass of the overlay's materials the alpha blending that paints a premultiplied copy: the
// colour blends as before, the coverage adds up as layers over one another do.
void paintPremultiplied(const std::vector<Ogre::Material*>& materials);
