/*
 * Keeps the simulation's copy of a collider up to date and answers overlap and ray queries from
 * it. `Reshape` only sets a flag and invalidates the shape in the index; the index later calls
 * `Update`, which rereads layer, volume and pose, and redoes body, group and triangles just when
 * the flag is set or the scale differs. A mesh is then tested triangle by triangle, anything else
 * as one volume.
 */
#include "platform/physics/simulation/shape.h"

#include "platform/model/mesh.h"
#include "platform/physics/geometry/separation.h"
#include "platform/physics/simulation/world.h"

namespace Platform::Physics {

namespace {

uint32_t NextSerial()
{
    static uint32_t latest = 0;
    return ++latest;
}

/// Hits the front only. A little slack leaves no crack between neighbours.
std::optional<SurfaceHit> RaycastTriangle(const Convex& triangle, const Ray& ray, float length)
{
    constexpr float slack = 1e-5f;
    const auto& [a, b, c] = triangle.corners;
    const Vector3 normal = Cross(b - a, c - a);
    const Vector3 start = ray.origin - triangle.center;
    // The normal is not of unit length, but its length cancels out of `distance`. A ray from
    // behind or along the plane makes this zero or negative and is turned away below.
    const float approach = -Dot(normal, ray.direction);
    const float distance = Dot(normal, start) / approach;
    if (approach <= 0 || distance < 0 || distance > length)
        return std::nullopt;
    const Vector3 point = start + ray.direction * distance;
    const auto inside = [&](Vector3 from, Vector3 to) {
        // Both sides grow with the square of the normal's length, so the slack is relative: a
        // point may lie outside an edge by 0.00001 of the triangle's height over it.
        return Dot(Cross(to - from, point - from), normal) >= -slack * LengthSquared(normal);
    };
    if (!inside(a, b) || !inside(b, c) || !inside(c, a))
        return std::nullopt;
    return SurfaceHit{distance, glm::normalize(normal)};
}

} // namespace

Shape::Shape(Collider& collider) : collider(collider), serial(NextSerial())
{
    Reshape();
}

Shape::~Shape()
{
    World::Instance().Remove(*this);
    Detach();
}

void Shape::Reshape()
{
    reshaped = true;
    World::Instance().shapes.Invalidate(*this);
}

void Shape::Update()
{
    const Object& object = collider.GetObject();
    const bool rescaled = std::exchange(scale, object.Scale()) != object.Scale();
    // The exchange stands first so that the flag is cleared whatever the scale did. `Reattach` has
    // to precede `IsMesh` below, as it chooses the triangles.
    if (std::exchange(reshaped, false) || rescaled)
        Reattach();
    layer = object.Layer();
    meets = Layers::CollidesWith(layer);
    volume = collider.Volume();
    bounds = volume.WorldBounds();
    if (IsMesh()) {
        meshToWorld = object.LocalToWorld();
        worldToMesh = Inverse(meshToWorld);
    }
}

void Shape::Reattach()
{
    Detach();
    const Ref<RigidBody> owner = collider.Body();
    if (owner && owner->IsActiveAndEnabled()) {
        body = &Body::Of(*owner);
        body->Attach(*this);
    }
    group = collider.IsTrigger() ? Group::Trigger : body ? Group::Attached : Group::Scenery;
    const Ref<Mesh> mesh = collider.Triangles();
    // A mesh that belongs to a body gets no tree and is treated as its volume.
    triangles = mesh && !body ? TriangleTree::Of(*mesh) : nullptr;
}

void Shape::Detach()
{
    if (body)
        std::exchange(body, nullptr)->Detach(*this);
}

bool Shape::IsDynamic() const
{
    return body && body->IsDynamic();
}

bool Shape::Meets(const Shape& other) const
{
    return this != &other && meets.Contains(other.layer) && (!body || body != other.body) &&
           std::ranges::count(ignoredSerials, other.serial) == 0;
}

bool Shape::Overlaps(const Convex& other) const
{
    bool found = false;
    ForEachPiece(other.WorldBounds(), Axis::zero, [&](const Convex& piece) { found = found || Overlap(other, piece); });
    return found;
}

std::optional<SurfaceHit> Shape::Raycast(const Ray& ray, float length) const
{
    if (!IsMesh())
        return volume.Raycast(ray.origin, ray.direction, length);
    std::optional<SurfaceHit> nearest;
    ForEachPiece({ray.origin, Axis::zero}, ray.direction * length, [&](const Convex& triangle) {
        // Each hit shortens the reach for the triangles that follow: after one at 4, one at 6 is
        // refused.
        if (const auto hit = RaycastTriangle(triangle, ray, nearest ? nearest->distance : length))
            nearest = hit;
    });
    return nearest;
}

void Shape::ForEachTriangle(const Bounds& box, Vector3 motion, const std::function<void(const Convex&)>& visit) const
{
    const float volumeScale = scale.x * scale.y * scale.z;
    if (volumeScale == 0)
        return;
    const auto place = [&](Vector3 a, Vector3 b, Vector3 c) {
        // An odd number of negative scales mirrors the mesh and turns its fronts inwards; swapping
        // two corners turns them back. A scale of (-1, 1, 1) swaps, (-1, -1, 1) does not.
        if (volumeScale < 0)
            std::swap(b, c);
        visit(Convex::Triangle(MultiplyPoint(meshToWorld, a), MultiplyPoint(meshToWorld, b),
                               MultiplyPoint(meshToWorld, c)));
    };
    triangles->ForEachNear(box.Transformed(worldToMesh), MultiplyVector(worldToMesh, motion), std::ref(place));
}

} // namespace Platform::Physics
