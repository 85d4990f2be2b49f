#pragma once

#include <OgreRoot.h>

#include <cstddef>
#include <string>
#include <vector>

// What the settings dialog offers: a row for the render system, then a row for each of its options,
// each stepped through its possible values. The choices reach the engine through applyTo.
class SettingsChoices
{
public:
    struct Option
    {
        std::string name;
        std::vector<std::string> values; // the possible ones
        std::string value;               // may be none of them: a value that the settings file gave
    };
    struct RenderSystem
    {
        std::string name;
        std::vector<Option> options;
    };
    struct Row
    {
        std::string label;
        std::string value;
        bool changeable; // it has another value to step to
    };

    SettingsChoices(std::vector<RenderSystem> renderSystems, std::size_t active);
    // The root's render systems with their current settings; the active one chosen.
    static SettingsChoices of(Ogre::Root& root);

    std::vector<Row> rows() const;
    // Steps `row` to the next (`direction` 1) or previous (-1) possible value, around at the end. The
    // render system's row (0) also brings its options' rows.
    void step(std::size_t row, int direction);
    // Makes the chosen render system active with the chosen values of its options.
    void applyTo(Ogre::Root& root) const;

private:
    std::vector<RenderSystem> mRenderSystems;
    std::size_t mActive;
};
