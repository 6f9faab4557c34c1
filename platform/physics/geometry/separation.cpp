/*
 * Measures how far apart two convex pieces are, or how deep they overlap, and along which normal,
 * and builds overlap tests and sweeps on that. Capsule pairs are solved directly. Other pairs are
 * ordered so that the second piece has flat faces, then tried against its face planes, and go to
 * Bullet's general search only when that does not settle them. The normal points from the second
 * piece to the first, and the contact point lies on the second, so swapped pairs are turned back
 * before they are returned.
 */
#include "platform/physics/geometry/separation.h"

#include "platform/physics/geometry/bullet_math.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace Platform::Physics {

namespace {

using Kind = Convex::Kind;

constexpr float edgeRounding = 0.02f; ///< keeps shallow overlaps of boxes off the slow penetration search
constexpr float shallowDepth = 0.05f; ///< down to here, the nearest face is taken to be the way out
// A cosine, about 2.6 degrees: a found normal this close to the face normal is replaced by it.
constexpr float sameDirection = 0.999f;
// A sweep counts a gap this small as touching. The face and containment tests use it as slack.
constexpr float sweepTolerance = 0.001f;
constexpr int maxSweepSteps = 16;

/// A convex piece as Bullet's distance search takes it, placed relative to a nearby origin for precision.
class SearchShape {
public:
    SearchShape(const Convex& piece, Vector3 origin)
    {
        pose = ToBullet(piece.center - origin, glm::quat_cast(piece.axes));
        const std::array<Vector3, 3>& corners = piece.corners;
        if (piece.kind == Kind::Box) {
            const Vector3 half = piece.halfSize;
            shape = &box.emplace(ToBullet(half));
            // The margin may not exceed the thinnest half size, because Bullet takes it off the
            // inside of the box: a half size of 0.005 gets a margin of 0.005.
            shape->setMargin(std::min({edgeRounding, half.x, half.y, half.z}));
        } else if (piece.kind == Kind::Capsule) {
            // Bullet's capsule height is the distance between the centres of its caps, and its
            // axis is Y.
            shape = &capsule.emplace(piece.radius, Distance(corners[0], corners[1]));
            // A capsule looks the same upside down, so a downward axis is flipped. That keeps the
            // arc from Y within a quarter turn, clear of the ill-defined half turn. A sphere has
            // no axis and keeps its rotation.
            if (const Vector3 axis = Normalized(corners[1]); axis != Vector3(0))
                pose.setRotation(shortestArcQuat(btVector3(0, 1, 0), ToBullet(axis.y < 0 ? -axis : axis)));
        } else {
            shape = &triangle.emplace(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]));
            // Bullet's default margin would give the triangle a thickness.
            shape->setMargin(0);
        }
    }

    // Points into one of the optionals below, so a copy of this object would still refer to the
    // original's shape.
    btConvexShape* shape;
    btTransform pose;

private:
    std::optional<btBoxShape> box;
    std::optional<btCapsuleShape> capsule;
    std::optional<btTriangleShape> triangle;
};

/// The part of a box that can matter to `other`. The distance search loses its precision on a box the size of a street.
Convex Trimmed(const Convex& piece, const Convex& other)
{
    if (piece.kind != Kind::Box)
        return piece;
    // With a reach of 3 and the nearest point at 10 on an axis of half size 50, the box is cut to
    // 7..13 there: half size 3, centre moved by 10.
    const float reach = Length(other.WorldBounds().size) + 1;
    const Vector3 nearest = glm::clamp((other.center - piece.center) * piece.axes, -piece.halfSize, piece.halfSize);
    const Vector3 low = Max(nearest - reach, -piece.halfSize);
    const Vector3 high = Min(nearest + reach, piece.halfSize);
    Convex trimmed = piece.Moved(piece.axes * (low + high) * 0.5f);
    trimmed.halfSize = (high - low) * 0.5f;
    return trimmed;
}

