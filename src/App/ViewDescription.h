#pragma once

#include "Pictures/Sidecar.h"

#include <string>

namespace Ogre
{
class Camera;
}

// "OGRE 1.12.10 (Rhagorthua)": the engine that the programs are built on.
std::string engineVersion();

// What a picture of the scene shows now, for its sidecar: the camera where it is, the details panel's
// labels of the filtering and the polygon mode, the picture's size, the engine and its render system,
// and the time now.
pictures::Sidecar describeView(const std::string& program, const std::string& material,
                               const Ogre::Camera& camera, const std::string& filtering,
                               const std::string& polygonMode, pictures::PictureSize size);
