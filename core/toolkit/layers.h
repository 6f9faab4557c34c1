#pragma once

#include "core/game.h"
#include "platform/physics/queries.h"

namespace Game {

/// The layers of what a body can stand on, bump into or reach over: all that a query sees by default, without the
/// shapes that only the camera keeps out of.
inline LayerMask SolidLayers()
{
    return Physics::DefaultLayers() & ~LayerMask::Of({"CameraOnly"});
}

} // namespace Game
