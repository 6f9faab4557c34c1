/*
 * Builds flat ribbons that turn towards the viewer, along points that each subclass supplies
 * through WorldPoints. Bounds and shape both ask for the points afresh, so a moved object or an
 * edited line needs no notice. The ribbon mesh belongs to the renderer and is rebuilt for each
 * viewpoint, so a returned shape holds until the next one is asked for.
 */
#include "platform/render/effects/line_renderer.h"

#include "platform/render/pipeline/stock_asset.h"

namespace Platform {
namespace {

/// Keeps a ribbon from shooting out at a sharp corner.
constexpr float longestMitre = 2;

/// From a point of the line to the ribbon's edge, for a ribbon two units wide.
Vector3 SideAt(std::span<const Vector3> points, std::size_t i, const Viewpoint& viewpoint)
{
    const Vector3 sight = viewpoint.DirectionTo(points[i]);
    const Vector3 before = i > 0 ? Normalized(Cross(points[i] - points[i - 1], sight)) : Axis::zero;
    const Vector3 after = i + 1 < points.size() ? Normalized(Cross(points[i + 1] - points[i], sight)) : Axis::zero;
    const Vector3 side = Normalized(before + after);
    // Dividing by the cosine of half the turn keeps the width through a corner: a right angle seen
    // face on gives 1 / 0.707, about 1.41. Beyond 120 degrees the floor of 0.5 takes over. At
    // either end of the line one neighbour is zero, and the maximum picks the other.
    return side / std::max({Dot(side, before), Dot(side, after), 1 / longestMitre});
}

} // namespace

REGISTER_CLASS(RibbonRenderer, Renderer);
REGISTER_CLASS(LineRenderer, RibbonRenderer);
REGISTER_CLASS(TrailRenderer, RibbonRenderer);

void RibbonRenderer::Describe(TypeInfo<RibbonRenderer>& type)
{
    type.Field("width", &RibbonRenderer::width)
        .Field("endWidth", &RibbonRenderer::endWidth)
        .Field("color", &RibbonRenderer::color)
        .Field("endColor", &RibbonRenderer::endColor);
}

Bounds RibbonRenderer::WorldBounds()
{
    const std::vector<Vector3> points = WorldPoints();
    if (points.size() < 2)
        return {Position()};
    Bounds bounds{points.front()};
    for (const Vector3& point : points)
        bounds.Encapsulate(point);
    // A corner reaches up to half the width times longestMitre to either side, so the size grows
    // by twice that: a width of 0.1 adds 0.2.
    bounds.size += std::max(width, endWidth.value_or(0)) * longestMitre;
    return bounds;
}

Shape RibbonRenderer::ShapeFor(const Viewpoint& viewpoint)
{
    const std::vector<Vector3> points = WorldPoints();
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        distances.push_back(distances.back() + Distance(points[i - 1], points[i]));
    // Put this way round, the test also stops a NaN length, besides a lone point or points that
    // coincide. The division by the length below relies on it.
    if (!(distances.back() > 0))
        return {};

    ribbon.Clear();
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const float along = distances[i] / distances.back();
        const Vector3 side = SideAt(points, i, viewpoint) * Lerp(width, endWidth.value_or(width), along) / 2.0f;
        const Rgba tint = ToRgba(Lerp(color, endColor.value_or(color), along));
        ribbon.vertices.push_back({points[i] - side, -viewpoint.forward, {along, 1}, tint});
        ribbon.vertices.push_back({points[i] + side, -viewpoint.forward, {along, 0}, tint});
        // Point i owns vertices 2i and 2i + 1, so the second point adds the triangles 1, 0, 2 and
        // 1, 2, 3.
        if (const std::uint32_t here = 2 * i; i > 0)
            ribbon.indices.insert(ribbon.indices.end(), {here - 1, here - 2, here, here - 1, here, here + 1});
    }
    ribbon.Commit();
    return {&ribbon};
}

Material& RibbonRenderer::DefaultMaterial() const
{
    static StockAsset<Material> material("materials/sprite");
    return *material;
}

void LineRenderer::Describe(TypeInfo<LineRenderer>& type)
{
    type.Field("points", &LineRenderer::points).Field("worldSpace", &LineRenderer::worldSpace);
}

std::vector<Vector3> LineRenderer::WorldPoints() const
{
    std::vector<Vector3> result = points;
    if (!worldSpace)
        for (Vector3& point : result)
            point = GetObject().TransformPoint(point);
    return result;
}

void TrailRenderer::Describe(TypeInfo<TrailRenderer>& type)
{
    type.Field("time", &TrailRenderer::time)
        .Field("spacing", &TrailRenderer::spacing)
        .Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnLateFrame()
{
    for (Mark& mark : marks)
        mark.age += Time::Delta();
    // The oldest mark is at the back, so the loop can stop at the first one that is young enough.
    while (!marks.empty() && marks.back().age > time)
        marks.pop_back();
    if (marks.empty() || Distance(marks.front().position, Position()) >= spacing)
        marks.push_front({Position()});
}

void TrailRenderer::OnDisable()
{
    Renderer::OnDisable();
    Clear();
}

std::vector<Vector3> TrailRenderer::WorldPoints() const
{
    // Starting at the object keeps the ribbon attached to it between marks. An object at rest ends
    // up with this single point, and so with no ribbon.
    std::vector<Vector3> points{Position()};
    for (const Mark& mark : marks)
        if (!Approximately(mark.position, points.back()))
            points.push_back(mark.position);
    return points;
}

} // namespace Platform
