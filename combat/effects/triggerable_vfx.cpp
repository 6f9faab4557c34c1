/*
 * Plays or stops a list of particle systems, with the events that do so left to subclass hooks.
 */
#include "combat/effects/triggerable_vfx.h"

#include "core/game_manager.h"
#include "platform/render/effects/particle_system.h"

namespace Game {

REGISTER_CLASS(TriggerableVFX, Component);

void TriggerableVFX::Describe(TypeInfo<TriggerableVFX>& type)
{
    type.Field("ShowDebug", &TriggerableVFX::ShowDebug)
        .Field("ParticleSystems", &TriggerableVFX::ParticleSystems)
        .Method("StartVFX", &TriggerableVFX::StartVFX)
        .Method("StopVFX", &TriggerableVFX::StopVFX);
}

void TriggerableVFX::OnStart()
{
    // Stopping comes before binding, so that an event fired while it is being bound is not undone
    // by this stop.
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::OnDestroy()
{
    // The particles are stopped even if the event that would stop them never came.
    StopVFX();
    UnsetTriggerEvent();
}

void TriggerableVFX::StartVFX()
{
    if (ShowDebug && GameManager::ShowDebugs)
        Log::Info("We are starting..");
    for (const Ref<ParticleSystem>& system : ParticleSystems)
        if (system)
            system->Play();
}

void TriggerableVFX::StopVFX()
{
    if (ShowDebug && GameManager::ShowDebugs)
        Log::Info("Stop this shit!");
    for (const Ref<ParticleSystem>& system : ParticleSystems)
        if (system)
            system->Stop();
}

} // namespace Game
