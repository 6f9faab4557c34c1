/*
 * Advances the one game clock in BeginFrame and answers the Time functions from it. StepIsDue
 * tells whether game time is a whole step ahead of the steps taken, and nothing is due while the
 * clock is held or the scale is 0.
 */
#include "platform/scene/time.h"

#include "platform/base/log.h"
#include "platform/scene/clock.h"

#include <algorithm>

namespace Platform {
namespace {

/// A longer frame slows the game down rather than piling up physics steps.
constexpr double longestFrame = 0.2;
constexpr float highestScale = 100;

} // namespace

constinit Clock gameClock;

void Clock::BeginFrame(double realSeconds)
{
    // The cap comes before the scale: a real frame of 0.5 s at scale 2 gives 0.2 * 2 = 0.4 s of
    // game time, while realTime grows by the full 0.5.
    const double gameSeconds = held ? 0 : std::min(realSeconds, longestFrame) * scale;
    realTime += realSeconds;
    gameTime += gameSeconds;
    realDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(gameSeconds);
    ++frameCount;
}

bool Clock::StepIsDue() const
{
    // The tolerance lets a step through when rounding leaves game time just short of it.
    return scale > 0 && !held && StepTime() + step <= gameTime + clockTolerance;
}

namespace Time {

float Delta()
{
    return gameClock.inStep ? step : gameClock.delta;
}

float UnscaledDelta()
{
    return gameClock.realDelta;
}

float Now()
{
    return static_cast<float>(gameClock.Now());
}

float SinceSceneLoad()
{
    return static_cast<float>(std::max(gameClock.Now() - gameClock.sceneLoadTime, 0.0));
}

float Unscaled()
{
    return static_cast<float>(gameClock.realTime);
}

float StepTime()
{
    return static_cast<float>(gameClock.StepTime());
}

float StepFraction()
{
    // With steps of 0.02, the latest at 0.10 and game time at 0.115, this is 0.75. A step let
    // through by the tolerance can be slightly ahead of game time, which the clamp turns into 0.
    return static_cast<float>(std::clamp((gameClock.gameTime - gameClock.StepTime()) / Clock::step, 0.0, 1.0));
}

int FrameCount()
{
    return gameClock.frameCount;
}

int StepCount()
{
    return gameClock.stepCount;
}

bool InStep()
{
    return gameClock.inStep;
}

float Scale()
{
    return gameClock.scale;
}

void SetScale(float scale)
{
    // NaN fails both comparisons, so it is refused too, and the old scale stays.
    if (scale >= 0 && scale <= highestScale)
        gameClock.scale = scale;
    else
        Log::Error("the time scale cannot be {}", scale);
}

void SetHeld(bool held)
{
    gameClock.held = held;
}

} // namespace Time

} // namespace Platform
