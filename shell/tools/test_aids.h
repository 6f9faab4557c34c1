#pragma once

#include "character/health/hit_entity.h"
#include "core/game.h"

namespace Game {

/// Hurts or fells an entity from the development panel, and lets the help offers come again at once.
class TestsHelper : public Component {
public:
    static void Describe(TypeInfo<TestsHelper>& type);

    /// `dmg` of instant damage, from nobody.
    void SetDamage();
    /// A person becomes a ragdoll, who gets up again when `CanWakeUp`.
    void ChangeOnRagdoll();
    /// No cooldown between help offers.
    void HelpfulAds();

    Ref<HitEntity> CurrentHitEntity; ///< the player when none is given
    float dmg = 100;
    bool CanWakeUp = true;
    // Trigger flags, for `SetDamage`, `ChangeOnRagdoll` and `HelpfulAds`.
    bool damage = false;
    bool ragdoll = false;
    bool adsReset = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void TakePlayer();
};

/// A target that never loses health and reports the damage it took over each span of `time` seconds.
class DPSMeter : public HitEntity {
public:
    static void Describe(TypeInfo<DPSMeter>& type);

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
               float defenceReduction) override;

    float time = 10;
    float curDmg = 0;
    float timer = 0;
    bool TimerStarted = false;

private:
    void OnStep() override;
};

/// Copies position, rotation or scale from one hierarchy onto a like one, name by name.
class TransformTweaker : public Component {
public:
    static void Describe(TypeInfo<TransformTweaker>& type);

    void Tweak();

    Ref<Object> TargetTransform;
    Ref<Object> ChangeableTransform;
    bool recursive = false;
    bool copyLocalValue = true;
    int howDeep = 0;
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyScale = false;
    bool tweak = false; ///< a trigger flag for `Tweak`

private:
    void OnFrame() override;
    void Copy(Object& from, Object& to, int& expanded) const;
};

class SimpleUnit;

/// The units that `UpdateManager` moves, registered by themselves.
class UpdateContainer : public Asset {
public:
    static void Describe(TypeInfo<UpdateContainer>& type);

    void Register(SimpleUnit& unit);
    void Unregister(SimpleUnit& unit);
    const std::vector<Ref<SimpleUnit>>& Units() const { return units; }

private:
    void OnLoad() override { units.clear(); }
    void OnUnload() override;

    std::vector<Ref<SimpleUnit>> units;
};

/// A unit drifting at a random velocity, moved by the central loop rather than by a frame hook of its own.
class SimpleUnit : public Component {
public:
    static void Describe(TypeInfo<SimpleUnit>& type);

    void DoUpdate(float deltaTime, float val);
    void NewParam() {}

    Ref<UpdateContainer> m_Container;
    Vector3 velocity;
    bool UpdateMe = true;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateMe = true; }
    void OnDisable() override { UpdateMe = false; }
    void OnDestroy() override;
};

/// The central loop: every frame, every registered unit that wants it moves by one frame.
class UpdateManager : public Component {
public:
    static void Describe(TypeInfo<UpdateManager>& type);

    Ref<UpdateContainer> m_container;

private:
    void OnFrame() override;
};

/// A plain record of a unit: its transform and its velocity.
struct SimpleStruct {
    SimpleStruct(Ref<Object> transform, Vector3 velocity) : transform(std::move(transform)), velocity(velocity) {}

    Ref<Object> transform;
    Vector3 velocity;
};

} // namespace Game
