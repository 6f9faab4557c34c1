#include "platform/data/json.h"
#include "platform/host/window.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"

#include <benchmark/benchmark.h>

namespace Platform {
namespace {

/// A field of 250 balls of 400 triangles each, all in view and most of them within reach of the fine shadows.
void BuildField()
{
    Scenes::Build(ParseJson(R"({"position": [0, 14, -16], "rotation": [24, 0, 0], "Camera": {}})"));
    Scenes::Build(ParseJson(R"({"scale": 100, "MeshRenderer": {"mesh": "@shapes/plane", "castsShadows": false}})"));
    const Ref<Object> ball = Scenes::Build(ParseJson(R"({"scale": 2, "MeshRenderer": {"mesh": "@shapes/sphere"}})"));
    for (int i = 1; i < 250; ++i) {
        const Ref<Object> copy = Instantiate(ball, {.position = Vector3(2.4f * (i % 15 - 7), 1, 2.4f * (i / 15))});
        copy->GetComponent<Renderer>()->overrides.SetColor("_Color",
                                                           Color::Hsv(i / 250.0f, 0.6f, 0.9f)); // a draw call each
    }
}

/// Reading the picture back waits for the device, so the time is that of the whole frame.
void HundredThousandTriangles(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    Window::EnsureContext();
    BuildField();
    Graphics::SetQualityLevel(level);
    Graphics::SetShaderLod(level * 100);
    const auto draw = [] { return Graphics::Screenshot(1280, 720); };
    draw();
    for (auto _ : state)
        benchmark::DoNotOptimize(draw());

    state.counters["triangles"] = Graphics::LastFrame().triangles;
    state.counters["shadow_triangles"] = Graphics::LastFrame().shadowTriangles;
    state.counters["draw_calls"] = Graphics::LastFrame().drawCalls;
    Frame::Reset();
}

BENCHMARK(HundredThousandTriangles)->ArgName("quality")->DenseRange(6, 9)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Platform
