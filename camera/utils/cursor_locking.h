#pragma once

#include "core/game.h"
#include "platform/input/devices.h"

namespace Game {

/// Captures the pointer for mouse look at one key and frees it at another, and tells the input layer which it is.
class CursorLocking : public Component {
public:
    static void Describe(TypeInfo<CursorLocking>& type);

    /// Whether the pointer is captured now.
    static inline bool IsLocked = false;

    Key LockKey = Key::None;   ///< captures and hides the pointer
    Key UnlockKey = Key::None; ///< frees and shows it, but keeps it inside the window

private:
    void OnFrame() override;
};

} // namespace Game
