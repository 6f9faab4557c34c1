#pragma once

#include "character/human/attack_state.h"
#include "combat/weapons/weapon.h"
#include "platform/animation/state_behaviour.h"

namespace Platform {
class AudioSource;
} // namespace Platform

namespace Game {

class BaseNPC;
class MeleeWeapon;
class RangedWeapon;
class WeaponForSmartHumanoidNPC;

/// The weapons of a Smart NPC: the set its kind carries, the one in hand, and the attack it asks of the animator.
/// The shots and blows themselves are fired from the animation states.
class SmartHumanoidWeaponController : public Component {
public:
    static void Describe(TypeInfo<SmartHumanoidWeaponController>& type);

    void Init(Ref<BaseNPC> npc);
    void DeInit();
    /// Names the victim of the next shot or blow; the animation fires it.
    void Attack(Ref<HitEntity> entity);
    /// The attack to play this frame: aiming and shooting with a gun, a blow with a melee weapon.
    const AttackState& UpdateAttackState(bool attack);
    /// Takes the first weapon of that archetype it may use; a gun needs ammunition.
    bool ActivateWeaponByType(WeaponArchetype archetype);
    /// False only for a gun in hand without ammunition.
    bool CheckCurrentWeaponAmmoExist() const;
    void ChangeWeapon(Ref<Weapon> newWeapon);
    /// Opens the damage volume of the blow its clip plays; a weapon without one strikes the victim within reach.
    void MeleeWeaponAttack(int attackState);
    /// The shot of the shooting clip, at the named victim.
    void AttackWithWeapon();
    void InvokedAttack() { AttackWithWeapon(); }
    void HideWeapon();
    void ShowWeapon();

    Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    WeaponArchetype CurrentArchetype() const;
    /// The gun in hand, or none.
    Ref<RangedWeapon> Ranged() const;
    /// The melee weapon in hand, or none.
    Ref<MeleeWeapon> Melee() const;
    Ref<HitEntity> Victim() const { return attackTargetParameters.Victim; }

    static constexpr float BareBlowReach = 2.2f; ///< a blow without a damage volume lands this far in front

    bool DebugLog = false;
    Ref<AudioSource> WeaponAudio;
    std::vector<Ref<Weapon>> Weapons;

protected:
    void OnEnable() override { CheckReloadOnWakeUp(); }
    void CheckReloadOnWakeUp();
    void InitWeapon(Ref<Weapon> newWeapon);
    void DeInitWeapon();
    void PerformAttackEvent(Ref<Weapon> weapon);
    void RechargeStartedEvent(Ref<Weapon> weapon);
    void InflictDamageEvent(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vector3 hitPosition,
                            Vector3 hitVector, float defenceReduction);

    Ref<BaseNPC> npc;
    Ref<HitEntity> controllerOwner;
    Ref<Object> usingWeapons;
    Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    Ref<Weapon> currentWeapon;
    AttackTargetParameters attackTargetParameters;
    AttackState attackState;
};

/// A pooled set of an NPC kind's weapons: at `Init` its two placeholders go into the NPC's hands.
class WeaponForSmartHumanoidNPC : public Component {
public:
    static void Describe(TypeInfo<WeaponForSmartHumanoidNPC>& type);

    void Init(Ref<BaseNPC> npc, Ref<SmartHumanoidWeaponController> parentWeaponController);
    void DeInit();
    /// The first time finds its weapons; later restores each gun's reserve to what it started with.
    void WeaponsInitialize();
    static void MovePlaceholder(Object& placeHolder, Object& toTransform);

    Ref<Object> RightHandWeaponPlaceholder;
    Ref<Object> LeftHandWeaponPlaceholder;

private:
    std::vector<Ref<Weapon>> weaponsInCase;
    std::vector<int> weaponsStartAmmo;
    Ref<SmartHumanoidWeaponController> currentWeaponController;
};

/// On the shooting states of a Smart NPC's animator: one shot per cycle, the cycle as long as the gun's delay.
class NPCShootingAssistant : public StateBehaviour {
public:
    static constexpr float cycleEnd = 0.9f;

    static void Describe(TypeInfo<NPCShootingAssistant>& type);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;

private:
    Ref<SmartHumanoidWeaponController> weaponController;
    bool shooted = false;
};

/// On the melee states of a Smart NPC's animator: strikes once per entry, when the clip has wound up.
class NPCMeleeHitAssistant : public StateBehaviour {
public:
    static constexpr float impactShare = 0.35f; ///< of the clip, where the blow meets

    static void Describe(TypeInfo<NPCMeleeHitAssistant>& type);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;

private:
    Ref<SmartHumanoidWeaponController> weaponController;
    int meleeAttackState = 0;
    bool hitted = false;
};

} // namespace Game
