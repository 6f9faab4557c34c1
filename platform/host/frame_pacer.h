#pragma once

#include <algorithm>
#include <chrono>
#include <utility>

namespace Platform {

/// Keeps frames to 60 a second, which the effects that move by a fixed amount each frame are tuned for.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int framesPerSecond = 60;

    explicit FramePacer(Clock::time_point now = Clock::now()) : lastStart(now), due(now) {}

    /// When the next frame may begin.
    Clock::time_point Due() const { return due; }

    /// Begins a frame, and returns the seconds since the last one began.
    double BeginFrame(Clock::time_point now)
    {
        // Oversleeping is made up in the next frame, so the rate stays true; a stall is not, so nothing rushes after
        // it.
        due = std::max(due + period, now + period / 2);
        return std::chrono::duration<double>(now - std::exchange(lastStart, now)).count();
    }

private:
    static constexpr Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;

    Clock::time_point lastStart;
    Clock::time_point due;
};

} // namespace Platform
