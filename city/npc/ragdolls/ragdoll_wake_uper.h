#pragma once

#include "character/health/hit_entity.h"
#include "platform/physics/contact.h"

namespace Platform {
class Animator;
class AnimatorGraph;
class RigidBody;
} // namespace Platform

namespace Game {

class Human;
class HumanoidStatusNPC;
class RagdollStatus;
class WaterSensor;

enum class RagdollState { Animated = 0, Ragdolled = 1, BlendToAnim = 2 };

/// Lets a fallen body lie until it is still, blends it from its lying pose into a get-up clip and hands control back
/// to the character it stands for; after a death it lets the body lie and go later. It and its `RagdollStatus` share
/// one pooled object, hung under the ragdoll's hips while in use.
class RagdollWakeUper : public Component {
public:
    struct BodyPart {
        Ref<Object> Transform;
        Vector3 StoredPosition;
        Quaternion StoredRotation;
    };

    static constexpr float getUpTransTime = 0.05f;
    static constexpr float ForceWakeupTime = 10;
    static constexpr float PushRigidbodiesRadius = 10;
    static constexpr float PushForce = 500;
    static constexpr float PeriodicDamage = 10;
    static constexpr float ResistTimeout = 3;

    static void Describe(TypeInfo<RagdollWakeUper>& type);

    void Init(Ref<Object> rootObject, float maxHp, float currentHp, const Game::Defence& newDefence,
              Game::Faction newFaction);
    bool IsPlayer() const { return static_cast<bool>(mainHuman); }
    Ref<HitEntity> OriginHitEntity() const { return mainHitEntity; }
    void OnHealthChange(float amount);
    void SetRagdollWakeUpStatus(bool wakeUp);
    void TryWakeup();
    void Drowning(float waterDepth);
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly);
    void PlaceEntityToRagdollPlace();
    static void SetupRagdollMark(Object& object);

    float BlendTime = 0.5f;
    LayerMask RayLayerMask;
    Ref<AnimatorGraph> WakeUpAnimController; ///< the get-up clips, given to the ragdoll's animator
    float WakeUpFromChestAnimLength = 1.8f;
    float WakeUpFromBackAnimationLength = 1.8f;
    RagdollState CurrentState = RagdollState::Ragdolled;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    Routine ReplaceAfterGetUp();
    /// After the hero's own body got up: the camera back on foot, the hero upright and in control again.
    static void ReturnPlayerOnFeet(Human& human);
    Ref<Object> Bone(std::string_view name) const;

    static inline int BigDynamicLayerNumber = -1;

    float rdEndTime = -100;
    Vector3 rdHipPosition;
    Vector3 rdHeadPosition;
    Vector3 rdFeetPosition;
    std::vector<BodyPart> bodyParts;
    Ref<Animator> anim;
    Ref<Object> rootTransform;
    Ref<Object> mainObject;
    Ref<HitEntity> mainHitEntity;
    Ref<Human> mainHuman;
    Ref<HumanoidStatusNPC> humanoidNPC;
    float currentReplaceTime = 0;
    Ref<RagdollStatus> rdStatus;
    float ragDollDestroyTime = 0;
    float knockdownTime = 0;
    float resistTime = 0;
};

class RagdollDamageReciever;

/// The health of a body while it lies as a ragdoll.
class RagdollStatus : public HitEntity {
public:
    static constexpr float CanNotWakeUpSpeedPlayer = 0.3f;
    static constexpr float CanNotWakeUpSpeedNpc = 0.1f;
    static constexpr float BeginCheckWakeUpAbilityTime = 1;
    static constexpr float CheckWakeUpAbilityPeriod = 1;
    static constexpr float HeadDamageMultiplier = 5;
    static constexpr float DefaultDamageMultiplier = 1;
    static constexpr std::string_view HeadName = "head";
    static constexpr std::string_view ChestName = "chest";
    static constexpr float ToSpecificBodyForceCounter = 1.5f;
    static constexpr std::string_view SourcedBonesNames[] = {"hips",        "head",   "chest", "upper_arm.L",
                                                             "upper_arm.R", "shin.L", "shin.R"};

    static void Describe(TypeInfo<RagdollStatus>& type);

    void Init(float maxHp, float currentHp, const Game::Defence& newDefence, Ref<Object> rootObject,
              Game::Faction newFaction);
    void DeInit();
    void CheckWakeUpAbility();
    void ApplyForce(const Ref<RigidBody>& appliedBodyPart, Vector3 force);
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
               float defenceReduction) override;
    void OnDie() override;
    void Drowning(float waterDepth, float counter) override;

    Ref<RagdollWakeUper> WakeUper() const { return wakeUper; }
    Ref<Object> MainRootObject() const { return mainRootObject; }

    Ref<Object> BoneSource;
    Ref<Game::WaterSensor> WaterSensor;

private:
    Routine WakeUpCheck();

    Ref<RagdollWakeUper> wakeUper;
    std::vector<Ref<RagdollDamageReciever>> damageRecievers;
    float canNotWakeUpSpeed = CanNotWakeUpSpeedNpc;
    Ref<Object> mainRootObject;
    std::vector<Ref<RigidBody>> rigidbodies;
    RoutineHandle wakeUpCheck;
};

/// Hung on the main bones of a lying body: hits and hard knocks become damage to the body and pushes.
class RagdollDamageReciever : public HitEntity, public ContactListener {
public:
    static constexpr float OnCollisionKnockingTreshold = 6;
    static constexpr float MaxVelocityCounter = 15;
    static constexpr float AppliedForceReducer = 20;

    static void Describe(TypeInfo<RagdollDamageReciever>& type);

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
               float defenceReduction) override;
    void OnDie() override {}
    void DeInit();
    float Magnitude() const;
    Ref<RigidBody> BodyPartRigidbody() const { return rigidBody; }

    Ref<RagdollStatus> RdStatus;
    Ref<Object> RecieverSensor;
    Ref<RigidBody> rigidBody;
    Ref<Object> rootParent;
    float DamageMultiplier = 1;

private:
    void OnCollisionEnter(const Collision& collision) override;

    static inline int terrainLayer = -1;
    static inline int simpleStaticLayer = -1;
    static inline int complexStaticLayer = -1;
    static inline int waterLayer = -1;
};

/// Keeps a body afloat at the water's surface while the player can see it.
class RagdollDrowning : public Component {
public:
    static constexpr float FloatingForce = 1100;
    static constexpr float ClampVelocity = 0.5f;

    static void Describe(TypeInfo<RagdollDrowning>& type);

    void Init(Ref<Object> hipsTransform, float hight);

private:
    void OnDisable() override { isInit = false; }
    void OnStep() override;

    float waterHight = 0;
    Ref<RigidBody> hips;
    bool isInit = false;
};

/// Marks the hips of a dead body, for explosions to find.
class RagdollMark : public Component {
public:
    static void Describe(TypeInfo<RagdollMark>&) {}
};

} // namespace Game
