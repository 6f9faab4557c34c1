/*
 * Turns flat outlines into meshes by placing them in space as rings and joining each ring to the
 * next. Sweeps, cones and tubes all pass through `Loft`, which skins the rings, closes the ends
 * and then settles which way the whole surface faces. `Lathe` skins its rings directly, without
 * caps, and relies on the direction of its profile instead. Flat faces are cut into triangles by
 * `Polygon`, which bevelled boxes are made of entirely. Rings that are joined must have equal
 * numbers of points, in matching order.
 */
#include "tools/content/modelling/shapes.h"

#include <numeric>

using namespace Platform;

namespace Content {
namespace {

/// Twice the area; positive for an anticlockwise outline.
float SignedArea(const Outline& outline)
{
    float sum = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 next = outline[(i + 1) % outline.size()];
        sum += outline[i].x * next.y - next.x * outline[i].y;
    }
    return sum;
}

Vector3 AreaVector(const Ring& ring)
{
    // A fan of cross products from the first corner. Its length is twice the area and its
    // direction follows the winding; parts that fall outside a concave ring cancel out.
    Vector3 sum;
    for (size_t i = 2; i < ring.size(); ++i)
        sum += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return sum;
}

Vector3 Centroid(const Ring& ring)
{
    return std::accumulate(ring.begin(), ring.end(), Vector3()) / static_cast<float>(ring.size());
}

/// Whether the corner at `position` of the remaining polygon can be cut off without covering another corner.
bool IsEar(const Ring& ring, const std::vector<std::uint32_t>& remaining, size_t position, Vector3 normal)
{
    const auto corner = [&](size_t offset) { return ring[remaining[(position + offset) % remaining.size()]]; };
    const auto turn = [&](Vector3 a, Vector3 b, Vector3 c) { return Dot(Cross(b - a, c - a), normal); };
    const Vector3 a = corner(remaining.size() - 1), b = corner(0), c = corner(1);
    // Rejects corners that bend inwards and also straight ones, which would give a triangle
    // without area.
    if (turn(a, b, c) <= 0)
        return false;
    // Offsets 0, 1 and the last are the ear's own corners, so only the others are tested. A point
    // on the ear's edge counts as covered.
    for (size_t offset = 2; offset + 1 < remaining.size(); ++offset) {
        const Vector3 point = corner(offset);
        if (turn(a, b, point) >= 0 && turn(b, c, point) >= 0 && turn(c, a, point) >= 0)
            return false;
    }
    return true;
}

/// The unshaded skin between rings. It faces out when each ring's area vector points at the next.
Mesh Skin(const std::vector<Ring>& rings)
{
    Mesh mesh;
    const auto around = static_cast<std::uint32_t>(rings.front().size());
    for (std::uint32_t ring = 0; ring < rings.size(); ++ring) {
        if (rings[ring].size() != around)
            Fail("the rings of a loft have {} and {} points", around, rings[ring].size());
        // Repeats the first point at the end of each ring with u = 1, so that the last strip does
        // not run the texture backwards to 0.
        for (std::uint32_t i = 0; i <= around; ++i) {
            const Vector2 uv(static_cast<float>(i) / around, static_cast<float>(ring) / (rings.size() - 1));
            mesh.vertices.push_back({.position = rings[ring][i % around], .uv = uv});
            if (ring == 0 || i == 0)
                continue;
            // With 4 points around, each ring takes 5 vertices. For ring 1 and i = 1, `here` is 6
            // and `below` is 1, giving triangles 0, 1, 6 and 0, 6, 5.
            const std::uint32_t here = ring * (around + 1) + i, below = here - around - 1;
            mesh.indices.insert(mesh.indices.end(), {below - 1, below, here, below - 1, here, here - 1});
        }
    }
    return mesh;
}

/// An outline swept from `from` to `to`, with both rims bevelled.
Mesh Sweep(const Outline& outline, float from, float to, float bevel, Ring (*place)(const Outline&, float))
{
    if (bevel <= 0)
        return Loft({place(outline, from), place(outline, to)});
    const Outline rim = Inset(outline, bevel);
    // The inset rims have as many points as the outline, as the skin requires. The two middle
    // rings keep their order only while the sweep is at least two bevels long.
    return Loft({place(rim, from), place(outline, from + bevel), place(outline, to - bevel), place(rim, to)});
}

Ring RingAbout(const Outline& outline, Vector3 center, Quaternion rotation)
{
    Ring ring = RingAtZ(outline, 0);
    for (Vector3& point : ring)
        point = center + rotation * point;
    return ring;
}

/// Six faces, each drawn in by the bevel, and the strips and corners that join them.
Mesh BevelledBox(Vector3 half, float bevel)
{
    Mesh mesh;
    // Each corner of the box has three points, one on each face that meets there. With a half size
    // of 1 and a bevel of 0.1, the point on the x face is (1, 0.9, 0.9) times the signs.
    const auto point = [&](Vector3 signs, int face) {
        Vector3 extent = half - bevel;
        extent[face] = half[face];
        return signs * extent;
    };
    // The corner lists below come in either winding. The box is convex about the origin, so a face
    // is outward when its area vector agrees with its centre, and is reversed otherwise.
    const auto addOutward = [&](Ring corners) {
        if (Dot(AreaVector(corners), Centroid(corners)) < 0)
            std::ranges::reverse(corners);
        mesh += Polygon(corners);
    };
    // Each axis gives its two faces and the four strips between it and the next axis, so that all
    // 12 edges are met once.
    for (int x = 0; x < 3; ++x) {
        const int y = (x + 1) % 3, z = (x + 2) % 3;
        const auto at = [&](float a, float b, float c, int face) {
            Vector3 signs;
            signs[x] = a, signs[y] = b, signs[z] = c;
            return point(signs, face);
        };
        for (const float a : {-1.0f, 1.0f}) {
            addOutward({at(a, -1, -1, x), at(a, -1, 1, x), at(a, 1, 1, x), at(a, 1, -1, x)});
            for (const float b : {-1.0f, 1.0f})
                addOutward({at(a, b, -1, x), at(a, b, 1, x), at(a, b, 1, y), at(a, b, -1, y)});
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        addOutward({point(signs, 0), point(signs, 1), point(signs, 2)});
    }
    return mesh;
}

} // namespace

Outline Circle(float radius, int sides)
{
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step lays a flat side at the bottom: four sides give an upright square. The
        // points run anticlockwise and lie on the radius, so the flat sides are nearer the centre.
        const float angle = 2 * pi * (i + 0.5f) / sides;
        outline.push_back(radius * Vector2(std::sin(angle), -std::cos(angle)));
    }
    return outline;
}

