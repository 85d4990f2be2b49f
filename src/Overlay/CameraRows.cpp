#include "Overlay/CameraRows.h"

#include <OgreStringConverter.h>

namespace
{
// Position x, y, z in rows 0 to 2; orientation w, x, y, z in rows 4 to 7.
const unsigned int ROW_INDICES[] = {0, 1, 2, 4, 5, 6, 7};
} // namespace

const std::vector<CameraRows::Row>& CameraRows::changed(const Ogre::Vector3& position,
                                                        const Ogre::Quaternion& orientation)
{
    const std::array<Ogre::Real, COUNT> values = {position.x,    position.y,    position.z,   orientation.w,
                                                  orientation.x, orientation.y, orientation.z};
    mChanged.clear();
    for (std::size_t i = 0; i < COUNT; ++i)
    {
        if (!mWritten || (*mWritten)[i] != values[i])
            mChanged.push_back({ROW_INDICES[i], Ogre::StringConverter::toString(values[i])});
    }
    mWritten = values;
    return mChanged;
}
