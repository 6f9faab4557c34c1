#pragma once

#include "platform/scene/routine.h"

namespace Platform {

class Component;

/// A started routine, with what it waits for. Also the scheduler of them all.
class RunningRoutine : public Tracked {
public:
    /// A timed call goes on when its owner's object is deactivated; a sequence does not.
    enum class Purpose { Sequence, TimedCall };
    enum class Moment { AfterStep, AfterFrameHooks, FrameEnd };

    static RoutineHandle Start(Component& owner, Routine routine, Purpose purpose);
    static void StopAll(const Component& owner, Purpose purpose);
    static void ResumeDue(Moment moment);
    /// Frees the routines that have ended. Not while any is running.
    static void Sweep();

    RunningRoutine(Component& owner, Routine routine, Purpose purpose);

    bool IsRunning() const { return !ended && owner; }
    void Stop() { ended = true; }
    void Suspend(Routine::Coroutine waiting, const Wait& wait);

private:
    bool IsDue(Moment moment) const;
    void Resume();

    Ref<Component> owner;
    Routine routine;
    Purpose purpose;
    bool ended = false;

    Routine::Coroutine innermost; ///< where it goes on, perhaps in a routine that it awaits
    Wait::Kind waitKind = Wait::Kind::Condition;
    double deadline = 0;
    int frameOfWait = 0;
    std::function<bool()> condition;
};

} // namespace Platform
