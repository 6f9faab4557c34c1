/*
 * Keeps each object's local pose as the source and derives the world pose from it on demand. The
 * local setters skip equal values, refuse unusable ones, store the rest and mark the subtree
 * stale; the next read of a world value refreshes the object and any stale ancestors. World
 * setters convert through the parent and end in the local ones, so they need an object that has a
 * parent.
 */
#include "platform/scene/component.h"

namespace Platform {
namespace {

bool IsUsable(Quaternion rotation)
{
    // A zero quaternion has no direction to normalise, and a NaN or infinite part shows up in the
    // sum.
    const float lengthSquared = Dot(rotation, rotation);
    return std::isfinite(lengthSquared) && lengthSquared > 0;
}

/// Division by a scale, where a flattened axis gives zero.
Vector3 Unscale(Vector3 vector, Vector3 scale)
{
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = std::abs(scale[axis]) > 1e-12f ? vector[axis] / scale[axis] : 0;
    return vector;
}

} // namespace

Vector3 Object::LocalEulerAngles() const
{
    return ToEuler(localRotation);
}

void Object::SetLocalPosition(Vector3 position)
{
    // NaN equals nothing, so a bad value gets past the first test and reaches Accept.
    if (position == localPosition || !Accept(IsFinite(position), "position"))
        return;
    localPosition = position;
    InvalidateWorld();
}

void Object::SetLocalRotation(Quaternion rotation)
{
    if (rotation == localRotation || !Accept(IsUsable(rotation), "rotation"))
        return;
    // Stored at unit length, since the matrix and the inverses built from it expect a pure
    // rotation: (2, 0, 0, 0) is kept as (1, 0, 0, 0).
    localRotation = Normalized(rotation);
    InvalidateWorld();
}

void Object::SetLocalScale(Vector3 scale)
{
    if (scale == localScale || !Accept(IsFinite(scale), "scale"))
        return;
    localScale = scale;
    InvalidateWorld();
}

void Object::SetLocalEulerAngles(Vector3 degrees)
{
    SetLocalRotation(Euler(degrees));
}

void Object::SetLocalPose(Vector3 position, Quaternion rotation)
{
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

Vector3 Object::EulerAngles() const
{
    return ToEuler(Rotation());
}

void Object::SetPosition(Vector3 position)
{
    SetLocalPosition(parent->InverseTransformPoint(position));
}

void Object::SetRotation(Quaternion rotation)
{
    // World rotation is parent times local, so the parent's part is taken off on the left.
    SetLocalRotation(Inverse(parent->Rotation()) * rotation);
}

void Object::SetEulerAngles(Vector3 degrees)
{
    SetRotation(Euler(degrees));
}

void Object::SetPose(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

void Object::SetForward(Vector3 direction, Vector3 up)
{
    if (Normalized(direction) != Axis::zero)
        SetRotation(LookRotation(direction, up));
}

void Object::LookAt(Vector3 point, Vector3 up)
{
    // From the object's own position the direction is zero, and the rotation stays as it is.
    SetForward(point - Position(), up);
}

void Object::Translate(Vector3 offset, Space space)
{
    // An offset in Self space is turned but not scaled: 2 units forward stay 2 units on an object
    // of scale 3.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Object::Rotate(Vector3 eulerDegrees, Space space)
{
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation * Euler(eulerDegrees));
    else
        SetRotation(Euler(eulerDegrees) * Rotation());
}

void Object::Rotate(Vector3 axis, float degrees, Space space)
{
    SetRotation(AngleAxis(degrees, space == Space::Self ? TransformDirection(axis) : axis) * Rotation());
}

void Object::RotateAround(Vector3 point, Vector3 axis, float degrees)
{
    const Quaternion turn = AngleAxis(degrees, axis);
    // Both arguments are worked out from the old pose before either is set. Half a turn about the
    // up axis through (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vector3 Object::TransformPoint(Vector3 point) const
{
    return Vector3(LocalToWorld() * Vector4(point, 1));
}

Vector3 Object::TransformVector(Vector3 vector) const
{
    return Vector3(LocalToWorld() * Vector4(vector, 0));
}

Vector3 Object::InverseTransformPoint(Vector3 point) const
{
    return parent ? InverseTransformVector(point - Position()) : point;
}

Vector3 Object::InverseTransformVector(Vector3 vector) const
{
    if (!parent)
        return vector;
    // Undoes one level at a time from the top down, rotation before scale, the reverse of how
    // RefreshWorld applies them. This stays right where uneven scales above a rotation skew the
    // axes.
    return Unscale(Inverse(localRotation) * parent->InverseTransformVector(vector), localScale);
}

Vector3 Object::InverseTransformDirection(Vector3 direction) const
{
    return Inverse(Rotation()) * direction;
}

void Object::RefreshWorld() const
{
    static constexpr WorldPose origin;
    // Refreshes stale ancestors first, so a fresh object never stands below a stale one.
    const WorldPose& above = parent ? parent->World() : origin;
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    const auto carried = [&above](Vector3 v) {
        return above.matrix[0] * v.x + above.matrix[1] * v.y + above.matrix[2] * v.z;
    };

    for (int axis = 0; axis < 3; ++axis)
        world.matrix[axis] = carried(turn[axis] * localScale[axis]);
    world.matrix[3] = carried(localPosition) + above.matrix[3];
    world.rotation = above.rotation * localRotation;
    world.scale = above.scale * localScale;
    // Counted on refresh, so several changes between two reads raise it once.
    ++world.version;
    worldStale = false;
}

void Object::InvalidateWorld()
{
    // If it was stale already, so is everything below, and the walk can stop. Watching components
    // are therefore told once, and not again until the pose has been read.
    if (std::exchange(worldStale, true))
        return;
    for (const auto& child : children)
        child->InvalidateWorld();
    if (watched) {
        for (const auto& component : components)
            component->OnTransformChanged();
    }
}

bool Object::Accept(bool finite, const char* what) const
{
    if (!finite)
        Log::Error("{}: refused a {} that is not finite", Path(), what);
    return finite;
}

} // namespace Platform
