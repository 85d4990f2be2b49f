/*
 * Turns the command line's choices, and a sidecar's values when one was read, into a single
 * picture request, or into an error when a label of the sidecar matches no setting.
 */
#include "Render/PictureRequest.h"

#include "Pictures/Json.h"

namespace render
{

namespace
{
std::string absoluteIn(const std::filesystem::path& folder, const std::string& path)
{
    // An empty path stays empty, as the request takes that for no comparison; joined, it would
    // name the folder itself. An absolute path replaces the folder: from /home/a, "../b.png" gives
    // /home/b.png and "/tmp/b.png" stays as it is.
    return path.empty() ? path : (folder / path).lexically_normal().string();
}

std::string notShown(const char* member, const std::string& label)
{
    return pictures::json::quoted(member) + ": " + pictures::json::quoted(label) +
           " is not one of the details panel's labels";
}
} // namespace

std::string commandName(const std::string& program)
{
    return program + "-render";
}

RequestReading requestOf(const cli::Choices& choices, const std::string& program,
                         const std::filesystem::path& folder, const std::optional<pictures::Sidecar>& sidecar)
{
    PictureRequest request;
    request.program = program;
    request.file = absoluteIn(folder, choices.render);
    request.size = choices.size ? *choices.size : sidecar ? sidecar->size : cli::DEFAULT_RENDER_SIZE;
    request.frames = choices.frames;
    request.overlay = choices.overlay;
    request.material = choices.material;
    request.reference = absoluteIn(folder, choices.compare);
    request.tolerance = choices.tolerance;
    if (!sidecar)
        return {request, ""};
    // The material option wins, so the sidecar's material only fills a gap.
    if (!request.material)
        request.material = sidecar->material;
    const auto filtering = textureFilteringLabelled(sidecar->filtering);
    if (!filtering)
        return {std::nullopt, notShown("filtering", sidecar->filtering)};
    const auto polygonMode = polygonModeLabelled(sidecar->polygonMode);
    if (!polygonMode)
        return {std::nullopt, notShown("polygon_mode", sidecar->polygonMode)};
    // Both labels have been resolved by now, so a view is either complete or unset.
    request.view = View{sidecar->cameraPosition, sidecar->cameraOrientation, *filtering, *polygonMode};
    return {request, ""};
}

} // namespace render
