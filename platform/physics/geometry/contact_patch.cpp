/*
 * Builds up to four contact points between two convex pieces from their separation. The piece with
 * the flatter face along the normal becomes the base, and the facing side of the other is clipped
 * to that face. Clipped corners close enough to the base become candidates, joined by the
 * separation's own point when none of them is about as deep. Keep then picks the deepest candidate
 * and those that spread widest around it.
 */
#include "platform/physics/geometry/contact_patch.h"

#include <algorithm>

namespace Platform::Physics {

namespace {

// The angle is about 18 degrees.
constexpr float flatEnough = 0.95f; ///< cosine: a face more askew than this touches with an edge only
constexpr float patchDepth = 0.08f; ///< points this much farther off than the nearest still belong to the patch
// A corner within this of the separation's distance makes the separation's own point unnecessary.
constexpr float depthTolerance = 0.02f;
constexpr size_t maxCorners = 8; ///< of one quadrilateral clipped by another

/// A flat convex polygon, or a line between two corners.
struct Outline {
    // Corners beyond the capacity are dropped.
    void Add(Vector3 corner)
    {
        if (count < maxCorners)
            corners[count++] = corner;
    }

    std::array<Vector3, maxCorners> corners;
    size_t count = 0;
};

/// The face (of a capsule, the side) that a piece turns towards `direction`.
Outline FaceTowards(const Convex& piece, Vector3 direction)
{
    Outline face;
    // A triangle gives its three corners and a capsule the two ends of its axis, moved out to the
    // surface. A triangle's radius is 0, so the shift leaves it in place.
    if (piece.kind != Convex::Kind::Box) {
        const size_t count = piece.kind == Convex::Kind::Triangle ? 3 : 2;
        for (const Vector3& corner : std::span(piece.corners).first(count))
            face.Add(piece.center + corner + direction * piece.radius);
        return face;
    }
    const Vector3 normal = piece.FaceNormal(direction);
    // Finds the axis the normal came from: the dot product is 1 or -1 for that one and near 0 for
    // the other two. Axis 2 needs no test once 0 and 1 are ruled out.
    int axis = 0;
    while (axis < 2 && std::abs(Dot(normal, piece.axes[axis])) < 0.5f)
        ++axis;
    const auto halfSide = [&](int index) { return piece.axes[index % 3] * piece.halfSize[index % 3]; };
    const Vector3 u = halfSide(axis + 1);
    const Vector3 v = halfSide(axis + 2);
    // The corners run around the rim, since clipping treats neighbours in the list as edges.
    for (const Vector3& corner : {u + v, u - v, -u - v, v - u})
        face.Add(piece.center + normal * piece.halfSize[axis] + corner);
    return face;
}

/// What remains of `outline` on the `inward` side of a plane.
Outline Clipped(const Outline& outline, Vector3 planePoint, Vector3 inward)
{
    Outline kept;
    for (size_t i = 0; i < outline.count; ++i) {
        const Vector3 from = outline.corners[i];
        const Vector3 to = outline.corners[(i + 1) % outline.count];
        const float fromSide = Dot(from - planePoint, inward);
        const float toSide = Dot(to - planePoint, inward);
        if (fromSide >= 0)
            kept.Add(from);
        // A two-corner line is walked there and back, so the second pass would add the same
        // crossing again.
        const bool retracesLine = outline.count == 2 && i == 1;
        // The sides differ in sign, so the divisor is not zero. With 3 at one end and -1 at the
        // other, the cut lies at 3 / 4 of the way.
        if ((fromSide >= 0) != (toSide >= 0) && !retracesLine)
            kept.Add(from + (to - from) * (fromSide / (fromSide - toSide)));
    }
    return kept;
}

/// The part of `outline` that lies over `face`, seen along `normal`.
Outline ClippedToFace(Outline outline, const Outline& face, Vector3 normal)
{
    for (size_t i = 0; i < face.count; ++i) {
        const Vector3 corner = face.corners[i];
        const Vector3 side = Cross(normal, face.corners[(i + 1) % face.count] - corner);
        // The corner after the edge shows which side is inside, so the face may wind either way
        // round.
        const bool pointsInward = Dot(side, face.corners[(i + 2) % face.count] - corner) >= 0;
        outline = Clipped(outline, corner, pointsInward ? side : -side);
    }
    return outline;
}

// Capsules count as 0 because FaceNormal is not defined for them.
float Flatness(const Convex& piece, Vector3 direction)
{
    return piece.kind == Convex::Kind::Capsule ? 0 : Dot(piece.FaceNormal(direction), direction);
}

bool IsSphere(const Convex& piece)
{
    return piece.kind == Convex::Kind::Capsule && piece.corners[0] == piece.corners[1];
}

} // namespace

ContactPatch::ContactPatch(const Convex& a, const Convex& b, const Separation& separation)
{
    // A tie goes to b. Two capsules tie at 0, fail the flatness test below and touch at the
    // separation's point alone.
    const bool restsOnB = separation.onFace || Flatness(b, separation.normal) >= Flatness(a, -separation.normal);
    const Convex& base = restsOnB ? b : a;
    const Convex& resting = restsOnB ? a : b;
    const Vector3 up = restsOnB ? separation.normal : -separation.normal;

    std::array<Point, maxCorners + 1> candidates;
    size_t found = 0;
    bool hasNearest = false;
    if (Flatness(base, up) > flatEnough && !IsSphere(resting)) {
        const Outline face = FaceTowards(base, up);
        const Vector3 faceNormal = base.FaceNormal(up);
        const Outline footprint = ClippedToFace(FaceTowards(resting, -up), face, up);
        for (const Vector3& corner : std::span(footprint.corners).first(footprint.count)) {
            // The height over the face is converted to a distance along `up`, which may lean from
            // the face normal: a height of 0.019 at cosine 0.95 gives 0.02.
            const float distance = Dot(corner - face.corners[0], faceNormal) / Dot(up, faceNormal);
            if (distance > std::max(separation.distance, 0.0f) + patchDepth)
                continue;
            // Points must lie on b. A corner of a is therefore dropped onto b's face, while a
            // corner of b is there already.
            candidates[found++] = {restsOnB ? corner - up * distance : corner, distance};
            hasNearest |= distance < separation.distance + depthTolerance;
        }
    }
    // This also guarantees at least one candidate, which Keep needs because min and max of an
    // empty range are undefined.
    if (!hasNearest)
        candidates[found++] = {separation.point, separation.distance};
    Keep(std::span(candidates).first(found), separation.normal);
}

/// Keeps the deepest point first, then those that span the widest area with it.
void ContactPatch::Keep(std::span<const Point> candidates, Vector3 normal)
{
    const Point deepest = std::ranges::min(candidates, {}, &Point::distance);
    const Point farthest =
        std::ranges::max(candidates, {}, [&](const Point& p) { return Distance(p.position, deepest.position); });
    // This direction lies across the line from deepest to farthest, so its two extremes widen the
    // patch on either side.
    const Vector3 sideways = Cross(farthest.position - deepest.position, normal);
    const auto [left, right] = std::ranges::minmax(
        candidates, {}, [&](const Point& p) { return Dot(p.position - deepest.position, sideways); });

    const auto add = [&](const Point& point) {
        if (count < points.size() && std::ranges::count(Points(), point.position, &Point::position) == 0)
            points[count++] = point;
    };
    for (const Point& point : {deepest, farthest, left, right})
        add(point);
    // When some of the four picks coincide, other candidates fill the free places.
    for (const Point& point : candidates)
        add(point);
}

} // namespace Platform::Physics
