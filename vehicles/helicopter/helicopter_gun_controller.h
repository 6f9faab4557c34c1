// The armed helicopter's minigun and rocket launcher, fired at the crosshair while it is airborne.
#pragma once

#include "core/game.h"

namespace Platform {
class AudioSource;
class Image;
} // namespace Platform

namespace Game {

class DrivableHelicopter;
class HelicopterController;
class HitEntity;
class Player;
class RangeWeaponProjectile;
class RangedWeapon;
class VehicleStatus;
class Weapon;

/// Pooled, and held by the helicopter while it is flown. Its two weapons are pooled too and owned by the pilot;
/// "Fire" shoots the minigun, "Fire2" the launcher, whose rockets leave its points in turn.
class HelicopterGunController : public Component {
public:
    static constexpr std::string_view MinigunShootStateName = "Fire";
    static constexpr std::string_view LauncherShootStateName = "Fire2";
    static constexpr float MinigunXMaxAngle = 45, MinigunYMaxAngle = 70;
    static constexpr float LauncherXMaxAngle = 10, LauncherYMaxAngle = 70;

    static void Describe(TypeInfo<HelicopterGunController>& type);

    void Init(Ref<DrivableHelicopter> drivableHelicopter, Ref<Player> driver);
    void DeInit();
    void SetShootIndicator();
    void Shooting();
    void ShootFromWeapon(Ref<RangedWeapon> weapon, float xMaxAngle, float yMaxAngle);

    Ref<Object> MinigunPrefab;  ///< a `RangedWeapon`
    Ref<Object> LauncherPrefab; ///< a `RangeWeaponProjectile`
    std::vector<Ref<Object>> launcherPoints;
    int currentLauncherPointIndex = 0;
    Ref<RangedWeapon> minigunInstance;
    Ref<RangeWeaponProjectile> launcherInstance;
    Ref<DrivableHelicopter> currentHelicopter;
    Ref<HelicopterController> helicopterController;
    Ref<VehicleStatus> vehStatus;
    Ref<Platform::Image> shootIndicator;
    Ref<Platform::AudioSource> audioSource;

private:
    void OnCreate() override;
    void OnStep() override;
    void InflictDamageEvent(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vector3 hitPos,
                            Vector3 hitVector, float defenceReduction);
    void OverallWeaponAttackEvent(Ref<Weapon> weapon);
    void RechargeStartedEvent(Ref<Weapon> weapon);
    void LauncherAttackEvent(Ref<Weapon> weapon);
    template <class T>
    Ref<T> Mount(const Ref<Object>& prefab, const Ref<Object>& point, Ref<Player> driver);
};

} // namespace Game
