#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <array>
#include <optional>
#include <vector>

// The details panel's camera rows as last written. The tray library rebuilds the panel's whole text on
// each write, so a frame writes only what changed, and all of it at once.
class CameraRows
{
public:
    struct Row
    {
        unsigned int index; // the row of the details panel
        Ogre::String text;
    };

    // The rows whose value for this pose differs from the one last written (all seven the first time),
    // with their new texts, which count as written from then on. Empty while the camera stands still, and
    // then nothing is converted or allocated.
    const std::vector<Row>& changed(const Ogre::Vector3& position, const Ogre::Quaternion& orientation);

private:
    static constexpr std::size_t COUNT = 7;
    std::optional<std::array<Ogre::Real, COUNT>> mWritten;
    std::vector<Row> mChanged;
};
