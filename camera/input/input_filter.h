#pragma once

#include "core/game.h"

namespace Game {

/// An exponentially weighted mean of the newest samples of a 2-vector. With n slots the newest n − 1 count.
class InputFilter {
public:
    InputFilter() : InputFilter(10, 1) {}
    InputFilter(int samplesNum, float coef);

    void AddSample(Vector2 sample);
    Vector2 GetValue() const { return value; }
    const std::vector<Vector2>& GetSamples() const { return samples; }
    /// Fills every slot; the mean stays as it was until the next sample.
    void Reset(Vector2 sample);

    Vector2 value{0};

private:
    std::vector<Vector2> samples;
    float weightCoef = 1;
    int numSamples = 10;
};

/// The same on 3-vectors, for positions and velocities.
class PositionFilter {
public:
    PositionFilter() : PositionFilter(10, 1) {}
    PositionFilter(int samplesNum, float coef);

    void AddSample(Vector3 sample);
    Vector3 GetValue() const { return value; }
    const std::vector<Vector3>& GetSamples() const { return samples; }
    /// Fills every slot and reports the sample at once.
    void Reset(Vector3 sample);

    Vector3 value{0};

private:
    std::vector<Vector3> samples;
    float weightCoef = 1;
    int numSamples = 10;
};

} // namespace Game
