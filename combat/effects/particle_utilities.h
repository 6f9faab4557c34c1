// Small helpers for particle effects, bound in data.
#pragma once

#include "core/game.h"

namespace Platform {
class ParticleSystem;
}

namespace Game {

/// Switches its object off `Delay` seconds after it was switched on.
class DelayedDisableObject : public Component {
public:
    static void Describe(TypeInfo<DelayedDisableObject>& type);

    float Delay = 1; ///< seconds

private:
    void OnEnable() override { delayTimer = Delay; }
    void OnFrame() override;

    float delayTimer = 0;
};

/// Plays its particle system while enabled.
class EmitOnEnable : public Component {
public:
    static void Describe(TypeInfo<EmitOnEnable>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<ParticleSystem> emitter;
};

/// Plays its particle system when enabled and stops it after `DelayBeforeFade` + `StartedFadeProgress` seconds of
/// emitting.
class FadeOutParticles : public Component {
public:
    static void Describe(TypeInfo<FadeOutParticles>& type);

    float DelayBeforeFade = 1;     ///< seconds
    float StartedFadeProgress = 1; ///< seconds

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Ref<ParticleSystem> emitter;
    float delayTimer = 0;
    float fadeOutProgress = 0;
};

} // namespace Game
