#include "Painting.h"
#include "Textures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace media
{
namespace
{

constexpr int FACE = 128;

struct Face
{
    const char* suffix;
    // The direction through the face's centre and those of its image's +x (columns) and +y (rows).
    Ogre::Vector3 centre;
    Ogre::Vector3 right;
    Ogre::Vector3 down;
};

// The engine's cube map naming: base name plus _rt, _lf, _up, _dn, _fr, _bk for +X, -X, +Y, -Y, +Z, -Z,
// laid out as the cube-map faces of OpenGL.
const std::array<Face, 6> FACES = {{{"_rt", {1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
                                    {"_lf", {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                                    {"_up", {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                                    {"_dn", {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                                    {"_fr", {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
                                    {"_bk", {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}}}};

// A function of elevation only, so that the faces meet without seams whichever way a viewer of the
// cube map orients its faces: deep blue overhead, pale at the horizon, brown ground below.
Ogre::ColourValue skyColour(const Ogre::Vector3& direction)
{
    const float elevation = direction.normalisedCopy().y;
    const Ogre::ColourValue zenith(0.16f, 0.33f, 0.72f), horizon(0.78f, 0.85f, 0.92f);
    const Ogre::ColourValue haze(0.55f, 0.52f, 0.47f), ground(0.24f, 0.2f, 0.15f);
    if (elevation >= 0)
    {
        const float t = std::pow(elevation, 0.45f);
        return horizon * (1 - t) + zenith * t;
    }
    const float t = std::min(1.0f, -elevation * 4);
    return haze * (1 - t) + ground * t;
}

Canvas paintFace(const Face& face)
{
    return paint::fill(FACE, FACE,
                       [&face](int x, int y)
                       {
                           const float s = (x + 0.5f) / FACE * 2 - 1, t = (y + 0.5f) / FACE * 2 - 1;
                           return skyColour(face.centre + face.right * s + face.down * t);
                       });
}

} // namespace

// A small environment cube map, "demo_sky_cube.png" in a material's cubic texture.
std::vector<TextureFile> skyCube()
{
    std::vector<TextureFile> faces;
    for (const Face& face : FACES)
        faces.push_back({std::string("demo_sky_cube") + face.suffix + ".png", paintFace(face)});
    return faces;
}

} // namespace media