std::optional<Separation> Search(const Convex& a, const Convex& b)
{
    const Convex nearA = Trimmed(a, b);
    const SearchShape first(nearA, nearA.center);
    // Both shapes are placed relative to the same origin, which is added back to the resulting
    // point.
    const SearchShape second(Trimmed(b, a), nearA.center);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = first.pose;
    input.m_transformB = second.pose;
    btPointCollector result;
    // The caller's limit is not passed on, so Separate has to check the distance afterwards.
    btGjkPairDetector(first.shape, second.shape, &simplex, &penetration).getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult)
        return std::nullopt;
    return Separation{result.m_distance, FromBullet(result.m_normalOnBInWorld),
                      FromBullet(result.m_pointInWorld) + nearA.center};
}

Separation SeparateCapsules(const Convex& a, const Convex& b)
{
    const Vector3 offset = a.center - b.center;
    const Vector3 halfA = a.corners[1];
    const Vector3 halfB = b.corners[1];
    // The part of a's half axis perpendicular to b's, scaled by the squared length of the latter.
    const Vector3 across = Cross(halfB, Cross(halfA, halfB));
    const float slant = Dot(halfA, across);
    // The place on a's axis, from -1 to 1, nearest to the line of b's axis. Parallel axes and
    // spheres have no single answer and take the centre.
    const float along = slant > 1e-9f ? std::clamp(-Dot(offset, across) / slant, -1.0f, 1.0f) : 0;
    const Vector3 onB = ClosestPointOnSegment(offset + halfA * along, -halfB, halfB);
    // Going back from b's point to a's axis corrects the first guess when the point on b was
    // clamped to an end.
    const Vector3 gap = ClosestPointOnSegment(onB, offset - halfA, offset + halfA) - onB;
    const float length = Length(gap);
    // Axes that cross leave no gap to take a direction from, so a fixed unit vector stands in.
    const Vector3 normal = length > 1e-5f ? gap / length : Vector3(1, 0, 0);
    // Axes 0.9 apart with radii of 0.5 each give -0.1, an overlap.
    return {length - a.radius - b.radius, normal, b.center + onB + normal * b.radius};
}

/// The separation of `a` from the plane of the face of `b` that it is most clearly in front of.
Separation SeparateFromFacePlane(const Convex& a, const Convex& b)
{
    // `height` is how far the face lies from b's centre. The deepest point of a is projected onto
    // the plane, which puts the contact point on b's side.
    const auto fromPlane = [&](Vector3 normal, float height) {
        const Vector3 deepest = a.Support(-normal);
        const float distance = Dot(deepest - b.center, normal) - height;
        return Separation{distance, normal, deepest - normal * distance, true};
    };
    const Vector3 towards = a.center - b.center;
    if (b.kind == Kind::Triangle)
        return fromPlane(b.FaceNormal(towards), 0);
    const auto fromSide = [&](int axis) {
        return fromPlane(Dot(towards, b.axes[axis]) < 0 ? -b.axes[axis] : b.axes[axis], b.halfSize[axis]);
    };
    // The largest distance wins: of -0.3, 0.2 and -1 it is 0.2, and one positive value proves the
    // pieces apart.
    return std::ranges::max({fromSide(0), fromSide(1), fromSide(2)}, {}, &Separation::distance);
}

/// Whether a point in the plane of one of the piece's faces lies within that face.
bool WithinFace(const Convex& piece, Vector3 point)
{
    const Vector3 offset = point - piece.center;
    if (piece.kind == Kind::Box)
        return glm::all(glm::lessThanEqual(Abs(offset * piece.axes), piece.halfSize + sweepTolerance));
    const auto& [a, b, c] = piece.corners;
    const Vector3 normal = Cross(b - a, c - a);
    // Only the sign matters, so the normal needs no unit length. A point on an edge counts as
    // inside.
    const auto inside = [&](Vector3 from, Vector3 to) { return Dot(Cross(to - from, offset - from), normal) >= 0; };
    return inside(a, b) && inside(b, c) && inside(c, a);
}

