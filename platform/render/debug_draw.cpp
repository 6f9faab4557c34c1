/*
 * Collects lines and filled faces in world space and builds one mesh from them for a given
 * viewpoint. The shapes all come down to strokes or four-cornered faces, each with the time at
 * which it runs out. While drawing is off nothing is taken in, and switching it off empties both
 * lists. A hook in the input phase drops what has run out, so a drawing made for zero seconds
 * lasts until that phase next runs.
 */
#include "platform/render/debug_draw.h"

#include "platform/base/immortal.h"
#include "platform/render/renderer.h"
#include "platform/scene/frame.h"

namespace Platform::DebugDraw {
namespace {

constexpr float halfThickness = 0.0015f; ///< as a share of the distance
constexpr int circleSegments = 24;

struct Stroke {
    Vector3 from;
    Vector3 to;
    Color color;
    float until = 0;
};

struct Face {
    std::array<Vector3, 4> corners;
    Color color;
    float until = 0;
};

bool visible = false;
std::vector<Stroke> strokes;
std::vector<Face> faces;

const PhaseHook dropOld(Phase::Input, [] {
    const auto old = [](const auto& drawing) { return drawing.until <= Time::Unscaled(); };
    std::erase_if(strokes, old);
    std::erase_if(faces, old);
});
const PhaseHook reset(Phase::Reset, [] { SetVisible(false); });

} // namespace

void SetVisible(bool on)
{
    visible = on;
    if (!on) {
        strokes.clear();
        faces.clear();
    }
}

bool IsVisible()
{
    return visible;
}

void Line(Vector3 from, Vector3 to, Color color, float seconds)
{
    if (visible)
        strokes.push_back({from, to, color, Time::Unscaled() + seconds});
}

void WireSphere(Vector3 center, float radius, Color color, float seconds)
{
    // Line would drop the strokes anyway; this saves working them out.
    if (!visible)
        return;
    // One circle about each axis. A segment turns the spoke by 360 / 24 = 15 degrees, so the last
    // one ends where the first began.
    for (const Vector3& axis : {Axis::right, Axis::up, Axis::forward}) {
        const Quaternion step = AngleAxis(360.0f / circleSegments, axis);
        Vector3 spoke = Perpendicular(axis) * radius;
        for (int i = 0; i < circleSegments; ++i, spoke = step * spoke)
            Line(center + spoke, center + step * spoke, color, seconds);
    }
}

void WireBox(Vector3 center, Vector3 size, Quaternion rotation, Color color, float seconds)
{
    // The three bits of i choose the side along x, y and z. Corner 5 is binary 101, which gives
    // (0.5, -0.5, 0.5) times the size.
    const auto corner = [&](int i) { return center + rotation * ((Vector3(i & 1, i >> 1 & 1, i >> 2) - 0.5f) * size); };
    // An edge joins two corners that differ in one bit. It is drawn only from the end where that
    // bit is 0, which makes 8 * 3 / 2 = 12 lines and none twice.
    for (int i = 0; i < 8; ++i)
        for (const int axis : {1, 2, 4})
            if (!(i & axis))
                Line(corner(i), corner(i | axis), color, seconds);
}

void SolidBox(Vector3 center, Vector3 size, Quaternion rotation, Color color, float seconds)
{
    if (!visible)
        return;
    const auto corner = [&](int i) { return center + rotation * ((Vector3(i & 1, i >> 1 & 1, i >> 2) - 0.5f) * size); };
    // Each side by its four corners in turn; which way round does not matter, as both faces are drawn.
    constexpr int sides[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& side : sides)
        faces.push_back(
            {{corner(side[0]), corner(side[1]), corner(side[2]), corner(side[3])}, color, Time::Unscaled() + seconds});
}

void SolidMesh(const Mesh& mesh, Vector3 center, Quaternion rotation, Vector3 scale, Color color, float seconds)
{
    if (!visible)
        return;
    // Takes a place in the index list, not a vertex number. Indices left over after the last full
    // triangle are not drawn.
    const auto corner = [&](std::size_t index) {
        return center + rotation * (mesh.vertices[mesh.indices[index]].position * scale);
    };
    // A triangle is a side whose last two corners meet.
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3)
        faces.push_back({{corner(first), corner(first + 1), corner(first + 2), corner(first + 2)},
                         color,
                         Time::Unscaled() + seconds});
}

const Mesh& MeshFor(const Viewpoint& viewpoint)
{
    // The same mesh is filled anew by each call, so a result holds only until the next one.
    Mesh& mesh = Immortal<Mesh>();
    mesh.Clear();
    for (const auto& [from, to, color, until] : strokes) {
        // At right angles to both the line and the view, which turns the flat of the strip towards
        // the viewer.
        const Vector3 side = Normalized(Cross(to - from, viewpoint.DirectionTo(from))) * halfThickness;
        const auto edge = [&, tint = ToRgba(color)](Vector3 point, float sign) {
            // The width grows with each end's own distance, so a line looks equally thin near and
            // far: 10 away, it reaches 0.015 to either side.
            return Vertex{.position = point + side * sign * Distance(point, viewpoint.position), .color = tint};
        };
        mesh.AddQuad(edge(from, -1), edge(from, 1), edge(to, 1), edge(to, -1));
    }
    for (const auto& [corners, color, until] : faces) {
        const auto at = [tint = ToRgba(color)](Vector3 point) { return Vertex{.position = point, .color = tint}; };
        mesh.AddQuad(at(corners[0]), at(corners[1]), at(corners[2]), at(corners[3]));
    }
    mesh.Commit();
    return mesh;
}

} // namespace Platform::DebugDraw
