#pragma once

#include "platform/render/renderer.h"

namespace Platform {

/// A renderer on one of a view's layers, measured once for all the passes of that view.
struct Subject {
    Renderer* renderer;
    Bounds bounds;
    float distance; ///< from the eye to the nearest point of the bounds
    float presence;
};

} // namespace Platform
