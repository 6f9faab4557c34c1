#pragma once

#include "platform/math/vector.h"

/// The surface the game is shown on, in the pixels that touches are reported in. The origin is bottom left.
namespace Platform::Screen {

inline constexpr Vector2Int defaultSize{1280, 720};

int Width();
int Height();
Vector2 Size();

/// The host calls this as its window changes. Neither side becomes less than one pixel.
void Resize(Vector2Int size);

/// Whether the device may dim and then switch the screen off while the game runs, as the system's own settings say.
/// Until the game says otherwise it may; the host applies a change from the next frame.
void SetSleepAllowed(bool allowed);
bool SleepAllowed();

} // namespace Platform::Screen
