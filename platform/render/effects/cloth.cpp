/*
 * Simulates cloth on top of a skinned mesh's pose and has the renderer show the result instead.
 * When the mesh changes, Weave turns it into points and threads, and Reset lays them on the pose.
 * In each frame FollowAnchors then carries the points along with the wearer, Step moves them in
 * short steps, and Show writes them into a draped copy of the mesh. A point's freedom comes from
 * the sway stored in its vertex: at 0 it is pinned to the pose, and the higher it is, the further
 * the point may stray.
 */
#include "platform/render/effects/cloth.h"

#include "platform/base/guard.h"
#include "platform/base/immortal.h"
#include "platform/scene/frame.h"

#include <set>

namespace Platform {
namespace {

constexpr Vector3 gravity{0, -9.81f, 0};
constexpr float longestStep = 1.0f / 60;
constexpr int mostSteps = 4;
constexpr int pulls = 3;
constexpr float weldDistance = 0.001f;
constexpr float fastestDrift = 14;    ///< the cloth feels no more headwind than this, so it stays calm in a dive
constexpr float teleportDistance = 8; ///< in one frame
constexpr float breeze = 2.5f;        ///< the speed that ripples are as strong as when standing still
/// How much of its wearer's rise and fall a hanging cloth feels: it meets that air edge-on, so a jump does not throw it
/// up over the head.
constexpr float updraft = 0.3f;

Vector3 AsFelt(Vector3 motion)
{
    return {motion.x, motion.y * updraft, motion.z};
}

std::vector<Cloth*>& EnabledCloths()
{
    return Immortal<std::vector<Cloth*>>();
}

const PhaseHook advanceCloths(Phase::Effects, [] { Cloth::AdvanceAll(); });

} // namespace

REGISTER_CLASS(Cloth, Component);

void ClothSphere::Describe(TypeInfo<ClothSphere>& type)
{
    type.Field("bone", &ClothSphere::bone).Field("center", &ClothSphere::center).Field("radius", &ClothSphere::radius);
}

void Cloth::Describe(TypeInfo<Cloth>& type)
{
    type.Field("slack", &Cloth::slack)
        .Field("airDrag", &Cloth::airDrag)
        .Field("flutter", &Cloth::flutter)
        .Field("spheres", &Cloth::spheres);
}

void Cloth::AdvanceAll()
{
    AdvanceAll(Time::Delta());
}

void Cloth::AdvanceAll(float seconds)
{
    for (Cloth* cloth : EnabledCloths())
        Guarded(cloth, [&] { cloth->Advance(seconds); });
}

void Cloth::OnEnable()
{
    renderer = GetComponent<SkinnedMeshRenderer>();
    // Makes the next Advance weave and reset, so the cloth does not go on from where it was when
    // disabled.
    wovenMesh = nullptr;
    EnabledCloths().push_back(this);
}

void Cloth::OnDisable()
{
    std::erase(EnabledCloths(), this);
    // Show gives the renderer a pointer to the draped mesh, which is withdrawn here.
    if (renderer)
        renderer->ShowInstead({});
}

void Cloth::Advance(float seconds)
{
    const Mesh* pose = renderer && renderer->IsEnabled() ? renderer->Pose() : nullptr;
    if (!pose) {
        // When a pose is there again, the cloth starts afresh from it.
        wovenMesh = nullptr;
        return;
    }
    if (wovenMesh != renderer->mesh) {
        wovenMesh = renderer->mesh;
        Weave(*wovenMesh);
        Reset(*pose);
    }
    // No edge has a free end, so the renderer's own mesh will do. This also stops a mesh without
    // vertices, in which FollowAnchors would find no reference point.
    if (threads.empty()) {
        renderer->ShowInstead({});
        return;
    }

    FollowAnchors(*pose, seconds);
    // A tenth of a step is forgiven, so a frame of 1/58 second still takes one step and not two.
    // With at most 4 steps of 2/60 second, a frame advances the cloth by 0.13 seconds or so, and
    // time beyond that is dropped.
    const int steps = std::min(CeilToInt(seconds / longestStep - 0.1f), mostSteps);
    // Step divides by its time, so it is not called when none has passed.
    for (int i = 0; i < std::max(steps, 1) && seconds > 0; ++i)
        Step(std::min(seconds / static_cast<float>(std::max(steps, 1)), 2 * longestStep));
    Show(*pose);
}

/// Vertices in the same place, such as those of the two faces of a cloak, become one point.
void Cloth::Weave(const Mesh& source)
{
    points.clear();
    threads.clear();
    pointOfVertex.clear();
    std::map<std::array<int, 3>, std::uint32_t> pointAt;
    for (std::uint32_t i = 0; i < source.vertices.size(); ++i) {
        // Positions are rounded to a grid: 0.5002 and 0.4999 both fall in cell 500.
        const Vector3 cell = source.vertices[i].position / weldDistance;
        const auto [entry, isNew] =
            pointAt.try_emplace({RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)}, points.size());
        // The first vertex met in a cell sets the freedom of the whole point.
        if (isNew)
            points.push_back({.vertex = i, .freedom = source.vertices[i].finish.sway / 255.0f});
        pointOfVertex.push_back(entry->second);
    }

