#pragma once

#include "App/RenderSettings.h"
#include "CommandLine/Options.h"
#include "Pictures/Sidecar.h"

#include <filesystem>
#include <optional>
#include <string>

namespace render
{

// The companion's name, which starts what it says: "Tiskavar-render".
std::string commandName(const std::string& program);

// Where a sidecar saw the scene from, and how it was drawn.
struct View
{
    Ogre::Vector3 cameraPosition;
    Ogre::Quaternion cameraOrientation;
    TextureFilteringStep filtering;
    PolygonModeStep polygonMode;
};

// One picture that a program's companion draws: what it shows, where it goes, what it is compared with.
struct PictureRequest
{
    std::string program; // "Tiskavar"
    std::string file;    // absolute
    pictures::PictureSize size;
    int frames = cli::DEFAULT_FRAMES;
    bool overlay = false;
    // In place of material.txt's; unset for material.txt's.
    std::optional<std::string> material;
    std::string reference; // absolute; empty for no comparison
    pictures::Tolerance tolerance;
    // From a sidecar; unset for the program's start.
    std::optional<View> view;
};

// A request, or why there is none.
struct RequestReading
{
    std::optional<PictureRequest> request;
    std::string error;
};

// The request of the command line's choices, their paths taken from `folder` (where the command was
// typed) when relative, with what `sidecar` kept where no option gives it: the material, the camera, the
// filtering and the polygon mode, the size. The error says which of the sidecar's labels the details
// panel does not show.
RequestReading requestOf(const cli::Choices& choices, const std::string& program,
                         const std::filesystem::path& folder,
                         const std::optional<pictures::Sidecar>& sidecar);

} // namespace render
