#pragma once

#include "core/game.h"
#include "platform/physics/contact.h"

namespace Platform {
class SphereCollider;
} // namespace Platform

namespace Game {

class BaseFX;
class HitEntity;
enum class DamageType;

/// A trigger volume that, while active, keeps the list of colliders inside it and shows its effect. A permanent area
/// (no duration) is active exactly while its object is enabled; a timed one is activated by whoever spawns it and
/// ends by itself.
class EffectArea : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<EffectArea>& type);

    virtual void Activate();
    virtual void Activate(Ref<HitEntity> initiator);
    virtual void Deactivate();
    bool IsActive() const { return effectIsActive; }

    void SetIgnorable(std::vector<Ref<Collider>> colliders) { ignoreColliders = std::move(colliders); }
    void UpdateAffectedColliders(const std::vector<Ref<Collider>>& colliders, bool remove);
    void UpdateAffectedColliders(const Ref<Collider>& collider, bool remove);

    int AffectedCollidersCount() const { return static_cast<int>(affectedColliders.size()); }
    Ref<HitEntity> Initiator() const { return areaInitiator; }

    bool DebugLog = false;
    Ref<Collider> TriggerCollider; ///< its own collider when unset
    float EffectDuration = 0;      ///< seconds; 0 is permanent
    LayerMask AffectedLayers;
    Ref<BaseFX> VisualEffects;

protected:
    void OnCreate() override;
    void OnStep() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void StartEffect();
    virtual void StopEffect() {}
    virtual void TriggerEntered(Collider& other);
    virtual void TriggerLeft(Collider& other);
    /// The colliders overlapping the sensor's shape now.
    virtual std::vector<Ref<Collider>> CheckTrigger(const Ref<Collider>& sensor) const;

    /// Drops colliders destroyed or switched off inside: they are counted again when they come back and enter.
    void ForgetInactiveColliders();

    std::vector<Ref<Collider>> affectedColliders;
    Ref<HitEntity> areaInitiator;

private:
    void OnTriggerEnter(Collider& other) final { TriggerEntered(other); }
    void OnTriggerExit(Collider& other) final { TriggerLeft(other); }

    bool effectIsActive = false;
    std::vector<Ref<Collider>> ignoreColliders;
    float activationTime = 0;
};

/// An area whose sphere grows (or shrinks) from its starting radius for as long as it stays between its bounds.
class EffectGrowingArea : public EffectArea {
public:
    static void Describe(TypeInfo<EffectGrowingArea>& type);

    void Activate() override;
    using EffectArea::Activate;
    /// Only a sphere changes.
    void SetAreaRadius(float radius);
    void AutoChangeSize();
    float Radius() const { return currRadius; }

    bool DebugLog_EGArea = false;
    float MinRadius = 1;     ///< units
    float MaxRadius = 1;     ///< units
    float GrowPerSecond = 0; ///< units a second, negative to shrink
    bool StartFromMin = true;

protected:
    void OnCreate() override;
    void OnStep() override;
    /// The radius every activation starts from.
    void RestartRadius();

private:
    float defaultRadius = 1;
    float currRadius = 1;
    Ref<SphereCollider> sphereTriggerCollider;
};

/// A growing area that hurts every entity inside it once every `TicPeriod`: fire, gas, acid.
class DamageOverTimeArea : public EffectGrowingArea {
public:
    static void Describe(TypeInfo<DamageOverTimeArea>& type);

    DamageOverTimeArea();

    void Activate() override;
    using EffectArea::Activate;
    void Deactivate() override;

    void SetIgnorable(std::vector<Ref<HitEntity>> entities) { ignoreHitEntities = std::move(entities); }
    using EffectArea::SetIgnorable;
    /// From the colliders inside now.
    void UpdateAffectedHitEntities(bool remove);
    void UpdateAffectedHitEntities(const std::vector<Ref<HitEntity>>& entities, bool remove);
    void UpdateAffectedHitEntities(Ref<HitEntity> entity, bool remove);
    /// One damage tick.
    void HitThemAll();

    int AffectedHitEntitiesCount() const { return static_cast<int>(affectedHitEntities.size()); }

    bool DebugLog_DoTArea = false;
    float TicPeriod = 1; ///< seconds
    float DamagePerTic = 100;
    Game::DamageType DamageType;

protected:
    void OnStep() override;
    void StartEffect() override {}
    void TriggerEntered(Collider& other) override;
    void TriggerLeft(Collider& other) override;

private:
    std::vector<Ref<HitEntity>> affectedHitEntities;
    std::vector<Ref<HitEntity>> ignoreHitEntities;
    float lastTicTime = 0;
};

} // namespace Game
