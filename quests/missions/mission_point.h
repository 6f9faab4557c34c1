#pragma once

#include "core/game.h"

namespace Game {

/// A place with a facing, in the world.
struct MissionPoint {
    static void Describe(TypeInfo<MissionPoint>& type);

    Vector3 position;
    Quaternion rotation;
};

} // namespace Game
