#include "platform/data/content_files.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"

#include <benchmark/benchmark.h>

namespace Platform {
namespace {

constexpr double frameSeconds = 1.0 / 60;

/// Makes the scene "Crowded" out of objects that each have a component without ticks.
void MountScene(int objectCount)
{
    std::string children;
    for (int i = 0; i < objectCount; ++i) {
        children += fmt::format(
            R"({}{{"name": "Crate{}", "position": [{}, 0, {}], "MeshRenderer": {{"mesh": "@shapes/cube"}}}})",
            i > 0 ? "," : "", i, i % 100, i / 100);
    }
    ContentFiles::Mount("scenes/crowded.json", R"({"children": [)" + children + "]}");
}

void LoadScene(benchmark::State& state)
{
    Scenes::Load("Crowded");
    Frame::Run(frameSeconds);
    Frame::Run(frameSeconds);
    if (Scenes::ObjectCount() < state.range())
        state.SkipWithError("the scene did not load");
}

/// The budget is 0.1 ms.
void FrameAmongIdleObjects(benchmark::State& state)
{
    MountScene(static_cast<int>(state.range()));
    LoadScene(state);
    for (auto _ : state)
        Frame::Run(frameSeconds);
    Frame::Reset();
}
BENCHMARK(FrameAmongIdleObjects)->Arg(20'000)->Unit(benchmark::kMillisecond);

/// From the text of the file to the end of the first frame. The budget is 500 ms.
void SceneLoad(benchmark::State& state)
{
    MountScene(static_cast<int>(state.range()));
    for (auto _ : state) {
        LoadScene(state);
        state.PauseTiming();
        Frame::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SceneLoad)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Platform
