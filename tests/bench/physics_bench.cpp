/*
 * Times physics in a generated city, once as whole frames with cars, ragdolls and walkers and once
 * as single long raycasts. Both benchmarks build the same city on a reset frame state and run one
 * step before the timed loop, so that the first step over the new colliders stays out of the
 * figures. Each resets the state again at its end, before the next benchmark builds its own scene.
 */
#include "platform/physics/physics.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "tests/support/physics_rigs.h"

#include <benchmark/benchmark.h>

namespace Platform {
namespace {

constexpr double frameSeconds = 1.0 / 60;

void AddBox(Vector3 center, Vector3 size)
{
    // The object itself is not moved; the box's own centre carries the place in the city.
    Object::Create("Scenery")->AddComponent<BoxCollider>([&](BoxCollider& box) {
        box.SetCenter(center);
        box.SetSize(size);
    });
}

/// Ground and 5,000 buildings, in rows along streets that run north at every multiple of 20.
void BuildCity()
{
    Frame::Reset();
    // Two units thick about y = -1, so its top lies at y = 0, where the buildings, 20 high about y
    // = 10, begin.
    AddBox({500, -1, 500}, {2000, 2, 2000});
    // Integer division gives 50 rows of 100: building 250 stands at x = 2 * 20 + 10 = 50 and z =
    // 50 * 10 = 500.
    for (int i = 0; i < 5000; ++i)
        AddBox({i / 100 * 20 + 10, 10, i % 100 * 10}, {9, 20, 9});
}

/// Paces to and fro, with hit boxes on bones that move in every frame and a sensor round it.
class Walker : public Component, public TriggerListener {
    void OnCreate() override
    {
        body = GetObject().AddComponent<RigidBody>();
        body->FreezeRotation(FrozenAxes::XYZ);
        GetObject().AddComponent<CapsuleCollider>();
        GetObject().AddComponent<SphereCollider>([](SphereCollider& sensor) {
            sensor.SetTrigger(true);
            sensor.SetRadius(3);
        });
        for (int bone = 0; bone < 4; ++bone)
            Object::Create("Bone", GetObject())->AddComponent<SphereCollider>()->SetRadius(0.15f);
    }

    void OnStep() override
    {
        // The vertical speed is handed back as it was, so that gravity keeps acting while the sine
        // drives z between -2 and 2.
        body->SetVelocity({0, body->Velocity().y, 2 * std::sin(Time::Now())});
        benchmark::DoNotOptimize(Physics::Raycast({Position(), Axis::down}, 3));
    }

    void OnFrame() override
    {
        for (const auto& bone : GetObject().OwnedChildren())
            bone->SetLocalPosition({0.3f, std::sin(Time::Now()) / 2, 0});
    }

    Ref<RigidBody> body;
};

/// 16 driven cars, 10 ragdolls that are never left to sleep, and 30 walkers. Animation shares a budget of 2 ms with it.
void PhysicsFrame(benchmark::State& state)
{
    BuildCity();
    std::vector<Ref<RigidBody>> cars;
    std::vector<Ref<RigidBody>> ragdolls;
    for (int i = 0; i < 16; ++i)
        cars.push_back(PhysicsRigs::Car({i * 20, 0, 100})->GetComponent<RigidBody>());
    for (int i = 0; i < 10; ++i)
        ragdolls.push_back(PhysicsRigs::Ragdoll({i * 20, 1, 50})->GetComponentInChildren<RigidBody>());
    for (int i = 0; i < 30; ++i) {
        const Ref<Object> walker = Object::Create("Walker");
        walker->SetPosition({i * 20 + 4, 1, 20});
        walker->AddComponent<Walker>();
    }
    Frame::Run(Time::step);

    for (auto _ : state) {
        for (const Ref<RigidBody>& car : cars) {
            for (const Ref<WheelCollider>& wheel : car->GetComponentsInChildren<WheelCollider>())
                wheel->motorTorque = car->Position().z < 200 ? 200 : -200;
        }
        // The tiny impulse on the other frames keeps the bodies awake between the kicks of 300.
        for (const Ref<RigidBody>& hips : ragdolls)
            hips->AddForce({0, Time::FrameCount() % 120 == 0 ? 300 : 0.001f, 0}, ForceMode::Impulse);
        Frame::Run(frameSeconds);
    }
    Frame::Reset();
}
// The count is fixed at 1200 frames of 1/60 s, so each run covers the same 20 s of game time.
BENCHMARK(PhysicsFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);

void RayAcrossTheCity(benchmark::State& state)
{
    BuildCity();
    Frame::Run(Time::step);
    float yaw = 0;
    // The yaw grows by one per ray, so that neighbouring iterations do not repeat the same query.
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast({{500, 30, 500}, Euler(2, ++yaw, 0) * Axis::forward}));
    Frame::Reset();
}
BENCHMARK(RayAcrossTheCity)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Platform
