#pragma once

#include <functional>

namespace Platform {

/// Runs `reply` after `seconds` of real time, on a thread that is not the main one, as a service's own library would.
/// Replies come in a repeatable order, at the start of a frame. A reply must hand its work to the main thread.
void ReplyLater(float seconds, std::function<void()> reply);

/// The same for a handler with arguments. An empty handler is ignored.
template <class... Parameters, class... Arguments>
requires(sizeof...(Parameters) > 0) void ReplyLater(float seconds, const std::function<void(Parameters...)>& handler,
                                                    Arguments... arguments)
{
    if (handler)
        ReplyLater(seconds, [=] { handler(arguments...); });
}

} // namespace Platform
