#pragma once

#include "platform/scene/component.h"

namespace Platform {

class Mesh;
class RigidBody;

namespace Physics {
struct Convex;
class Shape;
} // namespace Physics

/// How a surface grips and bounces. Two frictions combine to their mean, unless either is zero; the bouncier one wins.
class PhysicsMaterial : public Asset {
public:
    static void Describe(TypeInfo<PhysicsMaterial>& type);

    static constexpr float usualFriction = 0.6f;

    float friction = usualFriction;
    float bounciness = 0; ///< 0..1
};

/// A solid or a trigger volume that moves and scales with its object. It belongs to the nearest body at or above it,
/// and is static without one.
class Collider : public Component {
public:
    static void Describe(TypeInfo<Collider>& type);

    Collider();
    ~Collider() override;

    /// A trigger stops nothing, and tells `TriggerListener`s what enters it.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool on) { Change(isTrigger, on); }

    /// Empty for a static collider.
    Ref<RigidBody> Body() const;
    /// The object of its body, or its own when it is static.
    Object& BodyObject() const;

    /// Valid while it is inactive too.
    Bounds WorldBounds() const;
    Vector3 ClosestPointOnBounds(Vector3 point) const { return WorldBounds().ClosestPoint(point); }
    /// A point inside is its own closest point. A mesh answers for the box around it.
    Vector3 ClosestPoint(Vector3 point) const;

    /// Lets two enabled colliders pass through each other until either is disabled.
    void IgnoreCollision(Collider& other);

    Ref<PhysicsMaterial> material; ///< may be empty

protected:
    template <class T>
    void Change(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            Reshape();
    }

private:
    friend class Physics::Shape;

    /// The space it takes up in the world.
    virtual Physics::Convex Volume() const = 0;
    /// What stands in for the volume while the collider is static.
    virtual Ref<Mesh> Triangles() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnParentChanged() override { Reshape(); }
    void OnLayerChanged() override { OnTransformChanged(); }
    void Reshape();

    bool isTrigger = false;
    std::unique_ptr<Physics::Shape> shape; ///< while enabled
};

class BoxCollider : public Collider {
public:
    static void Describe(TypeInfo<BoxCollider>& type);

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { Change(center, value); }
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { Change(size, value); }

private:
    Physics::Convex Volume() const override;

    Vector3 center;
    Vector3 size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(TypeInfo<SphereCollider>& type);

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { Change(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    Physics::Convex Volume() const override;

    Vector3 center;
    float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    static void Describe(TypeInfo<CapsuleCollider>& type);

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { Change(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    CapsuleAxis Direction() const { return direction; }
    void SetDirection(CapsuleAxis value) { Change(direction, value); }

private:
    Physics::Convex Volume() const override;

    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    CapsuleAxis direction = CapsuleAxis::Y;
};

/// The triangles of a mesh: a hollow surface, for scenery. Under a body it acts as the box around the mesh.
class MeshCollider : public Collider {
public:
    static void Describe(TypeInfo<MeshCollider>& type);

    void SetMesh(Ref<Mesh> value) { Change(mesh, value); }

private:
    Physics::Convex Volume() const override;
    Ref<Mesh> Triangles() const override;

    Ref<Mesh> mesh;
};

} // namespace Platform
