#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/geometry/triangle_tree.h"

struct btDbvtNode;

namespace Platform::Physics {

class Body;

/// An enabled collider as the simulation sees it. Valid after `ShapeIndex::Refresh`.
class Shape {
public:
    enum class Group { Scenery, Attached, Trigger };

    explicit Shape(Collider& collider);
    Shape(const Shape&) = delete;
    ~Shape();

    /// Null while the collider is disabled.
    static Shape* Of(const Collider& collider) { return collider.shape.get(); }
    static Convex VolumeOf(const Collider& collider) { return collider.Volume(); }

    /// Takes note that the collider's size, kind or body may have changed.
    void Reshape();
    /// Catches up with the collider.
    void Update();
    void Detach();

    bool IsTrigger() const { return group == Group::Trigger; }
    bool IsMesh() const { return triangles != nullptr; }
    /// Whether forces move it.
    bool IsDynamic() const;
    /// Whether layers, bodies and exemptions let the two touch or trigger each other.
    bool Meets(const Shape& other) const;
    bool Overlaps(const Convex& other) const;
    std::optional<SurfaceHit> Raycast(const Ray& ray, float length) const;

    /// Visits its volume, or those of its triangles that a box moving by `motion` may touch.
    template <class Visitor>
    void ForEachPiece(const Bounds& box, Vector3 motion, Visitor visit) const
    {
        if (IsMesh())
            ForEachTriangle(box, motion, std::ref(visit));
        else
            visit(volume);
    }

    Collider& collider;
    const uint32_t serial; ///< counts up as colliders are enabled
    Body* body = nullptr;
    Group group = Group::Scenery;
    int layer = 0;
    Convex volume;
    Bounds bounds;
    std::vector<uint32_t> ignoredSerials;

    // Kept by the index:
    btDbvtNode* leaf = nullptr;
    bool stale = false;
    bool moved = false; ///< since the latest step

private:
    void Reattach();
    void ForEachTriangle(const Bounds& box, Vector3 motion, const std::function<void(const Convex&)>& visit) const;

    bool reshaped = true;
    Vector3 scale;
    LayerMask meets;
    std::shared_ptr<const TriangleTree> triangles;
    Matrix4 meshToWorld;
    Matrix4 worldToMesh;
};

/// Names two shapes, in either order.
using PairKey = std::pair<uint32_t, uint32_t>;

inline PairKey KeyOf(const Shape& a, const Shape& b)
{
    return std::minmax(a.serial, b.serial);
}

} // namespace Platform::Physics
