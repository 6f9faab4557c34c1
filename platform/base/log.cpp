/*
 * Passes each line to the current sink, or to standard error when the sink is empty. One mutex
 * covers both swapping the sink and writing; it is recursive, so a sink that logs does not
 * deadlock on its own thread.
 */
#include "platform/base/log.h"

#include "platform/base/immortal.h"

#include <array>
#include <mutex>
#include <utility>

namespace Platform::Log {
namespace {

struct Output {
    std::recursive_mutex mutex;
    Sink sink;
};

} // namespace

Sink Redirect(Sink sink)
{
    const std::scoped_lock lock(Immortal<Output>().mutex);
    return std::exchange(Immortal<Output>().sink, std::move(sink));
}

void Write(Level level, std::string_view line)
{
    const std::scoped_lock lock(Immortal<Output>().mutex);
    if (Immortal<Output>().sink) {
        Immortal<Output>().sink(level, line);
        return;
    }
    constexpr std::array prefixes{"", "warning: ", "error: "};
    const std::string text = fmt::format("{}{}\n", prefixes[static_cast<size_t>(level)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace Platform::Log
