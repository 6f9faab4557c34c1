/*
 * Small, independent behaviours for objects in the world, which share no state with each other.
 * Several prepare themselves when they start or are enabled and then act in every frame; others
 * answer a trigger or a method call. Optional references are tested before use, so a behaviour
 * with a missing part stays idle or does only the rest of its work.
 */
#include "core/world/world_behaviours.h"

#include "core/toolkit/layers.h"

#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"

using namespace Platform;

REGISTER_CLASS(ObjectRotator, Component);
REGISTER_CLASS(RigidBodySlowDown, Component);
REGISTER_CLASS(SkyboxRotate, Component);
REGISTER_CLASS(Spawner, Component);
REGISTER_CLASS(TransformReplacer, Component);
REGISTER_CLASS(TurnOffIn10sec, Component);
REGISTER_CLASS(UnscaledTimeParticle, Component);
REGISTER_CLASS(DontGoTrowBuilding, Component);

void ObjectRotator::Describe(TypeInfo<ObjectRotator>& type)
{
    type.Field("Rotatable", &ObjectRotator::Rotatable).Field("AngularSpeed", &ObjectRotator::AngularSpeed);
}

void ObjectRotator::OnFrame()
{
    if (!Rotatable)
        return;
    const Vector3 centre = GetObject().Position();
    const Vector3 offset = Rotatable->Position() - centre;
    const float height = offset.y;
    const float radius = Length(Vector2(offset.x, offset.z));
    // The angle is read back from the present position, so the height and radius are kept even if
    // something else moves the object. At offset (3, 2, 0), a speed of 1 radian per second and 0.1
    // s, the new angle is -0.1 and the offset about (2.99, 2, -0.30).
    const float angle = std::atan2(offset.z, offset.x) - AngularSpeed * Time::Delta();
    Rotatable->SetPosition(centre + Vector3(std::cos(angle) * radius, height, std::sin(angle) * radius));
}

void RigidBodySlowDown::Describe(TypeInfo<RigidBodySlowDown>& type)
{
    type.Field("MaxSpeed", &RigidBodySlowDown::MaxSpeed).Field("MainRigidbody", &RigidBodySlowDown::MainRigidbody);
}

void RigidBodySlowDown::OnStart()
{
    rigidbody = GetComponent<RigidBody>();
    parrantTransform = GetObject().Parent();
    if (parrantTransform)
        StartDistanceToParant = Distance(GetObject().Position(), parrantTransform->Position());
}

void RigidBodySlowDown::OnFrame()
{
    // The limit applies to the speed relative to MainRigidbody. Beyond it the body takes over the
    // main velocity whole, rather than being capped at MaxSpeed.
    if (rigidbody && MainRigidbody && Length(rigidbody->Velocity() - MainRigidbody->Velocity()) > MaxSpeed)
        rigidbody->SetVelocity(MainRigidbody->Velocity());
    if (!parrantTransform)
        return;
    constexpr float Slack = 1.5f;
    const Vector3 anchor = parrantTransform->Position();
    const Vector3 away = GetObject().Position() - anchor;
    // A leash with some play: with a start distance of 2, anything up to 3 is left alone, and at
    // 3.5 the object is put back to 2 in the same direction.
    if (Length(away) <= Slack * StartDistanceToParant)
        return;
    if (rigidbody)
        rigidbody->Sleep();
    constexpr float SamePlace = 1e-5f;
    // A vector of almost no length has no usable direction. This is reached only when the start
    // distance was nearly zero as well, so the anchor itself is the right place.
    GetObject().SetPosition(Length(away) < SamePlace ? anchor : anchor + Normalized(away) * StartDistanceToParant);
    if (rigidbody)
        rigidbody->WakeUp();
}

void SkyboxRotate::Describe(TypeInfo<SkyboxRotate>&) {}

void SkyboxRotate::OnStep()
{
    // Computed from the clock rather than added up, so rounding errors do not build up from step
    // to step.
    Environment::SkyMaterial().values.SetFloat("_Rotation", Time::Now() * DegreesPerSecond);
}

void Spawner::Describe(TypeInfo<Spawner>& type)
{
    type.Field("count", &Spawner::count).Field("m_Prefab", &Spawner::m_Prefab);
}

void Spawner::OnStart()
{
    if (!m_Prefab)
        return;
    for (int index = 0; index < count; ++index)
        m_Objects.push_back(Instantiate(m_Prefab, {.parent = &GetObject()}));
}

