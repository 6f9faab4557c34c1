/*
 * Compares the thread a pooled task ran on with the caller's: the same when simulated, another
 * otherwise.
 */
#include "platform/device/thread_pool.h"

#include "platform/device/device.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace Platform {

TEST(ThreadPool, TasksLeaveTheMainThreadOnlyOnARealDevice)
{
    for (const bool simulated : {false, true}) {
        Device::Facts().simulated = simulated;
        // A promise cannot be copied, so the lambda shares it.
        const auto runner = std::make_shared<std::promise<std::thread::id>>();
        ThreadPool::Run([runner] { runner->set_value(std::this_thread::get_id()); });
        EXPECT_EQ(runner->get_future().get() == std::this_thread::get_id(), simulated);
    }
}

} // namespace Platform
