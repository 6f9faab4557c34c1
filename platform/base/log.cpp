#include "platform/base/log.h"

#include <array>
#include <mutex>
#include <utility>

namespace Platform::Log {
namespace {

struct Output {
    std::recursive_mutex mutex;
    Sink sink;
};

/// Never destroyed, so that other static objects can log while the process ends.
Output& TheOutput()
{
    static Output& output = *std::make_unique<Output>().release();
    return output;
}

} // namespace

Sink Redirect(Sink sink)
{
    const std::scoped_lock lock(TheOutput().mutex);
    return std::exchange(TheOutput().sink, std::move(sink));
}

void Write(Level level, std::string_view line)
{
    const std::scoped_lock lock(TheOutput().mutex);
    if (TheOutput().sink) {
        TheOutput().sink(level, line);
        return;
    }
    constexpr std::array prefixes{"", "warning: ", "error: "};
    const std::string text = fmt::format("{}{}\n", prefixes[static_cast<size_t>(level)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace Platform::Log
