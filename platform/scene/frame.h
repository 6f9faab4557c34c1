#pragma once

namespace Platform {

/// The places in a frame where the platform's systems run, in their order.
enum class Phase {
    Input,       ///< touches and keys are taken in, and replies of services delivered
    UiEvents,    ///< pointers reach widgets
    BeforeSteps, ///< once a frame, also when no step is due

    // Once for each physics step that is due:
    StepBegin, ///< followed by the components' OnStep
    Simulation,
    Contacts,
    StepAnimation, ///< followed by the routines that wait for a step

    AfterSteps, ///< once a frame; followed by the components' OnFrame, then routines and timed calls
    Navigation,
    Animation, ///< followed by the components' OnLateFrame
    Effects,   ///< particles, cloth, sound: whatever needs the frame's final poses
    Layout,
    Draw, ///< followed by the routines that wait for the frame's end, then destruction and scene changes
    FrameEnd,

    Reset, ///< in no frame: `Frame::Reset` has destroyed all objects, and systems forget whatever else they hold
};

/// A static one of these runs a system in every frame: `const PhaseHook simulate(Phase::Simulation, &Simulate);`
/// Within a phase, a lower `order` runs first.
struct PhaseHook {
    PhaseHook(Phase phase, void (*run)(), int order = 0);
};

/// The main loop, as the host, the script driver and tests turn it.
namespace Frame {

/// Runs one frame that covers `realSeconds`.
void Run(double realSeconds);

/// Each tells every created component on an active object.
void NotifyPause(bool paused);
void NotifyFocus(bool focused);
void NotifyQuit();

/// Destroys every object and asset and sets the clocks back: the state at launch.
void Reset();

} // namespace Frame

} // namespace Platform
