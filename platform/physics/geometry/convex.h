#pragma once

#include "platform/math/geometry.h"

#include <array>
#include <optional>

namespace Platform::Physics {

/// Where a ray meets a surface.
struct SurfaceHit {
    float distance = 0;
    Vector3 normal;
};

/// A convex piece of a collider, in world space. A sphere is a capsule of no length.
struct Convex {
    enum class Kind { Box, Capsule, Triangle };

    static Convex Box(Vector3 center, Vector3 halfSize, Quaternion rotation);
    static Convex Capsule(Vector3 start, Vector3 end, float radius);
    static Convex Sphere(Vector3 center, float radius) { return Capsule(center, center, radius); }
    static Convex Triangle(Vector3 a, Vector3 b, Vector3 c);

    Convex Moved(Vector3 offset) const;
    /// The same piece as seen from a frame with this pose.
    Convex RelativeTo(Vector3 position, Quaternion rotation) const;
    Bounds WorldBounds() const;

    /// Its farthest point along a unit direction.
    Vector3 Support(Vector3 direction) const;
    /// The normal of the flat face that looks most nearly along `direction`. Not for capsules.
    Vector3 FaceNormal(Vector3 direction) const;
    /// The point of the solid nearest to `point`. Not for triangles.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Misses when the ray starts inside. Not for triangles.
    std::optional<SurfaceHit> Raycast(Vector3 origin, Vector3 direction, float length) const;

    Kind kind = Kind::Capsule;
    Vector3 center;
    glm::mat3 axes{1}; ///< of a box
    Vector3 halfSize;  ///< of a box
    float radius = 0;  ///< of a capsule
    std::array<Vector3, 3>
        corners; ///< relative to the centre: a triangle's corners, or the two ends of a capsule's axis
};

} // namespace Platform::Physics
