/*
 * Carries out what components share: switching on and off, routines, timed calls and listeners
 * that last while enabled. Timed calls are themselves small routines, started through
 * RunningRoutine with a purpose of their own, so that stopping sequences leaves them running and
 * the reverse. Lifecycle does the actual enabling; SetEnabled only records the wish and asks for a
 * refresh.
 */
#include "platform/scene/component.h"

#include "platform/base/guard.h"
#include "platform/scene/clock.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/running_routine.h"

namespace Platform {
namespace {

using Purpose = RunningRoutine::Purpose;

Routine CallOnce(float delay, std::function<void()> call)
{
    co_await Seconds(delay);
    call();
}

Routine CallForever(Ref<Component> owner, float delay, float period, std::function<void()> call)
{
    // Each due time is counted from the last one, not from when the call ran, so small delays do
    // not add up. Missed calls are dropped: with a period of 0.5, a call due at 1 that runs at 2.3
    // is next due at 2.3, not 1.5.
    for (double due = gameClock.Now() + delay;; due = std::max(due + period, gameClock.Now())) {
        co_await Seconds(static_cast<float>(due - gameClock.Now()));
        Guarded(owner, call);
    }
}

/// The owner of a component's listeners for as long as it is enabled.
class Span final : public Tracked {
public:
    explicit Span(const Component& component) : component(component) {}

    std::string LogName() const override { return component.LogName(); }

private:
    const Component& component;
};

} // namespace

REGISTER_CLASS(Component, Tracked);

void Component::Describe(TypeInfo<Component>& type)
{
    type.Field("enabled", &Component::enabled)
        .Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Property("Object", &Component::GetObject)
        .Property("Position", &Component::Position)
        .Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::LogName() const
{
    return object ? fmt::format("{}:{}", object->Path(), Tracked::LogName()) : Tracked::LogName();
}

void Component::SetEnabled(bool on)
{
    enabled = on;
    // Before OnCreate the flag alone is enough, and a component already in the wanted state needs
    // no refresh.
    if (created && live != on)
        Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // Timed calls have no such check, as they also run on inactive objects.
    if (!object->IsActive()) {
        Log::Warning("{}: a routine cannot start on an inactive object", LogName());
        return {};
    }
    hasRoutines = true;
    return RunningRoutine::Start(*this, std::move(routine), Purpose::Sequence);
}

void Component::StopAllRoutines()
{
    // The flag spares components that never started a routine the search for them.
    if (hasRoutines)
        RunningRoutine::StopAll(*this, Purpose::Sequence);
}

RoutineHandle Component::CallAfter(float delay, std::function<void()> call)
{
    hasRoutines = true;
    return RunningRoutine::Start(*this, CallOnce(delay, std::move(call)), Purpose::TimedCall);
}

RoutineHandle Component::CallRepeating(float delay, float period, std::function<void()> call)
{
    hasRoutines = true;
    return RunningRoutine::Start(*this, CallForever(this, delay, period, std::move(call)), Purpose::TimedCall);
}

void Component::CancelTimedCalls()
{
    if (hasRoutines)
        RunningRoutine::StopAll(*this, Purpose::TimedCall);
}

void Component::WatchTransform()
{
    object->watched = true;
}

Tracked& Component::EnabledSpan()
{
    // Made on first use, so a component that listens to nothing has none.
    if (!enabledSpan)
        enabledSpan = std::make_unique<Span>(*this);
    return *enabledSpan;
}

} // namespace Platform
