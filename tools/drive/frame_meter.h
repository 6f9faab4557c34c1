#pragma once

#include "platform/data/value.h"

#include <functional>
#include <vector>

namespace Drive {

/// Measures the frames of a launch.
class FrameMeter {
public:
    /// Counts processor time, which other programs on the machine hardly disturb.
    void Simulate(const std::function<void()>& frame);
    /// Counts time by the wall clock, since other threads do much of the work.
    void Draw(const std::function<void()>& drawing);

    /// The means since the last call, as a table for a script.
    Platform::Value TakeStats();

private:
    std::vector<double> simulationMilliseconds;
    double drawMilliseconds = 0;
    double drawCalls = 0;
    double triangles = 0;
    int framesDrawn = 0;
};

} // namespace Drive