Outline RoundedRectangle(Vector2 size, float radius, int cornerSteps)
{
    const Vector2 inner = size / 2.0f - radius;
    const std::array<Vector2, 4> centers{inner, {-inner.x, inner.y}, -inner, {inner.x, -inner.y}};
    if (radius <= 0)
        return {centers.begin(), centers.end()};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= cornerSteps; ++step) {
            // Corner n starts at n quarter turns, matching the anticlockwise order of `centers`,
            // so the arcs join up without crossing.
            const float angle = pi / 2 * (corner + static_cast<float>(step) / cornerSteps);
            outline.push_back(centers[corner] + radius * Vector2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

Outline Inset(const Outline& outline, float distance)
{
    // Dividing the summed normals by 1 + their dot product moves both edges by exactly `distance`;
    // a right angle moves by `distance` along each. At a sharp spike the divisor nears zero, so
    // this limit stops the point from shooting far away.
    constexpr float sharpestMitre = 0.25f;
    const float side = Sign(SignedArea(outline));
    const auto inward = [&](size_t i) {
        const Vector2 along = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        return side * Vector2(-along.y, along.x);
    };
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 before = inward((i + outline.size() - 1) % outline.size()), after = inward(i);
        inset.push_back(outline[i] + (before + after) * distance / std::max(1 + Dot(before, after), sharpestMitre));
    }
    return inset;
}

Ring RingAtY(const Outline& outline, float y)
{
    // Outline y becomes z, which turns the area vector of an anticlockwise outline towards -y,
    // where `RingAtZ` gives +z. `Loft` and `Lathe` both allow for this.
    Ring ring;
    for (const Vector2& point : outline)
        ring.emplace_back(point.x, y, point.y);
    return ring;
}

Ring RingAtZ(const Outline& outline, float z)
{
    Ring ring;
    for (const Vector2& point : outline)
        ring.emplace_back(point, z);
    return ring;
}

Mesh Box(Vector3 size, float bevel)
{
    // The limit leaves every face some width: a side of 1 with a bevel of 0.6 gets 0.49 and keeps
    // 0.02.
    if (bevel > 0)
        return BevelledBox(size / 2.0f, std::min({bevel, size.x * 0.49f, size.y * 0.49f, size.z * 0.49f})).Shade();
    static const Mesh cube = Panel({1, 1}).Move({0, 0, 0.5f}).RepeatAround(4) +
                             Panel({1, 1}).Move({0, 0, 0.5f}).Turn({90, 0, 0}).RepeatAround(2, Axis::right);
    Mesh box = cube;
    for (Vertex& vertex : box.vertices) {
        // The turned panels carry small rounding errors. Taking only the sign puts the corners
        // exactly at half the size, and rounding makes the normals exact axes.
        vertex.position = glm::sign(vertex.position) * size / 2.0f;
        vertex.normal = glm::round(vertex.normal);
    }
    return box;
}

Mesh Block(Vector3 corner, Vector3 oppositeCorner, float bevel)
{
    return Box(Abs(oppositeCorner - corner), bevel).Move((corner + oppositeCorner) / 2.0f);
}

Mesh Beam(Vector3 from, Vector3 to, float thickness)
{
    return Box({thickness, thickness, Distance(from, to)})
        .Transform(Compose((from + to) / 2.0f, LookRotation(to - from)));
}

Mesh Cylinder(float radius, float height, int sides, float bevel)
{
    return Prism(Circle(radius, sides), 0, height, bevel);
}

Mesh Cone(float bottomRadius, float topRadius, float height, int sides)
{
    return Loft({RingAtY(Circle(bottomRadius, sides), 0), RingAtY(Circle(topRadius, sides), height)});
}

Mesh Rod(Vector3 from, Vector3 to, float radius, int sides)
{
    return Tube({from, to}, radius, sides);
}

Mesh Sphere(float radius, int sides, int bands)
{
    Outline profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = pi * band / bands;
        // In floats the sine of pi is not quite 0, so the top is set to 0 to close the pole
        // exactly. The profile rises, as `Lathe` needs in order to face outwards.
        profile.emplace_back(band == bands ? 0 : radius * std::sin(angle), -radius * std::cos(angle));
    }
    return Lathe(profile, sides).Shade(180);
}

Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides)
{
    Outline profile = Circle(tubeRadius, tubeSides);
    for (Vector2& point : profile)
        point.x += radius;
    // `Lathe` does not join the end of a profile to its start, so the first point is repeated to
    // close the tube.
    profile.push_back(profile.front());
    return Lathe(profile, sides).Shade(180);
}