void Spawner::OnFrame()
{
    // Also covers a missing prefab or a count of zero, where there is no index to pick.
    if (m_Objects.empty())
        return;
    for (int switchIndex = 0; switchIndex < SwitchesPerFrame; ++switchIndex) {
        // The picks are independent: an object picked twice in one frame ends as it began.
        const Ref<Object>& picked = m_Objects[Random::Range(0, static_cast<int>(m_Objects.size()))];
        if (picked)
            picked->SetActive(!picked->IsActiveSelf());
    }
}

void TransformReplacer::Describe(TypeInfo<TransformReplacer>& type)
{
    type.Field("Prototype", &TransformReplacer::Prototype)
        .Field("Copied", &TransformReplacer::Copied)
        .Method("ReplaceFull", &TransformReplacer::ReplaceFull)
        .Method("ReplaceOnlyPosition", &TransformReplacer::ReplaceOnlyPosition)
        .Method("ReplaceOnlyRotation", &TransformReplacer::ReplaceOnlyRotation);
}

void TransformReplacer::Replace(const Object& origin, Object& copy, bool position, bool rotation)
{
    // Walks both trees together and pairs children by name. The two roots keep their own pose, and
    // a child without a namesake is skipped with all that is under it.
    for (const Ref<Object>& child : origin.Children()) {
        const Ref<Object> namesake = copy.Find(child->Name());
        // Only a direct child counts, so a namesake found deeper in the tree is not taken for it.
        if (!namesake || namesake->Parent() != &copy)
            continue;
        if (position)
            namesake->SetLocalPosition(child->LocalPosition());
        if (rotation)
            namesake->SetLocalRotation(child->LocalRotation());
        Replace(*child, *namesake, position, rotation);
    }
}

void TurnOffIn10sec::Describe(TypeInfo<TurnOffIn10sec>& type)
{
    type.Field("timeDelay", &TurnOffIn10sec::timeDelay);
}

void TurnOffIn10sec::OnEnable()
{
    // Each enabling starts the whole wait again, even if the last one was cut short.
    timer = timeDelay;
    isTimerOn = true;
}

void TurnOffIn10sec::OnFrame()
{
    if (!isTimerOn)
        return;
    timer -= Time::Delta();
    if (timer > 0)
        return;
    // The timer is settled before the object goes off, so nothing here has to run afterwards.
    isTimerOn = false;
    timer = timeDelay;
    GetObject().SetActive(false);
}

void UnscaledTimeParticle::Describe(TypeInfo<UnscaledTimeParticle>&) {}

void UnscaledTimeParticle::OnEnable()
{
    m_ParticleSystem = GetComponent<ParticleSystem>();
}

void UnscaledTimeParticle::OnFrame()
{
    // While play is paused, scaled time stands still and real time has to move the particles. At
    // normal speed this must not run, or they would advance twice.
    if (m_ParticleSystem && Time::Scale() < PausedScale)
        m_ParticleSystem->Simulate(Time::UnscaledDelta());
}

void DontGoTrowBuilding::Describe(TypeInfo<DontGoTrowBuilding>&) {}

void DontGoTrowBuilding::OnTriggerEnter(Collider& other)
{
    Object& player = other.GetObject();
    if (!player.HasTag("Player"))
        return;
    Vector3 probe = player.Position();
    std::optional<Vector3> landing;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        // A random walk: each step goes on from the last.
        const float distance = static_cast<float>(Random::Range(5, 10));
        const float angle = Random::Range(0.0f, 2 * pi);
        probe.x += std::cos(angle) * distance;
        probe.z += std::sin(angle) * distance;
        constexpr float Above = 10;
        // The height of `probe` stays the player's through the whole walk, so for a player at 3
        // the ray starts at 13 and can also find ground that lies higher than the player.
        const std::optional<RaycastHit> hit =
            Physics::Raycast({probe + Vector3(0, Above, 0), Vector3(0, -1, 0)}, infinity, Game::SolidLayers());
        if (!hit)
            continue;
        // Any solid hit is kept as a fallback, but only ground ends the search. If no attempt
        // finds ground, the last hit counts; if nothing was hit at all, the player stays put.
        landing = hit->point;
        if (hit->GetObject().Layer() == GroundLayer)
            break;
    }
    if (landing)
        player.SetPosition(*landing + Vector3(0, 1, 0));
}
