#pragma once

#include "core/game.h"

namespace Game {

/// Tells whether a physics step falls into the same frame as the last one that asked.
class OneFrameFixedUpdate {
public:
    bool IsSameFrame()
    {
        if (std::exchange(_prevFrame, Time::FrameCount()) == Time::FrameCount())
            return true;
        _fixedCounts = 1;
        return false;
    }

    /// Also counts the call.
    bool IsSameFrameCountFrame()
    {
        const bool same = IsSameFrame();
        _fixedCounts += same ? 1 : 0;
        return same;
    }

    int FixedCounts() const { return _fixedCounts; }

private:
    int _prevFrame = 0;
    int _fixedCounts = 1;
};

} // namespace Game
