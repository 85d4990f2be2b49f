/*
 * Steps through the filtering and polygon modes by table. A row pairs a current state with its
 * successor, and a separate restart step closes the cycle and answers for states without a row.
 * Lookup by label searches the same tables, so a step added there is found both ways.
 */
#include "App/RenderSettings.h"

namespace
{
struct FilteringRow
{
    // Must match the first letter of a step's label, so no two labels in the cycle may share an
    // initial.
    char currentInitial;
    TextureFilteringStep next;
};

// 'N' has no row: None falls through to the restart.
const FilteringRow FILTERING_CYCLE[] = {
    {'B', {"Trilinear", Ogre::TFO_TRILINEAR, 1}},
    {'T', {"Anisotropic", Ogre::TFO_ANISOTROPIC, 8}},
    {'A', {"None", Ogre::TFO_NONE, 1}},
};
const TextureFilteringStep FILTERING_RESTART = {"Bilinear", Ogre::TFO_BILINEAR, 1};

struct PolygonRow
{
    Ogre::PolygonMode current;
    PolygonModeStep next;
};

const PolygonRow POLYGON_CYCLE[] = {
    {Ogre::PM_SOLID, {"Wireframe", Ogre::PM_WIREFRAME}},
    {Ogre::PM_WIREFRAME, {"Points", Ogre::PM_POINTS}},
};
// Points has no row, so it leads back here.
const PolygonModeStep POLYGON_RESTART = {"Solid", Ogre::PM_SOLID};

// Every step of a cycle is the next of one row or the restart.
template <class Step, class Row, std::size_t N>
std::optional<Step> labelled(const std::string& label, const Row (&cycle)[N], const Step& restart)
{
    // Checked apart because no row holds the restart as its next step.
    if (label == restart.label)
        return restart;
    for (const Row& row : cycle)
    {
        if (label == row.next.label)
            return row.next;
    }
    return std::nullopt;
}
} // namespace

TextureFilteringStep nextTextureFiltering(char currentLabelInitial)
{
    for (const FilteringRow& row : FILTERING_CYCLE)
    {
        if (row.currentInitial == currentLabelInitial)
            return row.next;
    }
    return FILTERING_RESTART;
}

PolygonModeStep nextPolygonMode(Ogre::PolygonMode current)
{
    for (const PolygonRow& row : POLYGON_CYCLE)
    {
        if (row.current == current)
            return row.next;
    }
    return POLYGON_RESTART;
}

std::optional<TextureFilteringStep> textureFilteringLabelled(const std::string& label)
{
    return labelled(label, FILTERING_CYCLE, FILTERING_RESTART);
}

std::optional<PolygonModeStep> polygonModeLabelled(const std::string& label)
{
    return labelled(label, POLYGON_CYCLE, POLYGON_RESTART);
}
