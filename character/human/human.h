#pragma once

#include "character/health/hit_entity.h"
#include "character/human/attack_state.h"
#include "core/pools/initable.h"
#include "core/timing/slow_update_proc.h"
#include "platform/physics/contact.h"

namespace Platform {
class AudioClip;
class AudioSource;
class ParticleSystem;
class RigidBody;
} // namespace Platform

namespace Game {

class AnimationController;
class Transformer;
class WeaponController;
enum class WeaponArchetype;

/// A person with a body: a model, a rigid body, an animation controller and weapons. It turns into a ragdoll and back,
/// steps and splashes audibly, drowns, is knocked down by hard contacts and sudden speed, and alarms people when hit.
class Human : public HitEntity, public IInitable, public ContactListener {
public:
    static constexpr float OnBackCollisionRelativeForceCouter = 2;
    static constexpr float OnBigDynamicCollisionForceCounter = 3;
    static constexpr float VelocityReduction = 5;
    static constexpr float VelocityTreshold = 35;
    static constexpr float AlarmShoutRange = 20;
    static constexpr float MinVelocityToFall = 22; ///< units a second
    static constexpr float CheckSpeedTime = 2;     ///< seconds after enabling with no speed check
    static constexpr float lowInputMultiplier = 4;
    static constexpr float MinPlayerHealthToHealthPack = 50;

    static void Describe(TypeInfo<Human>& type);

    Ref<Object> CurrentRagdoll() const { return currentRagdoll; }
    Ref<Object> GetCurrentRagdoll() const { return currentRagdoll; }

    // Knock-down immunity is a count of requests: true adds one, false takes one away.
    bool RDCollInvul() const { return rdCollInvulCount > 0; }
    void SetRDCollInvul(bool on);
    bool RDExpInvul() const { return rdExpInvulCount > 0; }
    void SetRDExpInvul(bool on);
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }
    void SetRDFullInvul(bool on);

    virtual Ref<RigidBody> MainRigidbody();

    void Initialization(bool setUpHealth, bool reg) override;
    void InitializationWithoutHPAndAnimator();
    void SetRootModel(Ref<Object> model) { rootModel = model; }

    void Init() override;
    void DeInit() override;

    WeaponArchetype GetWeaponType() const;
    Game::RangedWeaponType GetRangedWeaponType() const;
    bool ChangeTypeOfWeapon(WeaponArchetype archetype);
    bool CheckWeaponAmmoExist() const;
    void Aim(bool status);
    void Attack();
    void Attack(Ref<HitEntity> target);
    void Attack(Vector3 direction);
    /// Turns this step's fire input into a request for the animator.
    AttackState& UpdateAttackState(bool attack);

    Ref<Object> GetHips();
    Ref<Object> GetMetarig();
    static Ref<Object> GetHipsTransform(Object& model);
    Ref<Object> GetRagdollHips() const;
    /// Poses `ragdoll` like `mainModelTransform`, bone by bone by name, giving bodies the hit's velocity.
    void CopyTransformRecurse(Object& mainModelTransform, Object& ragdoll);
    void ClearCurrentRagdoll();
    void CheckReloadOnWakeUp();

    void Drowning(float waterHeight, float drowningDamageMult) override;
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
               float defenceReduction) override;
    void OnDie() override;

    virtual void Footsteps();
    virtual void Swim();
    virtual void OnDieSpecific();
    virtual void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Vector3 forceVector, bool isDrowning);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Ref<Object>& initRagdoll, bool isDrowning);
    virtual void DropPickup();
    virtual void OnCollisionSpecific(const Collision& col);
    virtual void VelocityCheck();

    void OnCollisionEnter(const Collision& collision) override;

    Ref<Platform::AudioSource> AudioSource;
    std::vector<Ref<AudioClip>> footsteps;
    bool IsSwiming = false;
    bool IsDrowning = false;
    std::vector<Ref<AudioClip>> SwimSplashes;
    float SwimOffset = -1.6f; ///< the body's height against the water surface
    float SwimLerpMult = 5;
    float DamagePerDrow = 10;
    Ref<ParticleSystem> WaterEffect;
    Ref<Object> Ragdoll;         ///< template of the default ragdoll
    Ref<Object> RagdollWakeUper; ///< template; without one no contact damage and no getting up
    float DestroyTime = 0;       ///< seconds a death ragdoll stays; 0 keeps it
    int LayerNumber = 12;        ///< the ragdoll's physics layer
    Ref<Object> rootModel;       ///< the visible model
    Ref<RigidBody> rigidbody;
    bool IsTransformer = false;
    Ref<Game::Transformer> Transformer;
    float OnCollisionKnockingTreshold = 10;
    Ref<Object> currentRagdoll;
    Ref<Component> ragdollDrowning;
    float DestroyRagdollTime = 0; ///< game time; 0 when none is pending
    Ref<AnimationController> animController;
    Ref<WeaponController> weaponController;
    bool Remote = false;
    Ref<Object> specificRagdoll;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    /// The physics layer named "BigDynamic", once looked up.
    static inline int bigDynamicLayerNumber = -1;

    float timeToClipEnd = 0;
    int footstepIndex = 0;
    int SplashIndex = 0;
    std::unique_ptr<SlowUpdateProc> slowUpdateProc;
    Vector3 lastPosition;
    float checkSpeedTimer = 0;
    Vector3 velocityDamage;
    AttackState attackState;

private:
    Ref<HitEntity> FindCollisionDriver(const Collision& col) const;

    int rdCollInvulCount = 0;
    int rdExpInvulCount = 0;
    Ref<RigidBody> mainRigidbody;
    Ref<Object> metarig;
    Ref<Object> hips;
};

} // namespace Game
