/*
 * Answers casts and overlaps from the world's shape index, which is refreshed before it is
 * searched. A cast normalises its direction, bounds its length, walks the shape groups that the
 * filter admits and tests the candidates; the nearest-hit form shortens its reach with each hit,
 * while the other gathers all hits and sorts them. Rays are tested by the shape itself, whereas
 * volumes are swept against its convex pieces.
 */
#include "platform/physics/queries.h"

#include "platform/physics/simulation/world.h"

namespace Platform::Physics {

namespace {

// Takes the place of the default infinite length, so that end points stay finite.
constexpr float longestCast = 100000;
// Triggers must stay last, because GroupsOf leaves them out by taking the first two.
constexpr std::array allGroups{Shape::Group::Scenery, Shape::Group::Attached, Shape::Group::Trigger};

enum class Wanted { Nearest, All };

const ShapeIndex& CurrentShapes()
{
    ShapeIndex& shapes = World::Instance().shapes;
    shapes.Refresh();
    return shapes;
}

std::span<const Shape::Group> GroupsOf(const Filter& filter)
{
    return std::span(allGroups).first(filter.triggers == Triggers::See ? 3 : 2);
}

std::optional<RaycastHit> CastRay(const Shape& shape, const Ray& ray, float length)
{
    const std::optional<SurfaceHit> hit = shape.Raycast(ray, length);
    if (!hit)
        return std::nullopt;
    return RaycastHit{.point = ray.PointAt(hit->distance), .normal = hit->normal, .distance = hit->distance};
}

bool FacesAway(const Convex& piece, Vector3 direction)
{
    const auto& [a, b, c] = piece.corners;
    // The winding decides the front. Corners (0,0,0), (0,0,1), (1,0,0) have the normal (0,1,0): a
    // downward cast gives -1 and may hit, an upward one gives 1 and is skipped, as is one along
    // the plane.
    return piece.kind == Convex::Kind::Triangle && Dot(Cross(b - a, c - a), direction) >= 0;
}

std::optional<RaycastHit> CastVolume(const Shape& shape, const Convex& volume, const Ray& ray, float length)
{
    std::optional<RaycastHit> nearest;
    shape.ForEachPiece(volume.WorldBounds(), ray.direction * length, [&](const Convex& piece) {
        if (FacesAway(piece, ray.direction))
            return;
        const std::optional<Impact> impact = Sweep(volume, ray.direction * length, piece);
        // At fraction 0 the volume already touched this piece where it started; skipping it leaves
        // the other pieces to be tested.
        if (!impact || impact->fraction == 0)
            return;
        // The fraction is of the length as already shortened: from 10, a hit at 0.5 leaves 5, and
        // a later one at 0.4 leaves 2. So the last hit kept is the nearest.
        length *= impact->fraction;
        nearest = {.point = impact->separation.point, .normal = impact->separation.normal, .distance = length};
    });
    return nearest;
}

/// A ray, or a volume moved along one.
struct Cast {
    /// When only the nearest is wanted, each hit is nearer than the one before.
    template <class Take>
    void ForEachHit(Wanted wanted, Take take) const
    {
        const Ray path{ray.origin, Normalized(ray.direction)};
        float reach = std::min(length, longestCast);
        // Negating the comparison also turns away a NaN length, and the end point check catches an
        // origin or direction that is not finite.
        if (!(reach > 0) || !IsFinite(path.PointAt(reach)) || path.direction == Axis::zero)
            return;
        const auto test = [&](const Shape& shape) {
            if (!filter.layers.Contains(shape.layer))
                return;
            std::optional<RaycastHit> hit =
                volume ? CastVolume(shape, *volume, path, reach) : CastRay(shape, path, reach);
            if (!hit)
                return;
            hit->collider = shape.collider;
            hit->body = shape.body ? &shape.body->owner : nullptr;
            // Later shapes and groups are then tested only up to this hit. When all are wanted the
            // reach stays whole, so farther colliders are found too.
            if (wanted == Wanted::Nearest)
                reach = hit->distance;
            take(*hit);
        };
        const ShapeIndex& shapes = CurrentShapes();
        for (const Shape::Group group : GroupsOf(filter))
            shapes.ForEachAlong(group, path, volume ? volume->WorldBounds().Extents() : Axis::zero, reach, test);
    }

    std::optional<RaycastHit> Nearest() const
    {
        std::optional<RaycastHit> nearest;
        ForEachHit(Wanted::Nearest, [&](const RaycastHit& hit) { nearest = hit; });
        return nearest;
    }

    /// In the storage of `hits`.
    std::vector<RaycastHit> All(std::vector<RaycastHit> hits = {}) const
    {
        hits.clear();
        ForEachHit(Wanted::All, [&](const RaycastHit& hit) { hits.push_back(hit); });
        std::ranges::sort(hits, {}, &RaycastHit::distance);
        return hits;
    }

    Ray ray;
    float length;
    Filter filter;
    // Empty for a plain ray, otherwise standing at the ray's origin. Callers fill these fields by
    // position, so their order matters.
    std::optional<Convex> volume;
};

std::vector<Ref<Collider>> Overlapping(const Convex& volume, const Filter& filter)
{
    const ShapeIndex& shapes = CurrentShapes();
    std::vector<Ref<Collider>> found;
    for (const Shape::Group group : GroupsOf(filter)) {
        shapes.ForEachIn(group, volume.WorldBounds(), [&](const Shape& shape) {
            if (filter.layers.Contains(shape.layer) && shape.Overlaps(volume))
                found.push_back(shape.collider);
        });
    }
    // Groups are searched one after another, so sorting by serial restores a single order across
    // them.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return Shape::Of(*collider)->serial; });
    return found;
}

} // namespace

LayerMask DefaultLayers()
{
    return ~LayerMask::Of({"IgnoreRaycast"});
}

std::optional<RaycastHit> Raycast(const Ray& ray, float length, Filter filter)
{
    return Cast{ray, length, filter}.Nearest();
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float length, Filter filter)
{
    return Cast{ray, length, filter}.All();
}

void RaycastAll(const Ray& ray, float length, Filter filter, std::vector<RaycastHit>& hits)
{
    hits = Cast{ray, length, filter}.All(std::move(hits));
}

std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, Filter filter)
{
    // The direction may have any length since the cast normalises it: from the origin to (0,0,5)
    // the reach is 5, not 25. Equal end points hit nothing.
    return Raycast({from, to - from}, Distance(from, to), filter);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float length, Filter filter)
{
    return Cast{ray, length, filter, Convex::Sphere(ray.origin, radius)}.Nearest();
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float length, Filter filter)
{
    return Cast{ray, length, filter, Convex::Sphere(ray.origin, radius)}.All();
}

std::optional<RaycastHit> BoxCast(const Ray& ray, Vector3 halfSize, Quaternion rotation, float length, Filter filter)
{
    return Cast{ray, length, filter, Convex::Box(ray.origin, halfSize, rotation)}.Nearest();
}

std::vector<RaycastHit> BoxCastAll(const Ray& ray, Vector3 halfSize, Quaternion rotation, float length, Filter filter)
{
    return Cast{ray, length, filter, Convex::Box(ray.origin, halfSize, rotation)}.All();
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, Filter filter)
{
    return Overlapping(Convex::Sphere(center, radius), filter);
}

std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation, Filter filter)
{
    return Overlapping(Convex::Box(center, halfSize, rotation), filter);
}

std::vector<Ref<Collider>> OverlapCapsule(Vector3 start, Vector3 end, float radius, Filter filter)
{
    return Overlapping(Convex::Capsule(start, end, radius), filter);
}

} // namespace Platform::Physics
