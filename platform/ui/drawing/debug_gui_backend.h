#pragma once

#include "platform/math/vector.h"

namespace Platform {
class DrawList;
}

/// Runs the enabled debug panels once a frame, whether or not anything is drawn.
namespace Platform::DebugGuiBackend {

/// Whether a panel's window lies at a point of the screen.
bool Covers(Vector2 point);
void AddTo(DrawList& list);

} // namespace Platform::DebugGuiBackend
