#include "platform/navmesh/navmesh_obstacle.h"

#include "platform/navmesh/nav_world.h"

namespace Platform {

REGISTER_CLASS(NavMeshObstacle, Component);

namespace {

constexpr float moveTolerance = 0.2f; ///< metres that a corner may stray from the hole
constexpr float carvePeriod = 0.2f;   ///< seconds at least between two moves of the hole

} // namespace

void NavMeshObstacle::Describe(TypeInfo<NavMeshObstacle>& type)
{
    type.Field("center", &NavMeshObstacle::center).Field("size", &NavMeshObstacle::size);
}

void NavMeshObstacle::OnEnable()
{
    Carve();
}

void NavMeshObstacle::OnFrame()
{
    const auto [low, high] = Corners();
    const bool hasMoved =
        Distance(low, carvedCorners[0]) > moveTolerance || Distance(high, carvedCorners[1]) > moveTolerance;
    if (hasMoved && Time::Now() >= carvedTime + carvePeriod)
        Carve();
}

void NavMeshObstacle::OnDisable()
{
    NavWorld::Instance().SetCarving(this, std::nullopt);
}

std::array<Vector3, 2> NavMeshObstacle::Corners() const
{
    return {GetObject().TransformPoint(center - size / 2.0f), GetObject().TransformPoint(center + size / 2.0f)};
}

void NavMeshObstacle::Carve()
{
    // The upright box round this one, which may be tilted or on its side.
    const Vector3 forward = GetObject().Forward();
    const float yaw = std::atan2(forward.x, forward.z);
    const Matrix4 unturned = Compose(Axis::zero, Euler(0, -Degrees(yaw), 0)) * GetObject().LocalToWorld();
    const Vector3 halfSize = Bounds{center, size}.Transformed(unturned).Extents();

    NavWorld::Instance().SetCarving(this, NavCarving{GetObject().TransformPoint(center), halfSize, yaw});
    carvedCorners = Corners();
    carvedTime = Time::Now();
}

} // namespace Platform
