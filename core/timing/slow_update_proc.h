#pragma once

#include "core/game.h"

namespace Game {

/// A callback with a period, advanced by its owner's tick. The first tick fires it, and no tick fires it twice.
///
///     SlowUpdateProc sensorCheck{[this] { CheckSensors(); }, 0.5f};
class SlowUpdateProc {
public:
    SlowUpdateProc(std::function<void()> slowUpdate, float updateTime)
        : slowUpdate(std::move(slowUpdate)), updateTime(updateTime)
    {
    }

    void ProceedOnFixedUpdate()
    {
        if (updateCurrentTime <= roundingSlack) {
            slowUpdate();
            updateCurrentTime += updateTime;
        }
        updateCurrentTime -= Time::Delta();
    }

    /// Inside the callback: about the seconds since it last ran.
    float DeltaTime() const { return updateTime - updateCurrentTime; }

    float UpdateTime() const { return updateTime; }
    /// The wait that has already begun is not shortened.
    void SetUpdateTime(float seconds) { updateTime = seconds; }

    /// Makes the next tick fire it, as if it were new.
    void Restart() { updateCurrentTime = 0; }

private:
    /// Fifty steps of 0.02 s do not quite add up to a second in floats.
    static constexpr float roundingSlack = 1e-4f;

    std::function<void()> slowUpdate;
    float updateTime;
    float updateCurrentTime = 0;
};

} // namespace Game
