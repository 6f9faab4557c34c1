#pragma once

#include "platform/math/matrix.h"

#include <optional>

namespace Platform {

/// An upright rectangle; (x, y) is its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() / 2.0f; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The left and bottom edges are inside, the right and top ones are not.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Axis::forward; ///< of unit length

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, max - min}; }

    /// Half the size.
    Vector3 Extents() const { return size / 2.0f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }

    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    /// A point inside is its own closest point.
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }
    /// How far along the ray the box begins; 0 from inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The box around this one once it has been moved, turned and scaled.
    Bounds Transformed(const Matrix4& matrix) const;

    void Encapsulate(Vector3 point) { Encapsulate(Bounds{point, Axis::zero}); }
    void Encapsulate(const Bounds& other);

    bool operator==(const Bounds&) const = default;
};

/// The points for which Dot(normal, point) + distance is zero.
struct Plane {
    Vector3 normal = Axis::up; ///< of unit length
    float distance = 0;

    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side the normal points to.
    float SignedDistance(Vector3 point) const { return Dot(normal, point) + distance; }
    Vector3 ClosestPoint(Vector3 point) const { return point - normal * SignedDistance(point); }
    /// How far along the ray the plane lies, seen from either side.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace Platform

/// Prints "(x, y, width, height)".
template <>
struct fmt::formatter<Platform::Rect> : fmt::formatter<Platform::Vector4> {
    auto format(const Platform::Rect& rect, format_context& context) const
    {
        return fmt::formatter<Platform::Vector4>::format({rect.x, rect.y, rect.width, rect.height}, context);
    }
};
