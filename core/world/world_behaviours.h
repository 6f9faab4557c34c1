// Small components that scene data places on objects of the city, its effects and the HUD. Each acts on its own
// object; no code calls them.
#pragma once

#include "core/game.h"
#include "platform/physics/contact.h"

namespace Platform {
class ParticleSystem;
class RigidBody;
} // namespace Platform

/// Keeps `Rotatable` orbiting this object at its height and distance; a positive speed turns it clockwise from above.
class ObjectRotator : public Platform::Component {
public:
    static void Describe(Platform::TypeInfo<ObjectRotator>& type);

    Platform::Ref<Platform::Object> Rotatable;
    float AngularSpeed = 0; ///< radians a second

private:
    void OnFrame() override;
};

/// A leash for a loose part: it keeps close to the speed of `MainRigidbody` and never strays beyond 1.5 times its
/// first distance from its parent.
class RigidBodySlowDown : public Platform::Component {
public:
    static void Describe(Platform::TypeInfo<RigidBodySlowDown>& type);

    float MaxSpeed = 3; ///< units a second
    Platform::Ref<Platform::RigidBody> MainRigidbody;

private:
    void OnStart() override;
    void OnFrame() override;

    Platform::Ref<Platform::RigidBody> rigidbody;
    Platform::Ref<Platform::Object> parrantTransform;
    float StartDistanceToParant = 0;
};

/// Turns the clouds of the sky with game time.
class SkyboxRotate : public Platform::Component {
public:
    static constexpr float DegreesPerSecond = 0.35f;

    static void Describe(Platform::TypeInfo<SkyboxRotate>& type);

private:
    void OnStep() override;
};

/// A stress test: `count` copies of a template, a hundred of them switched on or off every frame.
class Spawner : public Platform::Component {
public:
    static constexpr int SwitchesPerFrame = 100;

    static void Describe(Platform::TypeInfo<Spawner>& type);

    int count = 10000;
    Platform::Ref<Platform::Object> m_Prefab;

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<Platform::Ref<Platform::Object>> m_Objects;
};

/// Copies the local poses of one hierarchy onto a like one, child by namesake child.
class TransformReplacer : public Platform::Component {
public:
    static void Describe(Platform::TypeInfo<TransformReplacer>& type);

    void ReplaceFull() { Replace(*Prototype, *Copied, true, true); }
    void ReplaceOnlyPosition() { Replace(*Prototype, *Copied, true, false); }
    void ReplaceOnlyRotation() { Replace(*Prototype, *Copied, false, true); }
    static void Replace(const Platform::Object& origin, Platform::Object& copy, bool position, bool rotation);

    Platform::Ref<Platform::Object> Prototype;
    Platform::Ref<Platform::Object> Copied;
};

/// Switches its object off `timeDelay` seconds after each time it is switched on.
class TurnOffIn10sec : public Platform::Component {
public:
    static void Describe(Platform::TypeInfo<TurnOffIn10sec>& type);

    float timeDelay = 5; ///< seconds of game time

private:
    void OnEnable() override;
    void OnFrame() override;

    bool isTimerOn = false;
    float timer = 0;
};

/// Keeps its particle effect moving on a paused screen.
class UnscaledTimeParticle : public Platform::Component {
public:
    static constexpr float PausedScale = 0.01f;

    static void Describe(Platform::TypeInfo<UnscaledTimeParticle>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    Platform::Ref<Platform::ParticleSystem> m_ParticleSystem;
};

/// A trigger inside a building that puts a player who got in, by a fall or a flight, back on walkable ground nearby.
class DontGoTrowBuilding : public Platform::Component, public Platform::TriggerListener {
public:
    static constexpr int MaxAttempts = 131;
    static constexpr int GroundLayer = 8;

    static void Describe(Platform::TypeInfo<DontGoTrowBuilding>& type);

    void OnTriggerEnter(Platform::Collider& other) override;
};
