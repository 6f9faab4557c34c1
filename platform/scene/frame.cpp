#include "platform/scene/frame.h"

#include "platform/base/guard.h"
#include "platform/base/immortal.h"
#include "platform/scene/clock.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/running_routine.h"
#include "platform/scene/stage.h"

#include <map>

namespace Platform {
namespace {

using Moment = RunningRoutine::Moment;

struct Systems {
    std::array<std::multimap<int, void (*)()>, static_cast<size_t>(Phase::Reset) + 1> byPhase;
};

void RunPhase(Phase phase)
{
    for (const auto& [order, run] : Immortal<Systems>().byPhase[static_cast<size_t>(phase)])
        Guarded({}, run);
}

void RunPhysicsStep()
{
    ++gameClock.stepCount;
    gameClock.inStep = true;
    RunPhase(Phase::StepBegin);
    Lifecycle::RunSteps();
    RunPhase(Phase::Simulation);
    RunPhase(Phase::Contacts);
    RunPhase(Phase::StepAnimation);
    RunningRoutine::ResumeDue(Moment::AfterStep);
    gameClock.inStep = false;
}

} // namespace

PhaseHook::PhaseHook(Phase phase, void (*run)(), int order)
{
    Immortal<Systems>().byPhase[static_cast<size_t>(phase)].emplace(order, run);
}

namespace Frame {

void Run(double realSeconds)
{
    gameClock.BeginFrame(realSeconds);
    Lifecycle::RunStarts();
    RunPhase(Phase::Input);
    RunPhase(Phase::UiEvents);

    RunPhase(Phase::BeforeSteps);
    while (gameClock.StepIsDue())
        RunPhysicsStep();
    RunPhase(Phase::AfterSteps);

    Lifecycle::RunFrames();
    RunningRoutine::ResumeDue(Moment::AfterFrameHooks);
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);
    Lifecycle::RunLateFrames();

    RunPhase(Phase::Effects);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Draw);

    RunningRoutine::ResumeDue(Moment::FrameEnd);
    Lifecycle::DestroyDoomed();
    RunPhase(Phase::FrameEnd);
}

void NotifyPause(bool paused)
{
    Lifecycle::NotifyPause(paused);
}

void NotifyFocus(bool focused)
{
    Lifecycle::NotifyFocus(focused);
}

void NotifyQuit()
{
    Lifecycle::NotifyQuit();
}

void Reset()
{
    Stage::Get().Reset();
    Lifecycle::Reset();
    Assets::UnloadAll();
    gameClock = {};
    RunPhase(Phase::Reset);
}

} // namespace Frame

} // namespace Platform
