/*
 * Runs visual effects as a start and stop pair around one shared active flag and stop time. The
 * particle and object variants wrap that pair with their own virtual switching, so a derived class
 * can add visuals without touching the timing. AutoStop is polled from the step and ends an effect
 * through the virtual StopEffect, which brings the matching deactivation with it. The area effect
 * works differently: it marks itself active on creation and then rescales its particle systems to
 * the current radius at every active step.
 */
#include "combat/effects/base_fx.h"

#include "core/game_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_system.h"

namespace Game {

REGISTER_CLASS(BaseFX, Component);
REGISTER_CLASS(BaseParticlesVFX, BaseFX);
REGISTER_CLASS(BaseComboVFX, BaseParticlesVFX);
REGISTER_CLASS(TrailedComboVFX, BaseComboVFX);
REGISTER_CLASS(BaseGameObjectsVFX, BaseFX);
REGISTER_CLASS(AreaVFX, BaseFX);

namespace {
constexpr size_t expectedAreaSystems = 10;
}

void BaseFX::Describe(TypeInfo<BaseFX>& type)
{
    type.Field("DebugLog", &BaseFX::DebugLog)
        .Field("EffectDuration", &BaseFX::EffectDuration)
        .Field("StackableDuration", &BaseFX::StackableDuration)
        .Property("IsActive", &BaseFX::IsActive)
        .Method("StartEffect", &BaseFX::StartEffect)
        .Method("StopEffect", &BaseFX::StopEffect);
}

void BaseFX::StartEffect()
{
    // With a duration of 5, a start at 10 s sets the stop time to 15. A second start at 12 s moves
    // it to 20 if durations stack, and to 17 if they do not.
    effectIsActive = true;
    // Zero means that no stop time is set. Without this step a first stackable start would add the
    // duration to 0 instead of to the present time.
    if (timeToStop == 0)
        timeToStop = Time::Now();
    timeToStop = (StackableDuration ? timeToStop : Time::Now()) + EffectDuration;
}

void BaseFX::StopEffect()
{
    effectIsActive = false;
    // Clearing the time makes the next stackable start count from its own moment, not from the end
    // of this run.
    timeToStop = 0;
}

void BaseFX::AutoStop()
{
    // A zero duration keeps the effect on until StopEffect is called. The call is virtual, so an
    // expired effect also switches off the visuals of its derived class.
    if (effectIsActive && EffectDuration != 0 && timeToStop != 0 && Time::Now() >= timeToStop)
        StopEffect();
}

void BaseParticlesVFX::Describe(TypeInfo<BaseParticlesVFX>& type)
{
    type.Field("DebugLog_BaseParticlesVFX", &BaseParticlesVFX::DebugLog_BaseParticlesVFX)
        .Field("ParticleEffects", &BaseParticlesVFX::ParticleEffects);
}

void BaseParticlesVFX::StartEffect()
{
    BaseFX::StartEffect();
    // The virtual call reaches the most derived override, so bursts and trails start from here
    // too.
    ActivateFX();
}

void BaseParticlesVFX::StopEffect()
{
    BaseFX::StopEffect();
    DeactivateFX();
}

void BaseParticlesVFX::ActivateFX()
{
    for (const Ref<ParticleSystem>& system : ParticleEffects)
        if (system)
            system->Play();
}

void BaseParticlesVFX::DeactivateFX()
{
    for (const Ref<ParticleSystem>& system : ParticleEffects)
        if (system)
            system->Stop();
}

void BaseComboVFX::Describe(TypeInfo<BaseComboVFX>& type)
{
    type.Field("DebugLog_BaseComboVFX", &BaseComboVFX::DebugLog_BaseComboVFX)
        .Field("OneshotParticles", &BaseComboVFX::OneshotParticles);
}

void BaseComboVFX::ActivateFX()
{
    BaseParticlesVFX::ActivateFX();
    // One particle from each system at every start, restarts included. DeactivateFX has no
    // counterpart, because it stops just the systems in ParticleEffects.
    for (const Ref<ParticleSystem>& system : OneshotParticles)
        if (system)
            system->Emit(1);
}

void TrailedComboVFX::Describe(TypeInfo<TrailedComboVFX>& type)
{
    type.Field("DebugLog_TrailedComboVFX", &TrailedComboVFX::DebugLog_TrailedComboVFX)
        .Field("Trails", &TrailedComboVFX::Trails);
}

void TrailedComboVFX::ActivateFX()
{
    BaseComboVFX::ActivateFX();
    for (const Ref<TrailRenderer>& trail : Trails)
        if (trail)
            trail->GetObject().SetActive(true);
}

void TrailedComboVFX::DeactivateFX()
{
    BaseParticlesVFX::DeactivateFX();
    for (const Ref<TrailRenderer>& trail : Trails)
        if (trail)
            trail->GetObject().SetActive(false);
}

void BaseGameObjectsVFX::Describe(TypeInfo<BaseGameObjectsVFX>& type)
{
    type.Field("DebugLog_BaseGameObjectsVFX", &BaseGameObjectsVFX::DebugLog_BaseGameObjectsVFX)
        .Field("GameObjects", &BaseGameObjectsVFX::GameObjects);
}

void BaseGameObjectsVFX::StartEffect()
{
    // The objects are switched before the flag and stop time change, the reverse of the order in
    // BaseParticlesVFX.
    ActivateFX();
    BaseFX::StartEffect();
}

void BaseGameObjectsVFX::StopEffect()
{
    DeactivateFX();
    BaseFX::StopEffect();
}

void BaseGameObjectsVFX::ActivateFX()
{
    for (const Ref<Object>& object : GameObjects)
        if (object)
            object->SetActive(true);
}

void BaseGameObjectsVFX::DeactivateFX()
{
    for (const Ref<Object>& object : GameObjects)
        if (object)
            object->SetActive(false);
}

void AreaVFX::Describe(TypeInfo<AreaVFX>& type)
{
    type.Field("DebugLog_AreaVFX", &AreaVFX::DebugLog_AreaVFX)
        .Field("GameObjects", &AreaVFX::GameObjects)
        .Field("ScaleMultiplier", &AreaVFX::ScaleMultiplier)
        .Field("SampleCollider", &AreaVFX::SampleCollider)
        .Field("MinRadius", &AreaVFX::MinRadius)
        .Field("MaxRadius", &AreaVFX::MaxRadius)
        .Field("GrowPerSecond", &AreaVFX::GrowPerSecond)
        .Field("StartFromMin", &AreaVFX::StartFromMin)
        .Property("currRadius", &AreaVFX::currRadius);
}

void AreaVFX::OnCreate()
{
    // A sample collider takes precedence over the configured radii; StartFromMin matters only
    // without one.
    const float radius = SampleCollider ? SampleCollider->Radius() : StartFromMin ? MinRadius : MaxRadius;
    defaultRadius = currRadius = radius;
    particleSystems.reserve(expectedAreaSystems);
    for (const Ref<Object>& object : GameObjects)
        if (object)
            if (const Ref<ParticleSystem> system = object->GetComponent<ParticleSystem>())
                particleSystems.push_back(system);
    if (DebugLog_AreaVFX && GameManager::ShowDebugs)
        Log::Info("AreaVFX {} started", GetObject().Name());
    ApplyRadius(radius);
    // The flag is set without StartEffect, so the stop time stays 0 and AutoStop leaves the area
    // running until a StartEffect call gives it a time.
    effectIsActive = true;
}

void AreaVFX::ApplyRadius(float radius)
{
    // A zero multiplier pins the axis at scale 1 rather than flattening it. Radius 3 with
    // multipliers 1, 0 and 2 gives the scale 3, 1, 6.
    const auto axis = [&](float multiplier) { return multiplier == 0 ? 1 : multiplier * radius; };
    for (const Ref<ParticleSystem>& system : particleSystems)
        if (system)
            system->GetObject().SetLocalScale(
                {axis(ScaleMultiplier.x), axis(ScaleMultiplier.y), axis(ScaleMultiplier.z)});
}

void AreaVFX::OnStep()
{
    // The expiry test comes first, so the step that ends the effect no longer rescales it. The
    // systems then keep their last scale.
    AutoStop();
    if (!effectIsActive)
        return;
    if (SampleCollider)
        currRadius = SampleCollider->Radius();
    else if (GrowPerSecond != 0 && MinRadius <= currRadius && currRadius <= MaxRadius)
        currRadius += GrowPerSecond * Time::Delta();
    ApplyRadius(currRadius);
}

} // namespace Game
