#pragma once

#include "platform/base/event.h"
#include "platform/base/log.h"
#include "platform/data/asset.h"
#include "platform/data/bound_event.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"

namespace Platform {

/// One behaviour of an object. A subclass overrides the hooks it needs; one that is not overridden costs nothing.
class Component : public Tracked, public ComponentSearch<Component> {
public:
    static void Describe(TypeInfo<Component>& type);

    Component() = default;
    Component(const Component&) = delete;

    /// Not available in a constructor.
    Object& GetObject() const { return *object; }
    Vector3 Position() const { return object->Position(); }
    std::string LogName() const override;

    /// This component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Whether it is between its OnEnable and its OnDisable.
    bool IsActiveAndEnabled() const { return live; }
    /// Whether its OnCreate has begun.
    bool IsCreated() const { return created; }

    /// Runs the routine up to its first wait. It goes on while the component is disabled, and ends for good when the
    /// object is deactivated. On an inactive object nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `call` after `delay` seconds of game time, also on an inactive object.
    RoutineHandle CallAfter(float delay, std::function<void()> call);
    RoutineHandle CallRepeating(float delay, float period, std::function<void()> call);
    void CancelTimedCalls();

protected:
    /// Listens, with a method or a lambda, until this component is next disabled. For use in OnEnable.
    template <class... Args, class Self, class Result, class... Parameters>
    void ListenWhileEnabled(Event<Args...>& event, Result (Self::*method)(Parameters...))
    {
        ListenWhileEnabled(event, std::bind_front(method, static_cast<Self*>(this)));
    }

    template <class... Args, class Handler>
    void ListenWhileEnabled(Event<Args...>& event, Handler handler)
    {
        event.Add(&EnabledSpan(), std::move(handler));
    }

    /// Asks for OnTransformChanged.
    void WatchTransform();

private:
    friend class Lifecycle;
    friend class Object;
    friend class TickList;

    /// The fields of the whole scene, template or copy are filled in, and no other hook has run. Unlike those, this
    /// also reaches templates and inactive objects.
    virtual void OnLinked() {}
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, just before the first tick.
    virtual void OnStart() {}
    virtual void OnStep() { idleTicks |= StepTick; }
    virtual void OnFrame() { idleTicks |= FrameTick; }
    virtual void OnLateFrame() { idleTicks |= LateTick; }
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Notices for the platform's systems. They reach every component, created or not, and must not change the tree.

    /// The world pose has changed since it was last read; there is no further notice until it is read again. It comes
    /// in the middle of the change, so only take note here and read the pose later.
    virtual void OnTransformChanged() {}
    /// This object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, moved in the order or switched.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    enum Tick : uint8_t { StepTick = 1, FrameTick = 2, LateTick = 4 };

    /// Exists until the next OnDisable.
    Tracked& EnabledSpan();

    Object* object = nullptr;
    std::unique_ptr<Tracked> enabledSpan;
    uint8_t idleTicks = 0;   ///< the ticks found not to be overridden
    uint8_t listedTicks = 0; ///< the tick lists it is in
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool doomed = false;
    bool hasRoutines = false;
};

} // namespace Platform