    std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
    for (std::size_t i = 0; i < source.indices.size(); ++i) {
        // Goes round within a triangle: after index 5 comes 3.
        const std::size_t next = i % 3 == 2 ? i - 2 : i + 1;
        // The smaller number goes first, so an edge shared by two triangles is kept once.
        edges.insert(std::minmax(pointOfVertex[source.indices[i]], pointOfVertex[source.indices[next]]));
    }
    // Welding can make both ends of an edge the same point, and an edge between two pinned points
    // has nothing to pull.
    for (const auto& [a, b] : edges)
        if (a != b && points[a].freedom + points[b].freedom > 0)
            threads.push_back(
                {a, b,
                 Distance(source.vertices[points[a].vertex].position, source.vertices[points[b].vertex].position)});
    Tether(source);
}

/// Threads alone would need many pulls to stop a long cloth from stretching.
void Cloth::Tether(const Mesh& source)
{
    for (Point& point : points) {
        // Becomes the distance to the nearest pinned point in the unposed mesh. It stays infinite,
        // and so without effect, for pinned points and where nothing is pinned.
        point.tether = infinity;
        for (std::uint32_t pin = 0; pin < points.size() && point.freedom > 0; ++pin) {
            const float distance =
                Distance(source.vertices[point.vertex].position, source.vertices[points[pin].vertex].position);
            if (points[pin].freedom == 0 && distance < point.tether) {
                point.tether = distance;
                point.pin = pin;
            }
        }
    }
}

void Cloth::Reset(const Mesh& pose)
{
    for (Point& point : points) {
        point.position = point.anchor = pose.vertices[point.vertex].position;
        point.velocity = Axis::zero;
    }
    drift = Axis::zero;
    draped.vertices = pose.vertices;
    draped.indices = pose.indices;
    draped.sections = pose.sections;
    for (Vertex& vertex : draped.vertices)
        vertex.finish.sway = 0; // or the wind would move it again as it is drawn
}

/// The cloth is carried along with its wearer, and feels the motion as a headwind and a jolt. That keeps it sound at
/// any speed and frame rate.
void Cloth::FollowAnchors(const Mesh& pose, float seconds)
{
    // The least free point, a pinned one if there is any, stands for the wearer. Its anchor still
    // holds the place from the frame before.
    const Point& reference = *std::ranges::min_element(points, {}, &Point::freedom);
    const Vector3 shift = pose.vertices[reference.vertex].position - reference.anchor;
    // Put as a negation so that a shift that is not a number resets the cloth too.
    if (!(Length(shift) < teleportDistance)) {
        Reset(pose);
        return;
    }

    // At 60 frames a second the drift goes a quarter of the way to the new speed, which evens out
    // jerky motion.
    const Vector3 newDrift =
        Lerp(drift, seconds > 0 ? ClampLength(shift / seconds, fastestDrift) : drift, seconds * 15);
    // The exchange stores the new drift and returns the old one, so this is a share of the change
    // in speed. Taken off the velocities below, it makes the cloth lag behind a sudden start.
    const Vector3 jolt = AsFelt(newDrift - std::exchange(drift, newDrift)) * 0.4f;
    scale = std::abs(GetObject().Scale().y);
    for (Point& point : points) {
        point.anchor = pose.vertices[point.vertex].position;
        // The shift goes into the position alone, so velocities are relative to the wearer.
        point.position = point.freedom > 0 ? point.position + shift : point.anchor;
        point.velocity -= jolt;
    }
}

