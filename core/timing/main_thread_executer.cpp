/*
 * Carries callbacks from any thread to the main thread through one queue behind a mutex. Run
 * appends to it, and OnFrame takes the oldest first. The queue lives apart from the component, so
 * callbacks can be queued before a component exists and wait for its frames.
 */
#include "core/timing/main_thread_executer.h"

#include "platform/base/immortal.h"

#include <mutex>

namespace Game {
namespace {

class RunnableQueue {
public:
    void Push(MainThreadExecuter::Runnable runnable)
    {
        const std::scoped_lock lock(mutex);
        runnables.push_back(std::move(runnable));
    }

    /// Empty when none waits.
    MainThreadExecuter::Runnable Pop()
    {
        const std::scoped_lock lock(mutex);
        if (runnables.empty())
            return {};
        MainThreadExecuter::Runnable oldest = std::move(runnables.front());
        runnables.pop_front();
        return oldest;
    }

    void Clear()
    {
        const std::scoped_lock lock(mutex);
        runnables.clear();
    }

private:
    std::mutex mutex;
    std::deque<MainThreadExecuter::Runnable> runnables;
};

} // namespace

REGISTER_CLASS(MainThreadExecuter, Component);

void MainThreadExecuter::Describe(TypeInfo<MainThreadExecuter>& type)
{
    type.Field("RunsPerFrame", &MainThreadExecuter::RunsPerFrame);
}

void MainThreadExecuter::Run(Runnable runnable)
{
    Immortal<RunnableQueue>().Push(std::move(runnable));
}

void MainThreadExecuter::OnFrame()
{
    for (int run = 0; run < RunsPerFrame; ++run) {
        // Pop has released the lock by the time the callback runs, so a callback may call Run
        // itself without a deadlock.
        const Runnable runnable = Immortal<RunnableQueue>().Pop();
        if (!runnable)
            return;
        runnable();
    }
}

void MainThreadExecuter::OnDestroy()
{
    // A duplicate that is not the current instance must not drop what still waits for the real
    // one.
    if (instance == this)
        Immortal<RunnableQueue>().Clear();
}

} // namespace Game
