#pragma once

#include <OgreMeshManager.h>

// The mesh "plane" under the floor and the water scenes: 1500 by 1500 units at y = -10, facing +Y,
// 20 by 20 segments so that per-vertex lighting varies across it, with normals, one texture-coordinate
// set repeated 5 times each way, and +Z as its up vector. The shadow buffers keep the vertices readable.
inline void createGroundPlaneMesh()
{
    const Ogre::Plane plane(Ogre::Vector3::UNIT_Y, -10);
    Ogre::MeshManager::getSingleton().createPlane(
        "plane", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, plane, 1500, 1500, 20, 20, true, 1,
        5, 5, Ogre::Vector3::UNIT_Z, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
}
