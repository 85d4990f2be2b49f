#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <functional>

// Signed distance primitives: negative inside, positive outside. The smooth operators blend two shapes
// over a band of width k, which is what makes a head out of a few ellipsoids without visible joints.
namespace media::sdf
{

using Field = std::function<float(const Ogre::Vector3&)>;

float sphere(const Ogre::Vector3& p, const Ogre::Vector3& centre, float radius);

// Not an exact distance away from the surface, but its sign and zero set are exact and its gradient
// is well behaved near the surface, which is all polygonisation needs.
float ellipsoid(const Ogre::Vector3& p, const Ogre::Vector3& centre, const Ogre::Vector3& radii);

// An ellipsoid whose radii lie along the axes of `orientation`.
float orientedEllipsoid(const Ogre::Vector3& p, const Ogre::Vector3& centre,
                        const Ogre::Quaternion& orientation, const Ogre::Vector3& radii);

float capsule(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b, float radius);

// A capsule whose radius changes linearly from ra at a to rb at b.
float taperedCapsule(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b, float ra,
                     float rb);

float smoothUnion(float a, float b, float k);
// Removes b from a, rounding the rim over the band k.
float smoothSubtract(float a, float b, float k);

// Central differences; not normalised.
Ogre::Vector3 gradient(const Field& field, const Ogre::Vector3& p, float step);

} // namespace media::sdf