void Cloth::Step(float seconds)
{
    const Vector3 wind = AsFelt(drift);
    const float speed = Length(wind);
    // Wraps where both ripples repeat: 20 pi is 10 full turns of the first sine and, at 0.7 of its
    // pace, 7 of the second. Another limit could make the cloth jump.
    clock = Repeat(clock + seconds * (3 + speed), 20 * pi);
    const Vector3 across = GetObject().Right();
    // Square to the line along which the cloth hangs or streams, so ripples push it in and out.
    const Vector3 billow = Normalized(Cross(across, gravity - wind * airDrag));

    for (Point& point : points) {
        point.previous = point.position;
        if (point.freedom == 0)
            continue;
        // Falls as freedom rises, so the waves run from the pinned edge towards the loose one.
        const float phase = clock - point.freedom * 7 + Dot(point.anchor - points.front().anchor, across) * 5;
        const Vector3 ripple = (billow * std::sin(phase) + across * 0.4f * std::sin(phase * 0.7f)) * flutter *
                               point.freedom * (breeze + 2.5f * speed);
        point.velocity += (gravity + ripple) * seconds;
        // Seen from the wearer the air moves at minus the wind, and the point is drawn towards
        // that speed. The clamp keeps a strong drag from overshooting it.
        point.velocity -= (point.velocity + wind) * Clamp01(airDrag * seconds);
        point.position += point.velocity * seconds;
    }
    // Correcting one thread disturbs its neighbours, so the pass is repeated.
    for (int i = 0; i < pulls; ++i)
        PullThreads();
    KeepClear();
    // Taken from the distance really covered, so whatever the threads, limits and spheres held
    // back is lost from the speed as well.
    for (Point& point : points)
        point.velocity = ClampLength((point.position - point.previous) / seconds, fastestDrift / 2);
}

void Cloth::PullThreads()
{
    for (const Thread& thread : threads) {
        Point &a = points[thread.a], &b = points[thread.b];
        const Vector3 span = b.position - a.position;
        const Vector3 excess = span - Normalized(span) * thread.length * scale;
        // A pinned end stays put and the other takes the whole correction. Between two free ends,
        // a span of 1.2 on a thread of 1 moves each by 0.1; a span too short is pushed apart in
        // the same way.
        const float shareOfA = a.freedom == 0 ? 0 : b.freedom == 0 ? 1 : 0.5f;
        a.position += excess * shareOfA;
        b.position -= excess * (1 - shareOfA);
    }
}

void Cloth::KeepClear()
{
    for (Point& point : points) {
        const Vector3 pin = points[point.pin].position;
        // Allows 5 percent of stretch beyond the tether.
        point.position = pin + ClampLength(point.position - pin, point.tether * scale * 1.05f);
        // With freedom 0.5 and slack 0.4 a point may stray 0.2 from its anchor; with freedom 0 it
        // lands right on it.
        point.position = point.anchor + ClampLength(point.position - point.anchor, point.freedom * slack * scale);
    }
    // Comes after both limits, so a sphere may push a point beyond them rather than let it sink
    // into the body.
    for (const ClothSphere& sphere : spheres) {
        if (!sphere.bone)
            continue;
        const Vector3 center = sphere.bone->TransformPoint(sphere.center);
        const float radius = sphere.radius * scale;
        for (Point& point : points)
            if (point.freedom > 0 && DistanceSquared(point.position, center) < radius * radius)
                point.position = center + Normalized(point.position - center) * radius;
    }
}

void Cloth::Show(const Mesh& pose)
{
    for (std::size_t i = 0; i < draped.vertices.size(); ++i)
        draped.vertices[i].position = points[pointOfVertex[i]].position;
    draped.ComputeNormals();
    // Pinned vertices keep the pose's normals, so the shading does not change where the cloth
    // meets the rest of the mesh.
    for (std::size_t i = 0; i < draped.vertices.size(); ++i)
        if (points[pointOfVertex[i]].freedom == 0)
            draped.vertices[i].normal = pose.vertices[i].normal;
    draped.Commit();
    renderer->ShowInstead(&draped);
}

} // namespace Platform
