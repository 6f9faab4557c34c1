#include "platform/device/thread_pool.h"

#include "platform/base/log.h"
#include "platform/device/device.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::ThreadPool {
namespace {

using Task = std::function<void()>;

void RunGuarded(const Task& task)
{
    try {
        task();
    } catch (const std::exception& error) {
        Log::Error("background task: {}", error.what());
    }
}

class Workers {
public:
    Workers()
    {
        // One core is left to the main thread.
        const unsigned count = std::max(std::thread::hardware_concurrency(), 2u) - 1;
        while (threads.size() < count)
            threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }

    void Add(Task task)
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(task));
        wake.notify_one();
    }

private:
    void Work(std::stop_token stop)
    {
        while (const Task task = Take(stop))
            RunGuarded(task);
    }

    Task Take(std::stop_token stop)
    {
        std::unique_lock lock(mutex);
        wake.wait(lock, stop, [this] { return !waiting.empty(); });
        if (stop.stop_requested())
            return nullptr;
        Task task = std::move(waiting.front());
        waiting.pop_front();
        return task;
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Task> waiting;
    std::vector<std::jthread> threads; ///< last, so that they stop before the rest is destroyed
};

} // namespace

void Run(std::function<void()> task)
{
    if (!task)
        return;
    if (Device::Facts().simulated) {
        RunGuarded(task);
        return;
    }
    static Workers workers;
    workers.Add(std::move(task));
}

} // namespace Platform::ThreadPool
