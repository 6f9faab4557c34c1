#pragma once

/// The game's clocks, in seconds. Game time follows the time scale; unscaled time does not.
namespace Platform::Time {

/// The length of a physics step.
constexpr float step = 0.02f;

/// Game time that this frame covers: 0 while paused, and `step` inside a physics step.
float Delta();
/// Real time that this frame covers. Not clamped, so it includes a suspension.
float UnscaledDelta();

/// Game time since launch; inside a physics step, that step's time.
float Now();
float SinceSceneLoad();
/// Real time since launch, as of this frame.
float Unscaled();
/// Game time of the latest physics step.
float StepTime();
/// How far this frame is between the latest step and the next, from 0 to 1.
float StepFraction();

int FrameCount();
int StepCount();
bool InStep();

/// 0 pauses the game. It survives scene loads.
float Scale();
void SetScale(float scale);

/// Stops game time whatever the scale, which stays the game's to set. For a service's screen that covers the game.
void SetHeld(bool held);

} // namespace Platform::Time
