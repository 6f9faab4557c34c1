// A mech's weapons while the hero drives it: two guns on its laser points fired together by "Fire", within the
// directions its guns can face, and a launcher fired by "Fire2", which homes when its missiles do.
#pragma once

#include "core/game.h"

namespace Platform {
class AudioSource;
class Image;
} // namespace Platform

namespace Game {
class HitEntity;
class RangeWeaponProjectile;
class RangedWeapon;
class VehicleStatus;
class Weapon;
} // namespace Game

namespace Game::Mech {

class DrivableMech;

class MechGunController : public Component {
public:
    static constexpr std::string_view FirstWeaponShootStateName = "Fire";
    static constexpr std::string_view SecondWeaponShootStateName = "Fire2";
    static constexpr float MinFacing = -0.2f; ///< the most a permitted shot may lean toward the body's front

    static void Describe(TypeInfo<MechGunController>& type);

    void Init(Ref<DrivableMech> drivableMech, Ref<HitEntity> driver);
    void DeInit();
    /// Whether the guns may shoot that way: anywhere, or within the sector about the body's -forward axis.
    bool DirectionPermittedForShooting(Vector3 shootingDirection) const;

    bool LimitedShotDirections = false;
    int PermittedAngleForShooting = 25; ///< half the sector's width, degrees
    Ref<Object> RangedWeaponPrefab;
    Ref<Object> LauncherPrefab;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<HitEntity> Owner() const;
    void InitLauncher(const Ref<HitEntity>& driver);
    Ref<RangedWeapon> InitRangedWeapon(const Ref<Object>& point, const Ref<HitEntity>& driver);
    void Shooting();
    void ShootFromRangeWeaponProjectile();
    void ShootFromRangedWeapons();
    void RefreshIndicator();
    void WeaponAttackEvent(Ref<Weapon> weapon);
    void OverallWeaponAttackEvent(Ref<Weapon> weapon);
    void InflictDamageEvent(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vector3 hitPos,
                            Vector3 hitVector, float defenceReduction);
    void Release(Ref<RangedWeapon> weapon);

    Ref<AudioSource> audioSource;
    Ref<RangedWeapon> rangedWeapon1;
    Ref<RangedWeapon> rangedWeapon2;
    Ref<RangeWeaponProjectile> rangeWeaponProjectile;
    Ref<Image> RechargeIndicator;
    Ref<VehicleStatus> vehStatus;
    Ref<DrivableMech> currentMech;
};

} // namespace Game::Mech
