/*
 * Finds a wall in front of a character and tells how hard it is to climb. FindObstacle casts
 * forward for a steep face, then casts down just behind that face to find its top. The top goes to
 * GetType, which sorts it by its height over the ground position and refuses it when there is no
 * room to stand. No state is kept between calls.
 */
#include "character/animation/obstacle_helper.h"

#include "core/toolkit/layers.h"

namespace Game {
namespace {

/// A face this close to level is a ramp or a floor, not a wall.
constexpr float SteepWall = 0.2f;
/// How far past the face the downward probe looks for the top.
constexpr float TopProbeInset = 0.25f;
constexpr float ForwardProbeHeight = 0.5f;

} // namespace

Obstacle ObstacleHelper::FindObstacle(Vector3 pos, Vector3 dir, float maxDistance, float maxHeight, LayerMask layerMask)
{
    const Vector3 up{0, 1, 0};
    const Ray forward{pos + ForwardProbeHeight * up, dir};
    std::optional<RaycastHit> wall;
    // All hits are needed because a ramp may lie before the wall. The dot product is 1 for level
    // ground and 0 for an upright wall, so a 45 degree slope, at about 0.71, is passed over.
    for (const RaycastHit& hit : Physics::RaycastAll(forward, maxDistance, {layerMask, Physics::Triggers::Ignore}))
        if (Dot(hit.normal, up) < SteepWall && (!wall || hit.distance < wall->distance))
            wall = hit;
    if (!wall)
        return {};

    // With a face hit at height 0.5 and maxHeight 3, the ray starts at 3.5 and ends at 0.5. A top
    // at 2 then gives a Height of 1.5.
    const Ray down{wall->point + TopProbeInset * dir + maxHeight * up, -up};
    const std::optional<RaycastHit> top = Physics::Raycast(down, maxHeight, {SolidLayers(), Physics::Triggers::Ignore});
    if (!top)
        return {};

    Obstacle obstacle;
    obstacle.Distance = wall->distance;
    obstacle.WallNormal = wall->normal;
    obstacle.WallPoint = top->point;
    obstacle.Height = top->distance;
    obstacle.Type = GetType(pos, top->point);
    return obstacle;
}

// The upper bounds are exclusive: a height of exactly 1 is medium, and exactly 3 is None.
ObstacleType ObstacleHelper::GetType(Vector3 ground, Vector3 wall)
{
    if (Physics::Raycast({wall, {0, 1, 0}}, HeightCharacter, {SolidLayers(), Physics::Triggers::Ignore}))
        return ObstacleType::None;
    const float height = wall.y - ground.y;
    if (height < HeightObstacleLow)
        return ObstacleType::ObstacleLow;
    if (height < HeightObstacleMid)
        return ObstacleType::ObstacleMedium;
    if (height < HeightObstacleHigh)
        return ObstacleType::ObstacleHigh;
    return ObstacleType::None;
}

} // namespace Game
