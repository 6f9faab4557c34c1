#pragma once

#include "core/game.h"

namespace Game {

/// Pausing and resuming play, and screenshots.
class GameplayUtils {
public:
    static bool OnPause() { return Time::Scale() == 0; }

    /// Stops time and mutes the world's sound. Pauses do not nest: one resume ends them all.
    static void PauseGame();
    static void ResumeGame();

    /// Saves the screen, `superSize` times as large, in the user's folder.
    static void PerformScreenshot(int superSize = 0);

private:
    static inline float currentTimeScale = 1; ///< as it was before the pause
};

} // namespace Game
