/*
 * Runs coroutines that belong to components, over many frames. Start puts a run into one shared
 * list and resumes it up to its first wait, which records the innermost waiting coroutine and what
 * it waits for. ResumeDue goes on with the runs that are due at a given moment, and Sweep frees
 * those that have ended.
 */
#include "platform/scene/routine.h"

#include "platform/base/guard.h"
#include "platform/base/immortal.h"
#include "platform/scene/clock.h"
#include "platform/scene/component.h"
#include "platform/scene/running_routine.h"

namespace Platform {
namespace {

std::vector<std::unique_ptr<RunningRoutine>>& AllRoutines()
{
    return Immortal<std::vector<std::unique_ptr<RunningRoutine>>>();
}

} // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Coroutine finished) const noexcept
{
    // A nested routine passes control straight back to the one awaiting it. The outermost has no
    // caller, so control returns to Resume.
    if (const Coroutine caller = finished.promise().caller)
        return caller;
    return std::noop_coroutine();
}

Routine::~Routine()
{
    if (coroutine)
        coroutine.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) const
{
    // Once the run has been stopped, a nested routine is not begun and the caller stays suspended.
    if (!caller.promise().run->IsRunning())
        return std::noop_coroutine();
    // Set before the nested body starts, because its own waits reach the run through its promise.
    coroutine.promise().run = caller.promise().run;
    coroutine.promise().caller = caller;
    return coroutine;
}

void Routine::await_resume() const
{
    // Brings a nested fault out in the awaiting routine, which can catch it there.
    if (coroutine.promise().fault)
        std::rethrow_exception(coroutine.promise().fault);
}

void Wait::await_suspend(Routine::Coroutine waiting) const
{
    waiting.promise().run->Suspend(waiting, *this);
}

Wait Seconds(float seconds)
{
    return Wait(Wait::Kind::GameTime, seconds);
}

Wait RealSeconds(float seconds)
{
    return Wait(Wait::Kind::RealTime, seconds);
}

Wait NextFrame()
{
    // Zero seconds still means a later frame, as IsDue asks for one. Real time lets it pass while
    // game time stands still.
    return RealSeconds(0);
}

Wait NextStep()
{
    return Wait(Wait::Kind::Step);
}

Wait EndOfFrame()
{
    return Wait(Wait::Kind::FrameEnd);
}

Wait Detail::UntilTrue(std::function<bool()> condition)
{
    return Wait(std::move(condition));
}

bool RoutineHandle::IsRunning() const
{
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (run)
        run->Stop();
}

Wait RoutineHandle::operator co_await() const
{
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle RunningRoutine::Start(Component& owner, Routine routine, Purpose purpose)
{
    // The reference stays good if the routine starts others and the list grows, as each run has
    // its own allocation.
    RunningRoutine& run =
        *AllRoutines().emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine), purpose));
    Guarded(owner, [&] { run.Resume(); });
    return RoutineHandle(run);
}

void RunningRoutine::StopAll(const Component& owner, Purpose purpose)
{
    for (const auto& run : AllRoutines()) {
        if (run->owner == &owner && run->purpose == purpose)
            run->Stop();
    }
}

void RunningRoutine::ResumeDue(Moment moment)
{
    // By index: a routine may start others, which have their first turn later.
    for (size_t i = 0, count = AllRoutines().size(); i < count; ++i) {
        RunningRoutine& run = *AllRoutines()[i];
        // Guarded one by one, so a fault ends its own run and the others still get their turn.
        try {
            if (run.IsRunning() && run.IsDue(moment))
                run.Resume();
        } catch (const std::exception& fault) {
            run.Stop();
            LogFault(run.owner.Get(), fault);
        }
    }
}

// Shrinks the list, so it must not be called during ResumeDue, which fixes its count at the start.
void RunningRoutine::Sweep()
{
    std::vector<std::unique_ptr<RunningRoutine>> finished; // freed after the list is whole again
    for (auto& run : AllRoutines()) {
        if (!run->IsRunning())
            finished.push_back(std::move(run));
    }
    std::erase(AllRoutines(), nullptr);
}

RunningRoutine::RunningRoutine(Component& owner, Routine body, Purpose purpose)
    : owner(owner), routine(std::move(body)), purpose(purpose), innermost(routine.coroutine)
{
    // The promise keeps this address, so a run must not move.
    innermost.promise().run = this;
}

void RunningRoutine::Suspend(Routine::Coroutine waiting, const Wait& wait)
{
    innermost = waiting;
    waitKind = wait.kind;
    condition = wait.condition;
    frameOfWait = gameClock.frameCount;
    // Waiting 2 real seconds from 10 gives 12 less the tolerance, so a clock that rounding leaves
    // just short still counts.
    deadline =
        (wait.kind == Wait::Kind::RealTime ? gameClock.realTime : gameClock.Now()) + wait.seconds - clockTolerance;
}

bool RunningRoutine::IsDue(Moment moment) const
{
    // Keeps a wait that begins during this moment from ending in the same frame.
    const bool inLaterFrame = moment == Moment::AfterFrameHooks && gameClock.frameCount > frameOfWait;
    switch (waitKind) {
    case Wait::Kind::GameTime:
        return inLaterFrame && gameClock.gameTime >= deadline;
    case Wait::Kind::RealTime:
        return inLaterFrame && gameClock.realTime >= deadline;
    case Wait::Kind::Condition:
        return inLaterFrame && condition();
    case Wait::Kind::Step:
        return moment == Moment::AfterStep;
    case Wait::Kind::FrameEnd:
        return moment == Moment::FrameEnd;
    }
    return false;
}

void RunningRoutine::Resume()
{
    innermost.resume();
    // Asks the outermost coroutine, since the innermost may finish while its callers go on. The
    // end is noted first because await_resume may throw the routine's fault.
    if (routine.coroutine.done()) {
        ended = true;
        routine.await_resume();
    }
}

} // namespace Platform
