#pragma once

#include "combat/weapons/weapon.h"
#include "platform/animation/state_behaviour.h"

namespace Game {

class JointAmmoContainer;
class Player;
class WeaponController;
enum class RangedAttackState;

/// A hit-scan firearm: a cartridge and a reserve, timed reloads, no fire at friends, a spread of rays cast through
/// `TargetManager`, a trace for each ray, and an alarm around the player's muzzle.
class RangedWeapon : public Weapon {
public:
    static constexpr const char* MuzzleName = "Muzzle";
    static constexpr float TimeToDisableBigGunModel = 1; ///< seconds without a state query that hide a big gun

    static void Describe(TypeInfo<RangedWeapon>& type);

    RangedWeapon();

    void Init() override;
    void DeInit() override;
    void Attack(Ref<HitEntity> owner) override;
    void Attack(Ref<HitEntity> owner, Vector3 direction) override;
    void Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) override;

    /// Shots in the cartridge; for a player's weapon that runs on stamina, the shots its stamina pays for.
    virtual int AmmoInCartridgeCount() const;
    virtual void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    /// The reserve and the cartridge.
    virtual int AmmoCount() const;
    /// "cartridge / reserve", or the cartridge alone for endless ammunition.
    virtual std::string AmmoCountText() const;
    /// Whether it may shoot now. Begins a reload of an empty cartridge when it can.
    virtual RangedAttackState GetRangedAttackState();
    /// 0 or less spends a shot (or stamina); above 0 adds to the reserve.
    virtual void ChangeAmmo(int amount);

    /// Takes one shot when the state allows it.
    bool PrepareAttack();
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    Vector3 ScatterVector() const { return GetScatterVector(); }

    void CheckRecharge();
    /// Starts the reload routine whatever the state.
    void RechargeCall();
    void RechargeStart();
    void RechargeFinish();
    /// Empties the cartridge into the reserve.
    void Discharge();
    /// Reload progress: above 1 once it is over.
    float GetRechargeStatus() const;

    void MakeShootTrace(Vector3 directionVector, float traceLength);
    void OnShootAlarm(Ref<HitEntity> owner, Ref<HitEntity> victim);
    void PlayRechargeSound(const Ref<AudioSource>& source) const { PlaySound(source, RechargeSound); }
    void SetScatterCalculateFromMuzzle() { scatterCalculateFromMuzzle = true; }

    /// The reserve: the container's count, or `AmmoOutOfCartridgeCount` without one.
    int Reserve() const;

    Game::RangedWeaponType RangedWeaponType = Game::RangedWeaponType::None;
    bool BigGun = false; ///< the model shows only while in use
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    Ref<Object> Tracer;
    Ref<AudioClip> RechargeSound;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1; ///< seconds
    float ScatterAngle = 0;  ///< degrees, the half-angle of the spread
    float FireKickPower = 0;
    bool IsFiniteAmmo = true;   ///< false: endless ammunition
    float ShootAlarmRange = 10; ///< units; 0 or less raises none
    Ref<Object> Muzzle;         ///< the child "Muzzle" when unset
    bool IgnoreMuzzleDirection = false;
    bool IsRecharging = false;
    Ref<JointAmmoContainer> AmmoContainer;
    float RangedFireDistanceNPC = 15; ///< units
    int AmmoCartridgeCapacity = 1;
    int AmmoOutOfCartridgeCount = 0; ///< the reserve of a weapon without a container
    float EnergyCost = 0;            ///< stamina per shot; above 0 makes a player's weapon run on stamina

    Vector3 LastHitDirectionVector;
    Vector3 LastHitPosition;
    float LastGetStateTime = 0;

    AttackEvent AmmoChangedEvent;
    AttackEvent RechargeStartedEvent;
    AttackEvent RechargeSuccessfullEvent;
    AttackEvent AfterAttackEvent;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    Vector3 GetScatterVector() const;
    /// The friendly-fire test of a state query; `humanOnly` looks for a `Human` instead of any entity.
    bool AimsAtFriend(bool humanOnly) const;
    /// The stamina the player's weapon runs on, or none.
    float PlayerStamina() const;
    void SpendPlayerStamina(float amount) const;
    /// Only the default form's reserve reaches the store.
    bool HeldByDefaultPlayer() const;

    int ammoInCartridgeCount = 0;
    Ref<Player> player;

private:
    Routine Recharge();
    void ShootRay(Ref<HitEntity> owner, bool fromCamera, Vector3 direction);

    RoutineHandle rechargeRoutine;
    float rechargeStartTime = 0;
    float maxScatterRadius = 0;
    bool scatterCalculateFromMuzzle = false; ///< kept for the vehicle guns; nothing reads it
};

/// A ranged weapon whose barrel spins up before it fires.
class MinigunRangedWeapon : public RangedWeapon {
public:
    static void Describe(TypeInfo<MinigunRangedWeapon>& type);

    void DeInit() override;
    RangedAttackState GetRangedAttackState() override;

    Ref<Object> RotatedObject;
    Ref<Object> RotationAxisY;   ///< turns the barrel about its up axis; about the barrel's own x axis when unset
    float RotateToShooting = 10; ///< degrees a step the barrel needs before it fires
    float CrankingCounter = 1;   ///< spin gained a second

private:
    void OnStep() override;

    float currentRotateSpeed = 0; ///< degrees a step
};

/// A ranged weapon that takes its shots from the player's stamina.
class EnergyAmmoRangedWeapon : public RangedWeapon {
public:
    static void Describe(TypeInfo<EnergyAmmoRangedWeapon>& type);

    void DeInit() override {}
    int AmmoInCartridgeCount() const override;
    void SetAmmoInCartridgeCount(int count) override { ammoInCartridgeCount = count; }
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override;
    RangedAttackState GetRangedAttackState() override;
    void ChangeAmmo(int amount) override;

    float EnergyPerShot = 1;
};

/// On a shooting state of the character's animator: fires the current weapon as the state begins, and in every frame
/// from 90 % of its first loop on. The weapon's own delay decides which of these calls shoot.
class ShootingAssistant : public StateBehaviour {
public:
    static void Describe(TypeInfo<ShootingAssistant>& type);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;

private:
    Ref<WeaponController> weaponController;
    bool shooted = false;
};

} // namespace Game
