/*
 * Switches objects and particle systems by time or by their enabled state. The timers are refilled
 * in OnEnable and counted down per frame, so a reused object starts its full time again.
 */
#include "combat/effects/particle_utilities.h"

#include "platform/render/effects/particle_system.h"

namespace Game {

REGISTER_CLASS(DelayedDisableObject, Component);
REGISTER_CLASS(EmitOnEnable, Component);
REGISTER_CLASS(FadeOutParticles, Component);

void DelayedDisableObject::Describe(TypeInfo<DelayedDisableObject>& type)
{
    type.Field("Delay", &DelayedDisableObject::Delay);
}

void DelayedDisableObject::OnFrame()
{
    // The frame that uses up the timer only counts; the object goes off on the next one. A delay
    // of 1 with frames of 0.5 s switches it off on the third frame.
    if (delayTimer > 0)
        delayTimer -= Time::Delta();
    else
        GetObject().SetActive(false);
}

void EmitOnEnable::Describe(TypeInfo<EmitOnEnable>& /*type*/) {}

void EmitOnEnable::OnCreate()
{
    emitter = GetObject().GetComponent<ParticleSystem>();
}

void EmitOnEnable::OnEnable()
{
    if (emitter)
        emitter->Play();
}

void EmitOnEnable::OnDisable()
{
    if (emitter)
        emitter->Stop();
}

void FadeOutParticles::Describe(TypeInfo<FadeOutParticles>& type)
{
    type.Field("DelayBeforeFade", &FadeOutParticles::DelayBeforeFade)
        .Field("StartedFadeProgress", &FadeOutParticles::StartedFadeProgress);
}

void FadeOutParticles::OnCreate()
{
    emitter = GetObject().GetComponent<ParticleSystem>();
}

void FadeOutParticles::OnEnable()
{
    delayTimer = DelayBeforeFade;
    fadeOutProgress = StartedFadeProgress;
    if (emitter)
        emitter->Play();
}

void FadeOutParticles::OnFrame()
{
    // Both timers stand still while the system is not emitting.
    if (!emitter || !emitter->IsEmitting())
        return;
    // The timers run one after the other, so the defaults of 1 and 1 give about two seconds of
    // emission.
    if (delayTimer > 0)
        delayTimer -= Time::Delta();
    else if (fadeOutProgress > 0)
        fadeOutProgress -= Time::Delta();
    else
        emitter->Stop();
}

} // namespace Game
