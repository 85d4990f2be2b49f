#pragma once

#include "Pictures/Picture.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <chrono>
#include <optional>
#include <string>

// What a written picture shows and how it was drawn, kept beside it as `<picture>.json` so that the same
// picture can be drawn again (--from-sidecar) and a picture found later tells where it came from.
namespace pictures
{

struct Sidecar
{
    std::string program;  // "Tiskavar"
    std::string material; // as material.txt or --material named it; empty for the scene's own
    Ogre::Vector3 cameraPosition = Ogre::Vector3::ZERO;
    Ogre::Quaternion cameraOrientation = Ogre::Quaternion::IDENTITY;
    std::string filtering;    // the details panel's label: "Bilinear"
    std::string polygonMode;  // the details panel's label: "Solid"
    PictureSize size;         // the window's or the drawn picture's
    std::string engine;       // "OGRE 1.12.10 (Rhagorthua)"
    std::string renderSystem; // "OpenGL Rendering Subsystem"
    std::string time;         // when the picture was taken, as utcTime writes it
};

// The sidecar of the picture at `picturePath`: its whole name and ".json" ("shot.png.json"), so that
// pictures of one name in two formats keep a sidecar each.
std::string sidecarPathOf(const std::string& picturePath);

// ISO 8601 in UTC to the second: "2024-05-01T09:30:00Z".
std::string utcTime(std::chrono::system_clock::time_point when);

// The sidecar as JSON, one member a line:
//   {
//     "program": "Tiskavar",
//     "material": "Demo/ToonRim",
//     "camera": {
//       "position": {"x": 0, "y": 0, "z": 80},
//       "orientation": {"w": 1, "x": 0, "y": 0, "z": 0}
//     },
//     "filtering": "Bilinear",
//     "polygon_mode": "Solid",
//     "size": {"width": 1024, "height": 768},
//     "engine": "OGRE 1.12.10 (Rhagorthua)",
//     "render_system": "OpenGL Rendering Subsystem",
//     "time": "2024-05-01T09:30:00Z"
//   }
std::string sidecarText(const Sidecar& sidecar);

// Writes the sidecar to `path` whole or not at all; throws std::runtime_error naming the file and why when
// it cannot.
void writeSidecar(const Sidecar& sidecar, const std::string& path);

// A sidecar read back, or why it could not be.
struct SidecarReading
{
    std::optional<Sidecar> sidecar;
    std::string error;
};

// Why the sidecar's camera cannot be placed: a coordinate or a part of the orientation that is no
// finite number, or an orientation of length 0 or nearly (of all parts near 0), which turns the camera
// nowhere. Empty where it can be.
std::string cameraProblem(const Sidecar& sidecar);

// Takes exactly the members that sidecarText writes, each once, in any order, with a size from 1 to
// MAX_PICTURE_SIDE and a camera that cameraProblem finds nothing wrong with (the engine makes the
// orientation's length 1); the error says where and why otherwise ("line 5, column 20: camera.position.z:
// expected a number").
SidecarReading readSidecarText(const std::string& text);

// As readSidecarText, the error starting with `path`; a missing or unreadable file is an error too, as
// is one that is no regular file (read as readSmallFile reads, without waiting) or is larger than
// SMALL_FILE_LIMIT.
SidecarReading readSidecar(const std::string& path);

} // namespace pictures
