#pragma once

#include "core/game.h"

namespace Game {

enum class ObstacleType { None, ObstacleLow, ObstacleMedium, ObstacleHigh };

/// A wall found in front of a character: all zero when there is none.
struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    Vector3 WallPoint;  ///< the top, where the downward probe met it
    Vector3 WallNormal; ///< of the wall's face
    float Height = 0;   ///< below the downward probe's origin
    float Distance = 0; ///< from the forward probe's origin to the face
};

/// Tells whether a wall stands in front, where its top is, and whether it is low enough to climb over.
class ObstacleHelper {
public:
    static constexpr float HeightObstacleLow = 1;
    static constexpr float HeightObstacleMid = 1.5f;
    static constexpr float HeightObstacleHigh = 3;
    static constexpr float HeightCharacter = 2; ///< the room needed on top

    static Obstacle FindObstacle(Vector3 pos, Vector3 dir, float maxDistance, float maxHeight, LayerMask layerMask);
    static ObstacleType GetType(Vector3 ground, Vector3 wall);
};

} // namespace Game
