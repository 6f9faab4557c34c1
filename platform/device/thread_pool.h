#pragma once

#include <functional>

namespace Platform::ThreadPool {

/// Runs `task` on a background thread, or at once on a simulated device. It must not touch the scene. An exception is
/// logged, and tasks still waiting when the process ends are dropped.
void Run(std::function<void()> task);

} // namespace Platform::ThreadPool
