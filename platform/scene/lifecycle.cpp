#include "platform/scene/lifecycle.h"

#include "platform/base/guard.h"
#include "platform/base/immortal.h"
#include "platform/scene/clock.h"
#include "platform/scene/running_routine.h"

namespace Platform {

/// The started, enabled components that get one kind of tick. A component leaves when it turns out not to override it.
class TickList {
public:
    static TickList ForSteps() { return {Component::StepTick, &Component::OnStep}; }
    static TickList ForFrames() { return {Component::FrameTick, &Component::OnFrame}; }
    static TickList ForLateFrames() { return {Component::LateTick, &Component::OnLateFrame}; }

    void Add(Component& component)
    {
        if ((component.listedTicks | component.idleTicks) & tick)
            return;
        component.listedTicks |= tick;
        members.emplace_back(component);
    }

    void Run()
    {
        for (size_t i = 0, count = members.size(); i < count; ++i) {
            const Ref<Component> member = members[i];
            if (member && member->live)
                Guarded(member, [&] { (*member.*hook)(); });
        }
        std::erase_if(members, [this](const Ref<Component>& member) { return !member || Leaves(*member); });
    }

private:
    TickList(Component::Tick tick, void (Component::*hook)()) : tick(tick), hook(hook) {}

    bool Leaves(Component& component) const
    {
        if (component.live && !(component.idleTicks & tick))
            return false;
        component.listedTicks &= ~tick;
        return true;
    }

    Component::Tick tick;
    void (Component::*hook)();
    std::vector<Ref<Component>> members;
};

namespace {

struct Agenda {
    struct DelayedDoom {
        Ref<Tracked> victim;
        double time;
    };

    std::vector<Ref<Component>> unstarted;
    TickList steps = TickList::ForSteps();
    TickList frames = TickList::ForFrames();
    TickList lateFrames = TickList::ForLateFrames();
    std::vector<Ref<Tracked>> doomed;
    std::vector<DelayedDoom> delayedDooms;
};

Agenda& TheAgenda()
{
    return Immortal<Agenda>();
}

void CollectComponents(const Object& object, std::vector<Component*>& all)
{
    for (const auto& component : object.OwnedComponents())
        all.push_back(component.get());
    for (const auto& child : object.OwnedChildren())
        CollectComponents(*child, all);
}

std::vector<Component*> ComponentsBelow(const Object& root)
{
    std::vector<Component*> all;
    CollectComponents(root, all);
    return all;
}

} // namespace

template <class... Args>
void Lifecycle::Call(Component& component, void (Component::*hook)(Args...), Args... args)
{
    try {
        (component.*hook)(args...);
    } catch (const std::exception& fault) {
        LogFault(&component, fault);
    }
}

template <class... Args>
void Lifecycle::CallAll(void (Component::*hook)(Args...), Args... args)
{
    for (const Ref<Component>& component : FindAllInScenes<Component>()) {
        if (component && component->created)
            Call(*component, hook, args...);
    }
}

void Lifecycle::Introduce(Object& root)
{
    Introduce(std::array{&root});
}

void Lifecycle::Introduce(std::span<Object* const> roots)
{
    std::vector<Component*> linked;
    for (const Object* root : roots)
        CollectComponents(*root, linked);
    for (Component* component : linked)
        Call(*component, &Component::OnLinked);

    std::vector<Component*> awake;
    for (Object* root : roots)
        SpreadActive(*root, awake);
    for (Component* component : awake)
        Refresh(*component);
}

void Lifecycle::RefreshActive(Object& root)
{
    // Every flag changes before any hook runs, so that a hook sees the whole subtree in its new state.
    std::vector<Component*> touched;
    SpreadActive(root, touched);
    for (Component* component : touched)
        Refresh(*component);
}

void Lifecycle::SpreadActive(Object& object, std::vector<Component*>& touched)
{
    const bool active = object.activeSelf && (!object.parent || object.parent->active);
    if (active == object.active)
        return;
    object.active = active;
    for (const auto& component : object.components) {
        touched.push_back(component.get());
        if (!active)
            component->StopAllRoutines();
    }
    for (const auto& child : object.children)
        SpreadActive(*child, touched);
}

void Lifecycle::Refresh(Component& component)
{
    const Object& object = component.GetObject();
    if (object.active && !component.created) {
        component.created = true;
        Call(component, &Component::OnCreate);
    }

    const bool wanted = object.active && component.enabled;
    if (wanted && !component.live && !component.doomed && !object.IsDoomed())
        Enable(component);
    else if (!wanted)
        Disable(component);
}

void Lifecycle::Enable(Component& component)
{
    component.live = true;
    if (component.started)
        JoinTicks(component);
    else
        TheAgenda().unstarted.emplace_back(component);
    Call(component, &Component::OnEnable);
}

void Lifecycle::Disable(Component& component)
{
    if (!component.live)
        return;
    component.live = false;
    component.enabledSpan.reset();
    Call(component, &Component::OnDisable);
}

void Lifecycle::RunStarts()
{
    // By index: a start may make more components, which start in the same pass.
    std::vector<Ref<Component>>& unstarted = TheAgenda().unstarted;
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (!component || !component->live || component->started || component->doomed || component->object->IsDoomed())
            continue;
        component->started = true;
        JoinTicks(*component);
        Call(*component, &Component::OnStart);
    }
    unstarted.clear();
}

