/*
 * Splits a matrix into position, rotation and scale, and inverts one.
 */
#include "platform/math/matrix.h"

namespace Platform {

Decomposition Decompose(const Matrix4& matrix)
{
    const glm::mat3 axes(matrix);
    // Lengths lose the sign, so a negative determinant is charged to x, the axis LookRotation is
    // not given.
    const Vector3 scale(Length(axes[0]) * Sign(glm::determinant(axes)), Length(axes[1]), Length(axes[2]));
    return {matrix[3], LookRotation(axes[2], axes[1]), scale};
}

Matrix4 Inverse(const Matrix4& matrix)
{
    // Rejects a determinant that is zero, subnormal, infinite or NaN.
    return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Compose(Axis::zero, noRotation, Axis::zero);
}

} // namespace Platform
