#pragma once

#include "core/instance.h"

namespace Game {

/// Runs callbacks that arrive from the services' threads on the main thread, a few each frame.
class MainThreadExecuter : public Component, public PlainInstance<MainThreadExecuter> {
public:
    using Runnable = std::function<void()>;

    static void Describe(TypeInfo<MainThreadExecuter>& type);

    /// From any thread. Static, because no other thread may follow a reference.
    static void Run(Runnable runnable);

    int RunsPerFrame = 5;

private:
    void OnCreate() override { ClaimInstanceAcrossLoads(); }
    void OnFrame() override;
    void OnDestroy() override;
};

} // namespace Game