void Lifecycle::JoinTicks(Component& component)
{
    TheAgenda().steps.Add(component);
    TheAgenda().frames.Add(component);
    TheAgenda().lateFrames.Add(component);
}

void Lifecycle::RunSteps()
{
    RunStarts();
    TheAgenda().steps.Run();
}

void Lifecycle::RunFrames()
{
    RunStarts();
    TheAgenda().frames.Run();
}

void Lifecycle::RunLateFrames()
{
    RunStarts();
    TheAgenda().lateFrames.Run();
}

void Lifecycle::NotifyPause(bool paused)
{
    CallAll(&Component::OnApplicationPause, paused);
}

void Lifecycle::NotifyFocus(bool focused)
{
    CallAll(&Component::OnApplicationFocus, focused);
}

void Lifecycle::NotifyQuit()
{
    CallAll(&Component::OnApplicationQuit);
}

void Lifecycle::Doom(Object& object, float delay)
{
    if (object.IsTemplate())
        Fail("{} is a template and cannot be destroyed", object.Path());
    if (delay > 0)
        TheAgenda().delayedDooms.push_back({object, gameClock.Now() + delay});
    else if (!std::exchange(object.doomed, true))
        TheAgenda().doomed.emplace_back(object);
}

void Lifecycle::Doom(Component& component, float delay)
{
    if (delay > 0)
        TheAgenda().delayedDooms.push_back({component, gameClock.Now() + delay});
    else if (!std::exchange(component.doomed, true))
        TheAgenda().doomed.emplace_back(component);
}

void Lifecycle::MarkDueDooms()
{
    std::erase_if(TheAgenda().delayedDooms, [](const Agenda::DelayedDoom& doom) {
        if (doom.victim && doom.time > gameClock.gameTime + clockTolerance)
            return false;
        Destroy(doom.victim.As<Object>());
        Destroy(doom.victim.As<Component>());
        return true;
    });
}

void Lifecycle::DestroyDoomed()
{
    MarkDueDooms();
    std::vector<Ref<Tracked>>& doomed = TheAgenda().doomed;
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (Tracked* victim = doomed[i].Get())
            DestroyNow(*victim);
    }
    doomed.clear();
    RunningRoutine::Sweep();
}

void Lifecycle::DestroyNow(Tracked& victim)
{
    if (Object* object = dynamic_cast<Object*>(&victim)) {
        Retire(std::array{object});
        Object& parent = *object->parent;
        object->Release();
        parent.NotifyChildrenChanged();
        return;
    }

    auto& component = static_cast<Component&>(victim);
    Retire(component);
    RunningRoutine::Sweep();
    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> removed = std::move(*place);
    siblings.erase(place);
}

void Lifecycle::Retire(std::span<Object* const> roots)
{
    for (Object* root : roots)
        root->doomed = true;
    for (Object* root : roots) {
        root->activeSelf = false;
        RefreshActive(*root);
    }
    for (Object* root : roots) {
        for (Component* component : ComponentsBelow(*root)) {
            if (component->object->IsWithin(*root)) // unless a hook has carried it to safety
                Retire(*component);
        }
    }
    RunningRoutine::Sweep();
}

void Lifecycle::Retire(Component& component)
{
    component.doomed = true;
    Disable(component);
    if (component.created)
        Call(component, &Component::OnDestroy);
    component.StopAllRoutines();
    component.CancelTimedCalls();
}

void Lifecycle::Reset()
{
    TheAgenda() = {};
    RunningRoutine::Sweep();
}

} // namespace Platform
