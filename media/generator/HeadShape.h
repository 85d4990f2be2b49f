#pragma once

#include "UvSphere.h"

#include <OgreAxisAlignedBox.h>

#include <array>

// The stylised head as signed distance fields, in mesh units: about 40 across, centred on the origin,
// face toward +Z, up +Y. Each field comes with a box that encloses it with room to spare.
namespace media::head
{

float skin(const Ogre::Vector3& p);
Ogre::AxisAlignedBox skinBounds();

float teeth(const Ogre::Vector3& p);
Ogre::AxisAlignedBox teethBounds();

// The eyeballs sit in the sockets that skin() carves, their poles looking forward.
std::array<SphereShape, 2> eyes();

} // namespace media::head
