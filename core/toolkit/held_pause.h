#pragma once

#include "core/toolkit/gameplay_utils.h"

namespace Game {

/// A pause that a window holds while it waits for the player. It resumes only what it paused, unless told to resume
/// whatever was paused, and it takes the pause back in every frame in which something else has resumed the game.
class HeldPause {
public:
    /// With true, pauses unless the game is paused already, and holds the pause in either case. With false, resumes
    /// the game if the pause is held.
    void Hold(bool pause)
    {
        if (pause) {
            if (!GameplayUtils::OnPause())
                GameplayUtils::PauseGame();
            held = true;
            return;
        }
        if (std::exchange(held, false))
            GameplayUtils::ResumeGame();
    }

    /// For every frame.
    void Keep() const
    {
        if (held && !GameplayUtils::OnPause())
            GameplayUtils::PauseGame();
    }

    bool IsHeld() const { return held; }

private:
    bool held = false;
};

} // namespace Game
