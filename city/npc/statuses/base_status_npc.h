#pragma once

#include "character/health/hit_entity.h"
#include "core/pools/initable.h"
#include "core/timing/slow_update_proc.h"
#include "platform/physics/contact.h"

namespace Game {

class BaseNPC;
class DummyDriver;
class Player;
class RagdollWakeUper;
class WaterSensor;

/// The health of an NPC: a hit with an attacker alarms those around, a hard knock or a shove throws it down, and its
/// death drops pickups and sends it back to its pool.
class BaseStatusNPC : public HitEntity, public IInitable, public ContactListener {
public:
    static constexpr float AlarmShoutRange = 20;
    static constexpr float OnBigDynamicCollisionForceCounter = 3;
    static constexpr float OnBackCollisionRelativeForceCouter = 2;
    static constexpr float OnCollisionKnockingTreshold = 10;
    static constexpr float MinVelocityToFall = 8;
    static constexpr float CheckSpeedTime = 2;
    static constexpr float MinPlayerHealthProcentForHealthPack = 0.25f;

    static void Describe(TypeInfo<BaseStatusNPC>& type);

    void Init() override;
    void DeInit() override {}
    virtual void OnStatusAlarm(Ref<HitEntity> disturber);
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
               float defenceReduction) override;
    void OnDie() override;
    /// A knock-down, by a collision or, with none, by a shove.
    virtual void OnCollisionSpecific(const Collision* collision) { (void)collision; }
    virtual void DropPickup();

    /// What a death leaves behind.
    struct Drops {
        bool money = false;
        bool healthPack = false;
        bool bodyArmor = false;
        bool energy = false;
    };
    /// By the player's health, over its maximum, and the two chances already drawn.
    static Drops ChooseDrops(float playerHealthShare, bool transformersGame, bool isTransformer, bool healthChance,
                             bool armourChance);
    /// The driver of the vehicle on the other side of the collision, if any.
    static Ref<HitEntity> FindCollisionDriver(const Collision& collision);

    Ref<Game::BaseNPC> BaseNPC;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnCollisionEnter(const Collision& collision) override;

    static inline int bigDynamicLayerNumber = -1;
    bool isTransformer = false;

private:
    void ShoveCheck();

    SlowUpdateProc slowUpdateProc{[this] { ShoveCheck(); }, 1};
    Vector3 lastPosition;
    float checkSpeedTimer = 0;
};

/// A person or a robot: the player's attacks and kills are crimes, water drowns it, and a knock-down or death swaps
/// its body for a ragdoll that may get up again.
class HumanoidStatusNPC : public BaseStatusNPC {
public:
    static constexpr float DeductedHpForDrowning = 12;
    static constexpr float VelocityTreshold = 30;
    static constexpr float VelocityReduction = 5;
    static constexpr std::string_view HipsPath = "metarig/hips";

    static void Describe(TypeInfo<HumanoidStatusNPC>& type);

    void Init() override;
    void DeInit() override;
    void Drowning(float waterHight, float drowningDamageCounter) override;
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
               float defenceReduction) override;
    void OnDie() override;
    void OnCollisionSpecific(const Collision* collision) override;

    virtual void ReplaceOnRagdoll(bool canWakeUp);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Vector3 forceVector);
    /// As the others, with `health` > 0 deciding whether it may get up.
    virtual void ReplaceOnRagdoll(float health, Ref<Object>& initedRagdoll);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Ref<Object>& initedRagdoll);
    /// The hips of the ragdoll in use, or none.
    Ref<Object> GetRagdollHips() const;
    Ref<Object> CurrentRagdoll() const { return currentRagdoll; }
    /// Its coming death is nobody's crime: it is being swept away.
    void CountNoCrime() { noCrime = true; }
    /// Authoring: points every body-part hit box below at this.
    void SetupInChildrenDamageReciever();

    Ref<Game::WaterSensor> WaterSensor;
    bool Ragdollable = true;
    Ref<Object> Ragdoll;
    float RagdollDestroyTime = 0; ///< seconds a dead ragdoll stays
    Ref<Object> RagdollWakeUper;  ///< template
    bool IsTransformer = false;
    float LastWaterHeight = 0;

protected:
    void OnCreate() override;

    static inline int SmallDynamicLayerNumber = -1;

private:
    void Replace(bool canWakeUp, Ref<Object>& initedRagdoll);
    void CopyTransformRecurse(const Object& model, Object& ragdoll) const;

    Ref<Object> currentRagdoll;
    Ref<Game::RagdollWakeUper> currentWakeUper;
    Vector3 ragdollStartVelocity;
    bool noCrime = false;
};

/// The hit box of whoever sits at the wheel: an AI driver or the player.
class DriverStatus : public HitEntity {
public:
    static void Describe(TypeInfo<DriverStatus>& type);

    void Init(Ref<Object> originalDriverGO, bool Vulnerable);
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
               float defenceReduction) override;
    void OnDie() override;

    bool IsPlayer() const { return isPlayer; }
    bool InArmoredVehicle() const { return inArmoredVehicle; }

private:
    Ref<Object> driver;
    Ref<Game::DummyDriver> dummyDriver;
    Ref<Game::Player> playerScript;
    bool isPlayer = false;
    bool inArmoredVehicle = false;
};

/// A hit box on a body part that hands its hits to the entity it belongs to.
class BodyPartDamageReciever : public HitEntity {
public:
    static void Describe(TypeInfo<BodyPartDamageReciever>& type);

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
               float defenceReduction) override;

    Ref<HitEntity> RerouteEntity;
    float DamageCounter = 1;
};

} // namespace Game
