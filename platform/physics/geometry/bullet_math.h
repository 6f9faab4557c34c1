#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

#include <LinearMath/btTransform.h>

/// Conversions for the source files that call Bullet. Its arithmetic has no handedness, so no axis is flipped.
namespace Platform::Physics {

inline btVector3 ToBullet(Vector3 v)
{
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBullet(const btQuaternion& q)
{
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace Platform::Physics
