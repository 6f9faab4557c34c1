/*
 * Describes paint as signed distances in space and blends the coats into a colour for a given
 * point. Areas are closures that hold copies of their operands, so they can be combined and stored
 * freely. Paintwork::At walks the coats in order and turns each distance into a soft cover.
 * Distances need to be accurate only near an edge, which is what the shortcuts rely on.
 */
#include "tools/content/people/tailoring/paintwork.h"

using namespace Platform;

namespace Content {
namespace {

/// No edge is blurred further than this, so beyond it distances need not be exact.
constexpr float reach = 0.06f;

Vector2 Folded(Vector3 point)
{
    return {std::abs(point.x), point.y};
}

float SegmentDistance(Vector2 point, Vector2 a, Vector2 b)
{
    // The points must differ, or this divides by zero. It measures to the segment and not the
    // endless line only as long as Lerp holds its fraction between 0 and 1.
    return Distance(point, Lerp(a, b, Dot(point - a, b - a) / LengthSquared(b - a)));
}

/// Skips the work for points far above or below `points`.
Area Near(const Outline& points, float margin, std::function<float(Vector2)> distance)
{
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &Vector2::y);
    return {[=, bottom = lowest.y - margin - reach, top = highest.y + margin + reach](Vector3 point) {
        return point.y < bottom || point.y > top ? reach : distance(Folded(point));
    }};
}

} // namespace

Area operator&(Area a, Area b)
{
    return {[=](Vector3 point) {
        const float first = a.distance(point);
        // Past `reach` no coat shows, so the second area is not evaluated; the cheaper one belongs
        // first.
        return first >= reach ? first : std::max(first, b.distance(point));
    }};
}

Area operator|(Area a, Area b)
{
    return {[=](Vector3 point) { return std::min(a.distance(point), b.distance(point)); }};
}

Area operator~(Area area)
{
    return {[=](Vector3 point) { return -area.distance(point); }};
}

Area Above(float y)
{
    return {[=](Vector3 point) { return y - point.y; }};
}

Area Below(float y)
{
    return ~Above(y);
}

Area Band(float bottom, float top)
{
    return {[=](Vector3 point) { return std::max(bottom - point.y, point.y - top); }};
}

Area Front(float z)
{
    return {[=](Vector3 point) { return z - point.z; }};
}

Area Back(float z)
{
    return ~Front(z);
}

Area Within(float x)
{
    return {[=](Vector3 point) { return std::abs(point.x) - x; }};
}

Area RightHalf()
{
    return {[](Vector3 point) { return -point.x; }};
}

Area Oval(Vector2 center, Vector2 radii)
{
    // Exact only along the shorter radius. For radii 0.022 and 0.009, a point 0.011 beyond the
    // long end counts as 0.0045, so blurs stretch that way.
    return {[=](Vector3 point) { return (Length((Folded(point) - center) / radii) - 1) * std::min(radii.x, radii.y); }};
}

Area Patch(Outline corners)
{
    return Near(corners, 0, [=](Vector2 point) {
        float nearest = infinity;
        bool inside = false;
        Vector2 a = corners.back();
        for (const Vector2& b : corners) {
            // An edge on the middle line is no border, as the mirrored half continues there.
            const bool joinsMirrorImage = a.x == 0 && b.x == 0;
            if (!joinsMirrorImage)
                nearest = std::min(nearest, SegmentDistance(point, a, b));
            // Each edge crossed to the right flips the result. The first test also rules out level
            // edges, whose division would fail.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
                inside = !inside;
            a = b;
        }
        return inside ? -nearest : nearest;
    });
}

Area Stroke(Outline points, float thickness)
{
    return Near(points, thickness, [=](Vector2 point) {
        float nearest = infinity;
        for (size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(point, points[i - 1], points[i]));
        return nearest - thickness / 2;
    });
}

Area FromSide(Area area)
{
    // Folding now acts on z, so an oval drawn forward also appears behind unless it is combined
    // with Front.
    return {[=](Vector3 point) { return area.distance({point.z, point.y, point.x}); }};
}

Area Stripes(float period)
{
    // Stripes centre on multiples of the period: at 0.035, y 1.75 is mid-stripe and 1.7675
    // mid-gap.
    return {[=](Vector3 point) { return std::abs(std::remainder(point.y, period)) - period / 4; }};
}

Area Blotches(float size, int seed)
{
    return {[=](Vector3 point) {
        const Vector3 p = point * (3 / size) + Vector3(1.7f, 4.1f, 2.9f) * float(seed);
        const Vector3 waves = glm::sin(p + 1.4f * glm::sin(Vector3(p.y, p.z, p.x) * 0.83f));
        // The added 0.6 keeps the spots smaller than the ground between them.
        return (waves.x + waves.y + waves.z + 0.6f) * size / 5;
    }};
}

Paintwork& Paintwork::Add(Area area, Color color)
{
    coats.push_back({std::move(area), color});
    return *this;
}

Paintwork& Paintwork::Shade(Area area, float factor, float blur)
{
    coats.push_back({std::move(area), std::nullopt, factor, blur});
    return *this;
}

Color Paintwork::At(Vector3 point, float texel) const
{
    Color color = base;
    for (const Coat& coat : coats) {
        const float edge = std::max(coat.blur, 1.3f * texel);
        // Cover is half on the edge, and full or gone half a blur to either side. A blur above
        // 0.12 would outrun `reach`.
        const float cover = glm::smoothstep(0.0f, 1.0f, 0.5f - coat.area.distance(point) / edge);
        if (cover > 0)
            color = Lerp(color, coat.color.value_or(Palette::Shade(color, coat.factor)), cover);
    }
    return color;
}

} // namespace Content
