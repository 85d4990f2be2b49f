/*
 * Evaluates distance fields for simple solids, and blends them with a polynomial minimum that the
 * subtraction reuses through negation.
 */
#include "Sdf.h"

#include <algorithm>
#include <cmath>

namespace media::sdf
{

float sphere(const Ogre::Vector3& p, const Ogre::Vector3& centre, float radius)
{
    return (p - centre).length() - radius;
}

float ellipsoid(const Ogre::Vector3& p, const Ogre::Vector3& centre, const Ogre::Vector3& radii)
{
    const Ogre::Vector3 q = p - centre;
    const float k0 = (q / radii).length();
    const float k1 = (q / (radii * radii)).length();
    // Only at the centre, where the formula below would divide zero by zero.
    if (k1 == 0)
        return -std::min({radii.x, radii.y, radii.z});
    // For a sphere of radius r this reduces to the exact distance, length minus r.
    return k0 * (k0 - 1) / k1;
}

float orientedEllipsoid(const Ogre::Vector3& p, const Ogre::Vector3& centre,
                        const Ogre::Quaternion& orientation, const Ogre::Vector3& radii)
{
    return ellipsoid(orientation.Inverse() * (p - centre), Ogre::Vector3::ZERO, radii);
}

float capsule(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b, float radius)
{
    return taperedCapsule(p, a, b, radius, radius);
}

float taperedCapsule(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b, float ra,
                     float rb)
{
    const Ogre::Vector3 ab = b - a;
    // Clamping to the segment rounds the ends. The points a and b must differ, or this divides by
    // zero.
    const float t = std::clamp((p - a).dotProduct(ab) / ab.squaredLength(), 0.0f, 1.0f);
    return (p - (a + ab * t)).length() - (ra + (rb - ra) * t);
}

float smoothUnion(float a, float b, float k)
{
    // Needs k above 0. Equal distances give h = 1 and lower the result by k / 4; from a difference
    // of k on, it is the plain minimum.
    const float h = std::max(k - std::abs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

float smoothSubtract(float a, float b, float k)
{
    return -smoothUnion(-a, b, k);
}

Ogre::Vector3 gradient(const Field& field, const Ogre::Vector3& p, float step)
{
    const Ogre::Vector3 dx(step, 0, 0), dy(0, step, 0), dz(0, 0, step);
    // Left undivided by 2 * step, so the length depends on the step.
    return Ogre::Vector3(field(p + dx) - field(p - dx), field(p + dy) - field(p - dy),
                         field(p + dz) - field(p - dz));
}

} // namespace media::sdf
