#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// Runs the components' hooks at the right moments. Nothing is freed before the end of a frame, so the objects and
/// components of a call in progress stay valid whatever the hooks do.
class Lifecycle {
public:
    /// Tells a newly built tree that it is linked, then creates and enables what is active in it.
    static void Introduce(Object& root);
    static void Introduce(std::span<Object* const> roots);

    /// Brings a subtree in line with its switches, after one of them or its parent changed.
    static void RefreshActive(Object& root);
    /// Creates, enables or disables the component as its object and its own switch demand.
    static void Refresh(Component& component);

    static void RunStarts();
    /// Each of these three runs the pending starts first.
    static void RunSteps();
    static void RunFrames();
    static void RunLateFrames();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    static void Doom(Object& object, float delay);
    static void Doom(Component& component, float delay);
    static void DestroyDoomed();
    /// Disables all in these subtrees, then runs their OnDestroy. The caller frees them.
    static void Retire(std::span<Object* const> roots);

    static void Reset();

private:
    static void SpreadActive(Object& object, std::vector<Component*>& touched);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Retire(Component& component);
    static void JoinTicks(Component& component);
    static void MarkDueDooms();
    static void DestroyNow(Tracked& victim);

    template <class... Args>
    static void Call(Component& component, void (Component::*hook)(Args...), Args... args);
    template <class... Args>
    static void CallAll(void (Component::*hook)(Args...), Args... args);
};

} // namespace Platform
