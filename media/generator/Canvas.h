#pragma once

#include <OgreColourValue.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace media
{

// An 8-bit RGB image being painted, saved through the engine's image codecs.
class Canvas
{
public:
    Canvas(int width, int height);

    // Components outside [0, 1] are clamped.
    void set(int x, int y, const Ogre::ColourValue& colour);
    // A unit vector packed as a normal map stores it: each component from [-1, 1] to [0, 1].
    void setNormal(int x, int y, const Ogre::Vector3& normal);

    void save(const std::string& path) const;

private:
    int mWidth;
    int mHeight;
    std::vector<std::uint8_t> mRgb;
};

} // namespace media
