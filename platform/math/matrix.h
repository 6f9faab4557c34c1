#pragma once

#include "platform/math/quaternion.h"

namespace Platform {

/// Column-major: `matrix[3]` is the translation, and `a * b` applies b first. A default matrix is the identity.
using Matrix4 = glm::mat4;

/// Scales, then turns, then moves.
inline Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale = Axis::one)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

struct Decomposition {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Axis::one; ///< a mirror image has a negative x
};
/// The reverse of Compose. Shear is lost.
Decomposition Decompose(const Matrix4& matrix);

/// A matrix that flattens space has no inverse, and gives one that maps everything to the origin.
Matrix4 Inverse(const Matrix4& matrix);

inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point)
{
    return matrix * Vector4(point, 1);
}
/// Turns and scales, but does not move.
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector)
{
    return matrix * Vector4(vector, 0);
}

} // namespace Platform
