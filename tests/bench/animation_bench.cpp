/*
 * Times two costs of animation: a frame with thirty characters in the scene, and rebinding the
 * animator of a single one. Both build their characters before the timed loop and reset the scene
 * after it, which keeps the setup out of the figures.
 */
#include "platform/animation/animator.h"
#include "platform/data/content_files.h"
#include "platform/data/json.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"

#include <benchmark/benchmark.h>

namespace Platform {
namespace {

/// A busy character: strafing on a blend of several gaits, with a rifle on a second layer.
constexpr std::string_view gunmanGraph = R"({"type": "AnimatorGraph", "clips": "@clips/people.glb",
    "parameters": {"Side": "float 0.4", "Forward": "float 0.5"},
    "states": {"Strafe": {"blend": ["Side", "Forward"], "of": [[0, 0, "StrafeIdle"], [0, 1, "StrafeForward"],
                          [0, -1, "StrafeBack"], [-1, 0, "StrafeLeft"], [1, 0, "StrafeRight"]]}},
    "layers": {"Arms": {"mask": "spine", "states": {"AimRifle": {}}}}})";

class Sentry : public Component, public IkHandler {
    // A look-at goal at full weight, so that solving it is part of the load.
    void OnIk(IkGoals& goals) override { goals.lookAt = {.position = {0, 5, 100}, .weight = 1, .bodyWeight = 0.5f}; }
};

Ref<Object> MakeGunman()
{
    // Mounted before the build, because the object's description refers to the graph by this path.
    ContentFiles::Mount("graphs/gunman.json", std::string(gunmanGraph));
    const Ref<Object> gunman = Scenes::Build(
        ParseJson(R"({"template": "templates/people/soldier", "Animator": {"graph": "@graphs/gunman"}})"));
    gunman->AddComponent<Sentry>();
    return gunman;
}

void ThirtyCharacters(benchmark::State& state)
{
    for (int i = 0; i < 30; ++i)
        MakeGunman();
    // Each iteration is one step of a sixtieth of a second, so the time reported is for all thirty
    // together: 3 ms would be at most 0.1 ms a character.
    for (auto _ : state)
        Frame::Run(1.0 / 60);
    Frame::Reset();
}

/// What a pooled character pays when it is given another graph.
void RebindCharacter(benchmark::State& state)
{
    const Ref<Animator> animator = MakeGunman()->GetComponent<Animator>();
    // No frame runs between rebinds, so playing the animation is not in the figure.
    for (auto _ : state)
        animator->Rebind();
    Frame::Reset();
}

BENCHMARK(ThirtyCharacters)->Unit(benchmark::kMillisecond);
BENCHMARK(RebindCharacter)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Platform
