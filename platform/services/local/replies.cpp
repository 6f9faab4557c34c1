/*
 * Keeps callbacks sorted by due time and, in the input phase, runs those whose time has passed.
 * Each gets a thread of its own, but one must end before the next starts.
 */
#include "platform/services/local/replies.h"

#include "platform/base/log.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"

#include <map>
#include <thread>

namespace Platform {
namespace {

std::multimap<float, std::function<void()>> replies; ///< by the real time at which they are due

void RunOffMainThread(const std::function<void()>& reply)
{
    // An exception that left the thread would end the program, so it is logged here. Joining keeps
    // the captured reference valid.
    std::thread([&reply] {
        try {
            reply();
        } catch (const std::exception& error) {
            Log::Error("A service's reply failed: {}", error.what());
        }
    }).join();
}

void DeliverReplies()
{
    // A reply with a delay of 0 waits until the clock has moved on. Each is taken out before it
    // runs, so it may add others.
    while (!replies.empty() && replies.begin()->first < Time::Unscaled())
        RunOffMainThread(replies.extract(replies.begin()).mapped());
}

const PhaseHook deliver(Phase::Input, &DeliverReplies);
const PhaseHook forget(Phase::Reset, [] { replies.clear(); });

} // namespace

void ReplyLater(float seconds, std::function<void()> reply)
{
    if (reply)
        replies.emplace(Time::Unscaled() + seconds, std::move(reply));
}

} // namespace Platform
