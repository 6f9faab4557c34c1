#pragma once

#include "core/game.h"

namespace Platform {
class ParticleSystem;
class SphereCollider;
class TrailRenderer;
} // namespace Platform

namespace Game {

/// A timed visual effect, run by buffs and damage areas while they are in force.
class BaseFX : public Component {
public:
    static void Describe(TypeInfo<BaseFX>& type);

    virtual void StartEffect();
    virtual void StopEffect();
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}
    bool IsActive() const { return effectIsActive; }

    bool DebugLog = false;
    float EffectDuration = 5;       ///< seconds; 0 never stops by itself
    bool StackableDuration = false; ///< a restart extends the running time

protected:
    void OnStep() override { AutoStop(); }
    void AutoStop();

    bool effectIsActive = false;
    float timeToStop = 0; ///< game seconds; 0 for none
};

class BaseParticlesVFX : public BaseFX {
public:
    static void Describe(TypeInfo<BaseParticlesVFX>& type);

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;

    bool DebugLog_BaseParticlesVFX = false;
    std::vector<Ref<ParticleSystem>> ParticleEffects;
};

/// Particles that also burst once as the effect starts.
class BaseComboVFX : public BaseParticlesVFX {
public:
    static void Describe(TypeInfo<BaseComboVFX>& type);

    void ActivateFX() override;

    bool DebugLog_BaseComboVFX = false;
    std::vector<Ref<ParticleSystem>> OneshotParticles;
};

/// A combo burst with trails that show only while it is in force.
class TrailedComboVFX : public BaseComboVFX {
public:
    static void Describe(TypeInfo<TrailedComboVFX>& type);

    void ActivateFX() override;
    void DeactivateFX() override;

    bool DebugLog_TrailedComboVFX = false;
    std::vector<Ref<TrailRenderer>> Trails;
};

/// Objects switched on for the length of the effect.
class BaseGameObjectsVFX : public BaseFX {
public:
    static void Describe(TypeInfo<BaseGameObjectsVFX>& type);

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;

    bool DebugLog_BaseGameObjectsVFX = false;
    std::vector<Ref<Object>> GameObjects;
};

/// Particles scaled to the radius of a damage area: that of a sample sphere, or one growing by itself.
class AreaVFX : public BaseFX {
public:
    static void Describe(TypeInfo<AreaVFX>& type);

    bool DebugLog_AreaVFX = false;
    std::vector<Ref<Object>> GameObjects;
    Vector3 ScaleMultiplier{1, 1, 1}; ///< 0 on an axis keeps it at 1
    Ref<SphereCollider> SampleCollider;
    float MinRadius = 1;
    float MaxRadius = 1;
    float GrowPerSecond = 0;
    bool StartFromMin = true;

private:
    void OnCreate() override;
    void OnStep() override;
    void ApplyRadius(float radius);

    std::vector<Ref<ParticleSystem>> particleSystems;
    float defaultRadius = 1;
    float currRadius = 1;
};

} // namespace Game
