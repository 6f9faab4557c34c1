#pragma once

namespace Platform {

/// The state behind `Time`, which only the frame loop advances. Seconds, in double precision so that hours of play
/// lose nothing.
struct Clock {
    static constexpr double step = 0.02;

    void BeginFrame(double realSeconds);
    bool StepIsDue() const;
    double StepTime() const { return stepCount * step; }
    double Now() const { return inStep ? StepTime() : gameTime; }

    double gameTime = 0;
    double realTime = 0;
    double sceneLoadTime = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int frameCount = 0;
    int stepCount = 0;
    bool inStep = false;
    bool held = false;
};

extern Clock gameClock;

/// Sums of frame times that differ by less than this are the same moment.
constexpr double clockTolerance = 1e-6;

} // namespace Platform
