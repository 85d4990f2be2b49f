/*
 * Copies the options of the root's render systems, shows those of the active one as rows, steps
 * values inside that copy and writes the outcome back to the engine. Stepping alone leaves the
 * engine untouched until applyTo runs. rows() and step() share one numbering, row 0 for the render
 * system and row n for option n - 1, so a change to one has to be made in the other.
 */
#include "Settings/SettingsChoices.h"

#include <OgreRenderSystem.h>

#include <algorithm>

namespace
{
// The value after (or before) `current`; the first (or last) where `current` is none of them.
std::size_t stepped(const std::vector<std::string>& values, const std::string& current, int direction)
{
    const auto at = std::find(values.begin(), values.end(), current);
    const std::size_t count = values.size();
    if (at == values.end())
        return direction > 0 ? 0 : count - 1;
    const std::size_t index = static_cast<std::size_t>(at - values.begin());
    // A step back is written as count - 1, so the unsigned sum never drops below zero. Of three
    // values, back from index 0 gives (0 + 3 + 2) % 3 = 2, and on from index 2 gives (2 + 3 + 1) %
    // 3 = 0. `values` must not be empty; step() sees to that, as a row without values is not
    // changeable.
    return (index + count + static_cast<std::size_t>(direction > 0 ? 1 : count - 1)) % count;
}

SettingsChoices::RenderSystem choicesOf(Ogre::RenderSystem& renderSystem)
{
    SettingsChoices::RenderSystem choices{renderSystem.getName(), {}};
    for (const auto& [name, option] : renderSystem.getConfigOptions())
    {
        // The render system allows no change of an immutable option: it offers only its value.
        const std::vector<std::string> values =
            option.immutable
                ? std::vector<std::string>{option.currentValue}
                : std::vector<std::string>(option.possibleValues.begin(), option.possibleValues.end());
        choices.options.push_back({name, values, option.currentValue});
    }
    return choices;
}
} // namespace

SettingsChoices::SettingsChoices(std::vector<RenderSystem> renderSystems, std::size_t active)
    : mRenderSystems(std::move(renderSystems)), mActive(active)
{
}

SettingsChoices SettingsChoices::of(Ogre::Root& root)
{
    std::vector<RenderSystem> renderSystems;
    // Stays 0, the first one, where the root has no active render system.
    std::size_t active = 0;
    for (Ogre::RenderSystem* renderSystem : root.getAvailableRenderers())
    {
        if (renderSystem == root.getRenderSystem())
            active = renderSystems.size();
        renderSystems.push_back(choicesOf(*renderSystem));
    }
    return SettingsChoices(std::move(renderSystems), active);
}

std::vector<SettingsChoices::Row> SettingsChoices::rows() const
{
    std::vector<Row> rows;
    if (mRenderSystems.empty())
        return rows;
    const RenderSystem& active = mRenderSystems[mActive];
    rows.push_back({"Render System", active.name, mRenderSystems.size() > 1});
    for (const Option& option : active.options)
    {
        // A single possible value is still something to step to when the current value is a
        // different one.
        const bool other =
            option.values.size() > 1 || (option.values.size() == 1 && option.values.front() != option.value);
        rows.push_back({option.name, option.value, other});
    }
    return rows;
}

void SettingsChoices::step(std::size_t row, int direction)
{
    const std::vector<Row> all = rows();
    if (row >= all.size() || !all[row].changeable)
        return;
    if (row == 0)
    {
        // Wraps like stepped(): with two render systems either direction leads from 0 to 1, as (0
        // + 2 + 1) % 2 = 1.
        mActive = (mActive + mRenderSystems.size() + (direction > 0 ? 1 : mRenderSystems.size() - 1)) %
                  mRenderSystems.size();
        return;
    }
    Option& option = mRenderSystems[mActive].options[row - 1];
    option.value = option.values[stepped(option.values, option.value, direction)];
}

void SettingsChoices::applyTo(Ogre::Root& root) const
{
    if (mRenderSystems.empty())
        return;
    const RenderSystem& chosen = mRenderSystems[mActive];
    Ogre::RenderSystem* renderSystem = root.getRenderSystemByName(chosen.name);
    root.setRenderSystem(renderSystem);
    const Ogre::ConfigOptionMap& current = renderSystem->getConfigOptions();
    for (const Option& option : chosen.options)
    {
        // An option that the render system does not list now is passed over, and one that already
        // has the value is not set again.
        const auto now = current.find(option.name);
        if (now != current.end() && now->second.currentValue != option.value)
            renderSystem->setConfigOption(option.name, option.value);
    }
}
