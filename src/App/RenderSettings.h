#pragma once

#include <OgreCommon.h>

#include <optional>
#include <string>

// The render settings that the T and R keys step through. The current filtering is known only by the
// first letter of its label in the details panel; the current polygon mode is the camera's own.
struct TextureFilteringStep
{
    const char* label;
    Ogre::TextureFilterOptions filtering;
    unsigned int anisotropy;
};

struct PolygonModeStep
{
    const char* label;
    Ogre::PolygonMode mode;
};

// Bilinear, Trilinear, Anisotropic, None, then Bilinear again; any unknown letter starts over at Bilinear.
TextureFilteringStep nextTextureFiltering(char currentLabelInitial);

// Solid, Wireframe, Points, then Solid again.
PolygonModeStep nextPolygonMode(Ogre::PolygonMode current);

// The step that the details panel labels `label` ("Trilinear", "Wireframe"), as a sidecar names it; none
// for any other text.
std::optional<TextureFilteringStep> textureFilteringLabelled(const std::string& label);
std::optional<PolygonModeStep> polygonModeLabelled(const std::string& label);
