/*
 * Turns the settings of box, sphere, capsule and mesh colliders into world-space convex volumes,
 * and holds a physics shape for each collider while it is enabled. Enabling creates the shape,
 * transform changes invalidate it in the world, and changed settings reach it through Reshape.
 * Bounds and closest-point queries compute the volume afresh from the object's transform, so they
 * work without a shape.
 */
#include "platform/physics/collider.h"

#include "platform/model/mesh.h"
#include "platform/physics/simulation/world.h"

namespace Platform {

using Physics::Convex;

REGISTER_CLASS(PhysicsMaterial, Asset);
REGISTER_CLASS(Collider, Component);
REGISTER_CLASS(BoxCollider, Collider);
REGISTER_CLASS(SphereCollider, Collider);
REGISTER_CLASS(CapsuleCollider, Collider);
REGISTER_CLASS(MeshCollider, Collider);

namespace {

// Convex::Box takes half extents, hence the division: size 1 at scale 4 gives 2.
Convex BoxOn(const Object& object, Vector3 center, Vector3 size)
{
    return Convex::Box(object.TransformPoint(center), size * object.Scale() / 2.0f, object.Rotation());
}

} // namespace

void PhysicsMaterial::Describe(TypeInfo<PhysicsMaterial>& type)
{
    type.Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
}

void Collider::Describe(TypeInfo<Collider>& type)
{
    type.Field("isTrigger", &Collider::isTrigger)
        .Field("material", &Collider::material)
        .Method("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() = default;

// Defined here because the header only forward-declares Physics::Shape, and unique_ptr needs the
// complete type to delete it.
Collider::~Collider() = default;

Ref<RigidBody> Collider::Body() const
{
    Ref<RigidBody> body = GetComponentInParent<RigidBody>();
    // A disabled body does not count. The search resumes from the parent of its object, as
    // starting at that object would find the same body again.
    while (body && !body->IsEnabled()) {
        const Ref<Object> above = body->GetObject().Parent();
        body = above ? above->GetComponentInParent<RigidBody>() : nullptr;
    }
    return body;
}

Object& Collider::BodyObject() const
{
    const Ref<RigidBody> body = Body();
    return body ? body->GetObject() : GetObject();
}

Bounds Collider::WorldBounds() const
{
    return Volume().WorldBounds();
}

Vector3 Collider::ClosestPoint(Vector3 point) const
{
    return Volume().ClosestPoint(point);
}

void Collider::IgnoreCollision(Collider& other)
{
    // A pair is entered in both shapes together, so looking in one list is enough to spot a
    // repeat.
    if (!shape || !other.shape || std::ranges::count(shape->ignoredSerials, other.shape->serial) > 0)
        return;
    shape->ignoredSerials.push_back(other.shape->serial);
    other.shape->ignoredSerials.push_back(shape->serial);
    Reshape();
}

void Collider::OnEnable()
{
    WatchTransform();
    shape = std::make_unique<Physics::Shape>(*this);
}

void Collider::OnDisable()
{
    shape.reset();
}

void Collider::OnTransformChanged()
{
    if (shape)
        Physics::World::Instance().shapes.Invalidate(*shape);
}

void Collider::Reshape()
{
    // Setters may run while the collider is disabled. The value is then only stored, and OnEnable
    // later makes a new shape from this collider.
    if (shape)
        shape->Reshape();
}

void BoxCollider::Describe(TypeInfo<BoxCollider>& type)
{
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

Convex BoxCollider::Volume() const
{
    return BoxOn(GetObject(), center, size);
}

void SphereCollider::Describe(TypeInfo<SphereCollider>& type)
{
    type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

Convex SphereCollider::Volume() const
{
    // A sphere cannot stretch, so the largest scale counts: radius 0.5 at scale (1, -3, 2) becomes
    // 1.5.
    const Vector3 scale = Abs(GetObject().Scale());
    return Convex::Sphere(GetObject().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(TypeInfo<CapsuleCollider>& type)
{
    type.Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

Convex CapsuleCollider::Volume() const
{
    const Object& object = GetObject();
    const int axis = static_cast<int>(direction);
    const Vector3 scale = Abs(object.Scale());
    const float scaledRadius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vector3 half;
    // Height includes the round caps: height 2 and radius 0.5 at scale 1 leave an axis reaching
    // 0.5 to each side of the centre. A height below twice the radius gives 0, which is a sphere.
    half[axis] = std::max(0.0f, height * scale[axis] / 2 - scaledRadius);
    half = object.TransformDirection(half);
    return Convex::Capsule(-half, half, scaledRadius).Moved(object.TransformPoint(center));
}

void MeshCollider::Describe(TypeInfo<MeshCollider>& type)
{
    type.Field("mesh", &MeshCollider::mesh);
}

Convex MeshCollider::Volume() const
{
    const Bounds bounds = mesh ? mesh->LocalBounds() : Bounds{};
    return BoxOn(GetObject(), bounds.center, bounds.size);
}

Ref<Mesh> MeshCollider::Triangles() const
{
    return mesh;
}

} // namespace Platform
