#pragma once

#include "combat/weapons/weapon.h"
#include "platform/animation/state_behaviour.h"
#include "platform/physics/contact.h"

namespace Platform {
class Collider;
}

namespace Game {

class MeleeDamageTrigger;
class Player;
class WeaponController;
enum class MeleeAttackState;

/// A close-combat weapon, fists and kicks included. The animation strikes: an attack state tells the weapon which of
/// its attacks began, and that attack's damage volume opens a fifth into the animation and closes at its end. Each
/// entity that is not a friend of the wielder is hit once per swing.
class MeleeWeapon : public Weapon {
public:
    enum class MeleeWeaponType { Hand, Knife, DoubleHand, BattleAxe };

    struct MeleeAnim {
        static void Describe(TypeInfo<MeleeAnim>& type);

        MeleeAttackState AnimationState;
        Ref<MeleeDamageTrigger> DamageTrigger;
        float AnimationLength = 1; ///< seconds, at the attack speed in force
    };

    static constexpr float AlarmRange = 5; ///< units

    static void Describe(TypeInfo<MeleeWeapon>& type);

    void Init() override;
    void DeInit() override;
    void Attack(Ref<HitEntity>) override {}
    void Attack(Ref<HitEntity>, Vector3) override {}
    void Attack(Ref<HitEntity>, Ref<HitEntity>) override {}

    /// `Idle` while cooling down, `None` without attacks, else one of its attacks at random.
    MeleeAttackState GetMeleeAttackState();
    /// Times the damage volume of the attack with that state id.
    void MeleeAttack(int attackState);
    void SetDamage(float newDamage);
    /// Takes a faster attack speed of the player's; never a slower one.
    void UpdateStats(Ref<Player> wielder);
    void UpdateDelay(float attackSpeed);
    void InitUpgrades();
    void DamageTriggerActivator(bool activate);
    /// For animation events: alarms the people around the player's blow.
    void HitAlarm();

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;

private:
    void OnCreate() override;
    void OnDisable() override;

    Routine TriggerController(Ref<MeleeDamageTrigger> trigger, float timer, bool status);

    int animationRandom = 0;
    float meleeWeaponPlayerAttackSpeed = 1;
    float baseDelay = 0;
    std::vector<float> animationsLength; ///< as authored
    Ref<Player> player;
    bool upgradesReady = false;
};

/// The trigger volume of one melee attack.
class MeleeDamageTrigger : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<MeleeDamageTrigger>& type);

    void Init(Ref<MeleeWeapon> weapon);
    /// Opening it lets everyone be hit once more.
    void SetAttackStatus(bool status);

    bool DebugLog = false;
    Ref<Collider> DamageTrigger; ///< the collider on this object when unset
    float Damage = 0;            ///< a copy of the weapon's, kept by the weapon

private:
    void OnTriggerEnter(Collider& other) override;
    /// The blow's own effect at the point struck, after the one that every hit shows.
    static void ShowBlow(const HitEntity& victim, Vector3 at);

    Ref<HitEntity> owner;
    Ref<MeleeWeapon> parentWeapon;
    std::vector<Ref<HitEntity>> hitedObjectsList;
};

/// On an attack state of the character's animator: tells the weapon controller which attack began, once per entry.
class MeleeHitAssistant : public StateBehaviour {
public:
    static void Describe(TypeInfo<MeleeHitAssistant>& type);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;

private:
    Ref<WeaponController> weaponController;
    int previousInteger = 0;
    int meleeAttackState = 0;
};

} // namespace Game
