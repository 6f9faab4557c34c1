/*
 * Times the change of one preference and the save that follows, against a store on disk that
 * already holds a thousand other values.
 */
#include "platform/storage/preferences.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

namespace Platform {
namespace {

/// One changed value in a profile of a thousand. The budget is 0.2 ms.
void PreferenceFlush(benchmark::State& state)
{
    // The process id keeps the folders of runs at the same time apart.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("vigil-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    Preferences::Open(folder / "saves.db");
    for (int key = 0; key < 1000; ++key)
        Preferences::SetString(fmt::format("key{}", key), std::string(40, 'x'));
    Preferences::Save();

    int money = 0;
    for (auto _ : state) {
        // Padded to 40 characters like the other values, and different each time, so that each
        // save has a change to write.
        Preferences::SetString("money", fmt::format("{:40}", ++money));
        Preferences::Save();
    }
    Preferences::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(PreferenceFlush)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Platform
