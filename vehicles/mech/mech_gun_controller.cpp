/*
 * Fires a mech's guns while it is ridden. Init takes a launcher and up to two ranged weapons from
 * the pool, hangs them on the mech, gives them the driver as owner and subscribes to their events.
 * Each frame the buttons are read, the aim is cast from the camera and the weapons attack; their
 * events come back here for sounds, effects, recharge and damage. DeInit has to undo the
 * subscriptions before the weapons return to the pool.
 */
#include "vehicles/mech/mech_gun_controller.h"

#include "camera/controls/control_panel.h"
#include "camera/controls/controls.h"
#include "character/health/damage_type.h"
#include "character/health/hit_entity.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/projectiles/projectile.h"
#include "combat/projectiles/range_weapon_projectile.h"
#include "combat/targeting/target_manager.h"
#include "combat/weapons/weapon_manager.h"
#include "core/pools/pool_manager.h"
#include "core/sound/point_sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "vehicles/mech/drivable_mech.h"
#include "vehicles/vehicle_status.h"

namespace Game::Mech {

REGISTER_CLASS(MechGunController, Component);

void MechGunController::Describe(TypeInfo<MechGunController>& type)
{
    type.Field("LimitedShotDirections", &MechGunController::LimitedShotDirections)
        .Field("PermittedAngleForShooting", &MechGunController::PermittedAngleForShooting)
        .Field("RangedWeaponPrefab", &MechGunController::RangedWeaponPrefab)
        .Field("LauncherPrefab", &MechGunController::LauncherPrefab)
        .Method("DirectionPermittedForShooting", &MechGunController::DirectionPermittedForShooting);
}

namespace {

// Returns an empty reference without a prefab, a pool or an instance, so callers check the result.
// The local pose is set after parenting, so that it is measured from the new parent.
template <class T>
Ref<T> TakeWeapon(const Ref<Object>& prefab, Object& parent)
{
    if (!prefab || !PoolManager::HasInstance())
        return {};
    const Ref<T> weapon = PoolManager::Instance()->GetFromPool<T>(prefab);
    if (weapon) {
        weapon->GetObject().SetParent(parent);
        weapon->GetObject().SetLocalPose({}, noRotation);
    }
    return weapon;
}

} // namespace

void MechGunController::OnCreate()
{
    audioSource = GetObject().GetComponent<AudioSource>();
}

// Looked up for each shot from the vehicle's status, so it follows the current driver; without a
// status the shot has no owner.
Ref<HitEntity> MechGunController::Owner() const
{
    return vehStatus ? Ref<HitEntity>(vehStatus->GetVehicleDriver()) : Ref<HitEntity>{};
}

void MechGunController::Init(Ref<DrivableMech> drivableMech, Ref<HitEntity> driver)
{
    // Set before InitLauncher, which finds its point through currentMech.
    currentMech = drivableMech;
    vehStatus = drivableMech->GetComponentInChildren<VehicleStatus>(Inactive::Include);
    if (const Ref<MechControlPanel> panel = MechControlPanel::Instance())
        RechargeIndicator = panel->ReloadIndicator;
    InitLauncher(driver);
    rangedWeapon1 = InitRangedWeapon(drivableMech->LasergunPoint1, driver);
    rangedWeapon2 = InitRangedWeapon(drivableMech->LasergunPoint2, driver);
    // The first gun alone reports its attacks here, so a volley from both plays one sound on
    // audioSource.
    if (rangedWeapon1)
        rangedWeapon1->PerformAttackEvent.Add(this, &MechGunController::OverallWeaponAttackEvent);
}

void MechGunController::InitLauncher(const Ref<HitEntity>& driver)
{
    const Ref<Object> point = currentMech->LauncherPoint1;
    if (!point || !point->Parent())
        return;
    // The launcher hangs beside its point, under the same parent, and the point becomes its
    // muzzle; the ranged weapons hang on their points directly.
    rangeWeaponProjectile = TakeWeapon<RangeWeaponProjectile>(LauncherPrefab, *point->Parent());
    if (!rangeWeaponProjectile)
        return;
    rangeWeaponProjectile->Muzzle = point;
    rangeWeaponProjectile->Init();
    rangeWeaponProjectile->SetWeaponOwner(driver);
    rangeWeaponProjectile->PerformAttackEvent.Add(this, &MechGunController::WeaponAttackEvent);
}

Ref<RangedWeapon> MechGunController::InitRangedWeapon(const Ref<Object>& point, const Ref<HitEntity>& driver)
{
    if (!point)
        return {};
    const Ref<RangedWeapon> gun = TakeWeapon<RangedWeapon>(RangedWeaponPrefab, *point);
    if (!gun)
        return {};
    gun->Init();
    gun->SetWeaponOwner(driver);
    gun->InflictDamageEvent.Add(this, &MechGunController::InflictDamageEvent);
    gun->SetScatterCalculateFromMuzzle();
    return gun;
}

void MechGunController::OnFrame()
{
    if (!currentMech)
        return;
    Shooting();
}

void MechGunController::Shooting()
{
    if (Controls::GetButton(SecondWeaponShootStateName))
        ShootFromRangeWeaponProjectile();
    if (Controls::GetButton(FirstWeaponShootStateName))
        ShootFromRangedWeapons();
    RefreshIndicator();
}

void MechGunController::RefreshIndicator()
{
    if (RechargeIndicator && rangeWeaponProjectile)
        RechargeIndicator->fillAmount = std::clamp(rangeWeaponProjectile->GetRechargeStatus(), 0.0f, 1.0f);
}

void MechGunController::ShootFromRangeWeaponProjectile()
{
    const Ref<TargetManager> targets = TargetManager::Instance();
    if (!rangeWeaponProjectile || !targets)
        return;
    const Ref<HitEntity> owner = Owner();
    Vector3 direction;
    const CastResult& cast =
        targets->ShootFromCamera(owner, rangeWeaponProjectile->ScatterVector(), direction,
                                 rangeWeaponProjectile->AttackDistance, rangeWeaponProjectile, false);
    const Ref<HitEntity> target = cast.HitEntity;
    const Vector3 point = cast.HitPosition;
    const Ref<Object> projectile = rangeWeaponProjectile->Projectile;
    // A homing rocket is given a goal, the entity under the aim or else the point hit; another
    // kind of projectile gets just the direction.
    if (projectile && projectile->GetComponent<HomingProjectile>()) {
        if (target)
            rangeWeaponProjectile->HomingAttack(owner, target);
        else
            rangeWeaponProjectile->HomingAttack(owner, point);
        return;
    }
    rangeWeaponProjectile->Attack(owner, direction);
}

void MechGunController::ShootFromRangedWeapons()
{
    const Ref<TargetManager> targets = TargetManager::Instance();
    if (!targets)
        return;
    const Ref<HitEntity> owner = Owner();
    const auto aim = [&](const Ref<RangedWeapon>& gun) {
        Vector3 direction;
        targets->ShootFromCamera(owner, gun->ScatterVector(), direction, gun->AttackDistance, gun, false);
        return direction;
    };
    // Each gun aims with its own scatter, and both aims are taken before either attacks, so the
    // first shot cannot alter the second direction.
    const Vector3 first = rangedWeapon1 ? aim(rangedWeapon1) : Vector3{};
    const Vector3 second = rangedWeapon2 ? aim(rangedWeapon2) : Vector3{};
    if (rangedWeapon1 && DirectionPermittedForShooting(first))
        rangedWeapon1->Attack(owner, first);
    if (rangedWeapon2 && DirectionPermittedForShooting(second))
        rangedWeapon2->Attack(owner, second);
}

// Works from the sine of the sideways angle between the shot and the mech's forward axis. Sine
// alone cannot tell 30 degrees from 150, so the dot test first drops directions too close to the
// forward axis, as the model faces the other way. With forward (0, 0, 1) and a shot along (0.5, 0,
// -0.87), the sine is -0.5 and the angle -30, inside a limit of 45.
bool MechGunController::DirectionPermittedForShooting(Vector3 shootingDirection) const
{
    if (!LimitedShotDirections)
        return true;
    const float length = Length(shootingDirection);
    const Vector3 n = length >= 1e-5f ? shootingDirection / length : Vector3{};
    const Vector3 f = currentMech ? currentMech->GetObject().Forward() : Axis::forward;
    if (Dot(n, f) > MinFacing)
        return false;
    // Rounding can push the sine just past 1, where asin gives NaN and both comparisons below
    // would fail.
    const float angle = Degrees(std::asin(std::clamp(n.z * f.x - n.x * f.z, -1.0f, 1.0f)));
    return angle >= -static_cast<float>(PermittedAngleForShooting) &&
           angle <= static_cast<float>(PermittedAngleForShooting);
}

void MechGunController::WeaponAttackEvent(Ref<Weapon> weapon)
{
    const Ref<RangedWeapon> launcher = weapon.As<RangedWeapon>();
    if (!launcher)
        return;
    if (PointSoundManager::HasInstance())
        PointSoundManager::Instance()->PlayCustomClipAtPoint(launcher->Position(), launcher->SoundAttack);
    if (const Ref<WeaponManager> effects = WeaponManager::Instance())
        effects->StartShootSFX(launcher->Muzzle ? launcher->Muzzle : Ref<Object>(launcher->GetObject()),
                               launcher->ShotSfx);
    // Recharge is started from the attack event, not from the button, so holding the button down
    // does not restart it by itself.
    launcher->RechargeCall();
}

void MechGunController::OverallWeaponAttackEvent(Ref<Weapon> weapon)
{
    weapon->PlayAttackSound(audioSource);
}

void MechGunController::InflictDamageEvent(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim,
                                           Vector3 hitPos, Vector3 hitVector, float defenceReduction)
{
    if (victim)
        victim->OnHit(DamageType::Bullet, owner, weapon->Damage, hitPos, hitVector, defenceReduction);
}

// Serves all three weapons, so it removes every handler this class adds, though no weapon was
// given all of them. Left subscribed, a pooled weapon would call back into this controller at its
// next use.
void MechGunController::Release(Ref<RangedWeapon> weapon)
{
    if (!weapon)
        return;
    weapon->PerformAttackEvent.Remove(this, &MechGunController::WeaponAttackEvent);
    weapon->PerformAttackEvent.Remove(this, &MechGunController::OverallWeaponAttackEvent);
    weapon->InflictDamageEvent.Remove(this, &MechGunController::InflictDamageEvent);
    weapon->DeInit();
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(weapon);
}

void MechGunController::DeInit()
{
    // Each member is emptied before its weapon is released, so a second DeInit finds nothing to
    // return.
    Release(std::exchange(rangeWeaponProjectile, {}));
    Release(std::exchange(rangedWeapon1, {}));
    Release(std::exchange(rangedWeapon2, {}));
    currentMech = {};
}

} // namespace Game::Mech
