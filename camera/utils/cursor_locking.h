#pragma once

#include "core/game.h"

namespace Game {

/// Tells the input layer whether the pointer is captured for mouse look.
class CursorLocking : public Component {
public:
    static void Describe(TypeInfo<CursorLocking>& type);

    /// Whether the pointer is captured now.
    static inline bool IsLocked = false;

private:
    void OnFrame() override;
};

} // namespace Game