/// Most pairs meet on a flat face, which is settled exactly and cheaply; the general search does the rest.
std::optional<Separation> SeparateFromFaceted(const Convex& a, const Convex& b, float limit)
{
    const Separation face = SeparateFromFacePlane(a, b);
    // The plane distance never exceeds the true one, so a pair beyond the limit here needs no
    // search.
    if (face.distance > limit)
        return std::nullopt;
    // A capsule may sink by its radius as well, since its axis is then still near the surface:
    // radius 0.5 allows 0.55. A point outside the face means that an edge or corner may be nearer,
    // which is left to the search.
    if (face.distance > -shallowDepth - a.radius && WithinFace(b, face.point))
        return face;
    std::optional<Separation> found = Search(a, b);
    // Whatever is stuck through a triangle backs out of it: the shorter way, past an edge, leads into its neighbour.
    if (found && b.kind == Kind::Triangle && found->distance < -shallowDepth) {
        // The centre of a, dropped onto the triangle's plane. Either this or the deepest point
        // lying over the triangle is enough to push out along the face normal.
        const Vector3 below = a.center - face.normal * Dot(a.center - b.center, face.normal);
        if (WithinFace(b, face.point) || WithinFace(b, below))
            return face;
    }
    // Snapping removes the small error of the search, and onFace makes ContactPatch take b as its
    // base.
    if (found && Dot(found->normal, face.normal) > sameDirection) {
        found->normal = face.normal;
        found->onFace = true;
    }
    return found;
}

std::optional<Separation> Reversed(std::optional<Separation> separation)
{
    if (!separation)
        return std::nullopt;
    const auto& [distance, normal, point, onFace] = *separation;
    // The point moves across the gap to the other piece. onFace is not carried over, because it
    // speaks of the piece that was second before the swap.
    return Separation{distance, -normal, point + normal * distance};
}

bool Contains(const Convex& piece, Vector3 point)
{
    // A triangle has no inside, and ClosestPoint does not support it.
    return piece.kind != Kind::Triangle && Distance(piece.ClosestPoint(point), point) < sweepTolerance;
}

} // namespace

std::optional<Separation> Separate(const Convex& a, const Convex& b, float limit)
{
    std::optional<Separation> separation;
    if (a.kind == Kind::Capsule && b.kind == Kind::Capsule)
        separation = SeparateCapsules(a, b);
    else if (a.kind == Kind::Triangle || b.kind == Kind::Capsule)
        separation = Reversed(SeparateFromFaceted(b, a, limit));
    else
        separation = SeparateFromFaceted(a, b, limit);
    return separation && separation->distance <= limit ? separation : std::nullopt;
}

bool Overlap(const Convex& a, const Convex& b)
{
    // A centre lying inside the other piece settles the matter before any separation is computed.
    // With limit 0, pieces that just touch overlap too.
    return Contains(a, b.center) || Contains(b, a.center) || Separate(a, b, 0);
}

std::optional<Impact> Sweep(const Convex& a, Vector3 motion, const Convex& b)
{
    const float length = Length(motion);
    float fraction = 0;
    for (int step = 0; step < maxSweepSteps; ++step) {
        // Nothing farther away than the travel still left can be hit, so that is the limit.
        const auto separation = Separate(a.Moved(motion * fraction), b, length * (1 - fraction) + sweepTolerance);
        if (!separation)
            break;
        if (separation->distance <= sweepTolerance)
            return Impact{fraction, *separation};
        // Convex pieces cannot meet before the gap along the normal has closed.
        const float closing = -Dot(motion, separation->normal);
        // Also ends the sweep when the motion leads away or sideways. The distance is positive
        // here, so `closing` is positive after this test and can be divided by.
        if (closing * (1 - fraction) < separation->distance)
            break;
        // Moves on by exactly the gap: a motion of 10 straight at a piece 4 away advances the
        // fraction by 0.4. A slanted normal may leave a new gap, hence the loop.
        fraction += separation->distance / closing;
    }
    return std::nullopt;
}

} // namespace Platform::Physics