Mesh Tube(const std::vector<Vector3>& path, float radius, int sides)
{
    std::vector<Ring> rings;
    // `at` throws when the path has fewer than two points, before anything else reads it.
    Quaternion frame = LookRotation(path.at(1) - path[0]);
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector3 before = path[i] - path[i == 0 ? 0 : i - 1];
        const Vector3 after = path[std::min(i + 1, path.size() - 1)] - path[i];
        // Turns the previous frame just enough to face halfway between the two segments. Carrying
        // the frame along from point to point keeps the rings from twisting against each other.
        frame = FromToRotation(frame * Axis::forward, Normalized(before) + Normalized(after)) * frame;
        rings.push_back(RingAbout(Circle(radius, sides), path[i], frame));
    }
    return Loft(rings).Shade(80);
}

Mesh Lathe(const Outline& profile, int sides)
{
    std::vector<Ring> rings;
    for (const Vector2& point : profile)
        rings.push_back(RingAtY(Circle(point.x, sides), point.y));
    // The circles' area vectors point down, so after the flip a rising profile faces away from the
    // axis and a falling one faces towards it.
    return Skin(rings).Flip().Shade();
}

Mesh Loft(const std::vector<Ring>& rings, bool capped)
{
    Mesh mesh = Skin(rings);
    if (capped) {
        // The first ring's area vector points into the shape when the skin faces out, so its cap
        // is flipped to match.
        mesh += Polygon(rings.front()).Flip();
        mesh += Polygon(rings.back());
    }
    // Proportional to the signed volume. A unit square placed by `RingAtY` at 0 and then 1 gives
    // (-2 - 2) * 1 = -4, so skin and caps are flipped together. Callers may thus wind or order
    // their rings either way.
    float volume = 0;
    for (size_t i = 1; i < rings.size(); ++i)
        volume += Dot(AreaVector(rings[i - 1]) + AreaVector(rings[i]), Centroid(rings[i]) - Centroid(rings[i - 1]));
    if (volume < 0)
        mesh.Flip();
    return mesh.Shade();
}

Mesh Extrude(const Outline& outline, float depth, float bevel)
{
    return Sweep(outline, -depth / 2, depth / 2, bevel, RingAtZ);
}

Mesh ExtrudeSideView(const Outline& outline, float width, float bevel)
{
    return Extrude(outline, width, bevel).Turn({0, -90, 0});
}

Mesh Prism(const Outline& plan, float bottom, float top, float bevel)
{
    return Sweep(plan, bottom, top, bevel, RingAtY);
}

Mesh Polygon(const Ring& corners)
{
    const Vector3 area = AreaVector(corners);
    // A ring shrunk to a point, such as the tip of a cone, has no normal and needs no cap.
    if (LengthSquared(area) < 1e-20f)
        return {};
    const Vector3 normal = glm::normalize(area);
    Mesh mesh;
    for (const Vector3& corner : corners)
        mesh.vertices.push_back({.position = corner, .normal = normal});

    std::vector<std::uint32_t> remaining(corners.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    while (remaining.size() >= 3) {
        const size_t count = remaining.size();
        size_t ear = 0;
        // Stops at the last corner even if no ear was found, so each round removes one corner and
        // the loop ends. Five corners give three triangles.
        while (ear + 1 < count && !IsEar(corners, remaining, ear, normal))
            ++ear;
        mesh.indices.insert(mesh.indices.end(),
                            {remaining[(ear + count - 1) % count], remaining[ear], remaining[(ear + 1) % count]});
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return mesh;
}

Mesh Panel(Vector2 size, Rect uv)
{
    // Seen from the front, +x is on the left.
    const Vector2 half = size / 2.0f, min = uv.Min(), max = uv.Max();
    return Mesh().AddFace({{.position = {half.x, -half.y, 0}, .uv = min},
                           {.position = {half.x, half.y, 0}, .uv = {min.x, max.y}},
                           {.position = {-half.x, half.y, 0}, .uv = max},
                           {.position = {-half.x, -half.y, 0}, .uv = {max.x, min.y}}});
}

} // namespace Content
