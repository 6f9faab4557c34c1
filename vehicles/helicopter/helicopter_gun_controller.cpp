/*
 * Arms a helicopter while it is flown. The body calls Init when a driver takes over, which mounts
 * a minigun and a rocket launcher from the pool and subscribes to their events; the pool's
 * before-return hook calls DeInit to give them back. In between, each step in the air reads the
 * fire buttons, turns the camera's aim into a direction within the helicopter's limits and passes
 * it to the weapon. The weapons answer through the events, which deal the minigun's damage, play
 * sounds and move the launcher on to its next point.
 */
#include "vehicles/helicopter/helicopter_gun_controller.h"

#include "camera/controls/control_panel.h"
#include "camera/controls/controls.h"
#include "character/health/hit_entity.h"
#include "character/player/player.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/projectiles/range_weapon_projectile.h"
#include "combat/targeting/target_manager.h"
#include "combat/weapons/ranged_weapon.h"
#include "core/pools/pool_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "vehicles/helicopter/helicopter.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(HelicopterGunController, Component);

void HelicopterGunController::Describe(TypeInfo<HelicopterGunController>& type)
{
    type.Field("MinigunPrefab", &HelicopterGunController::MinigunPrefab)
        .Field("LauncherPrefab", &HelicopterGunController::LauncherPrefab)
        .Property("currentLauncherPointIndex", &HelicopterGunController::currentLauncherPointIndex)
        .Property("HasMinigun", [](HelicopterGunController& guns) { return static_cast<bool>(guns.minigunInstance); })
        .Property("HasLauncher",
                  [](HelicopterGunController& guns) { return static_cast<bool>(guns.launcherInstance); });
}

void HelicopterGunController::OnCreate()
{
    audioSource = GetObject().GetComponent<AudioSource>();
}

template <class T>
Ref<T> HelicopterGunController::Mount(const Ref<Object>& prefab, const Ref<Object>& point, Ref<Player> driver)
{
    // A missing prefab or mounting point is no error: the caller gets null and the helicopter
    // flies without that weapon.
    if (!prefab || !point || !PoolManager::HasInstance())
        return nullptr;
    const Ref<T> weapon = PoolManager::Instance()->GetFromPool<T>(prefab, point->Position(), point->Rotation());
    if (!weapon)
        return nullptr;
    weapon->GetObject().SetParent(point);
    // The mounting point itself is the muzzle, so shots start there and not from a spot on the
    // weapon's model.
    weapon->Muzzle = point;
    weapon->Init();
    weapon->SetWeaponOwner(Ref<HitEntity>(driver));
    return weapon;
}

void HelicopterGunController::Init(Ref<DrivableHelicopter> drivableHelicopter, Ref<Player> driver)
{
    currentHelicopter = drivableHelicopter;
    helicopterController = drivableHelicopter ? drivableHelicopter->controller.As<HelicopterController>() : nullptr;
    vehStatus = drivableHelicopter ? drivableHelicopter->GetVehicleStatus() : nullptr;
    // The three references above are written even for a null helicopter, so that OnStep finds no
    // controller and stays idle.
    if (!drivableHelicopter)
        return;
    if (drivableHelicopter->MinigunPoint) {
        minigunInstance = Mount<RangedWeapon>(MinigunPrefab, drivableHelicopter->MinigunPoint, driver);
        if (minigunInstance) {
            // A pooled weapon can still hold the listeners of an earlier mount, as DeInit leaves
            // these two in place. Without clearing, one hit could be dealt twice.
            minigunInstance->InflictDamageEvent.Clear();
            minigunInstance->InflictDamageEvent.Add(this, &HelicopterGunController::InflictDamageEvent);
            minigunInstance->PerformAttackEvent.Clear();
            minigunInstance->PerformAttackEvent.Add(this, &HelicopterGunController::OverallWeaponAttackEvent);
            minigunInstance->SetScatterCalculateFromMuzzle();
        }
    }
    launcherPoints = drivableHelicopter->RocketsPoints;
    currentLauncherPointIndex = 0;
    // A launcher is mounted only if there is at least one point, which is what lets Shooting index
    // the list without testing for an empty one.
    if (launcherPoints.empty())
        return;
    launcherInstance = Mount<RangeWeaponProjectile>(LauncherPrefab, launcherPoints.front(), driver);
    if (!launcherInstance)
        return;
    // Rockets leave with the helicopter's own motion.
    launcherInstance->BaseRigidbody = drivableHelicopter->MainRigidbody();
    launcherInstance->PerformAttackEvent.Clear();
    launcherInstance->PerformAttackEvent.Add(this, &HelicopterGunController::LauncherAttackEvent);
    launcherInstance->PerformAttackEvent.Add(this, &HelicopterGunController::OverallWeaponAttackEvent);
    // Added without clearing the event first, so DeInit has to remove it. Otherwise each new mount
    // of the same launcher would add one more recharge sound.
    launcherInstance->RechargeStartedEvent.Add(this, &HelicopterGunController::RechargeStartedEvent);
    launcherInstance->SetScatterCalculateFromMuzzle();
}

void HelicopterGunController::DeInit()
{
    const bool pools = PoolManager::HasInstance();
    // The member is emptied before the weapon goes, so a second DeInit finds nothing to return.
    // The weapon is shut down even when there is no pool left to take it.
    if (const Ref<RangedWeapon> minigun = std::exchange(minigunInstance, {})) {
        minigun->DeInit();
        if (pools)
            PoolManager::Instance()->ReturnToPool(minigun);
    }
    if (const Ref<RangeWeaponProjectile> launcher = std::exchange(launcherInstance, {})) {
        launcher->RechargeStartedEvent.Remove(this, &HelicopterGunController::RechargeStartedEvent);
        launcher->DeInit();
        if (pools)
            PoolManager::Instance()->ReturnToPool(launcher);
    }
    currentHelicopter = {};
    helicopterController = {};
}

void HelicopterGunController::OnStep()
{
    // The guns work only in the air and only under control: the five seconds of getting in, the
    // time of getting out and standing on the ground all end here.
    if (!helicopterController || !helicopterController->IsInitialized || !currentHelicopter ||
        currentHelicopter->IsGrounded())
        return;
    SetShootIndicator();
    Shooting();
}

void HelicopterGunController::SetShootIndicator()
{
    if (!launcherInstance)
        return;
    if (!shootIndicator)
        shootIndicator = HelicopterControlPanel::Instance()->ReloadIndicator;
    // The indicator shows the complement of the recharge status: a status of 0.25 fills three
    // quarters of it.
    if (shootIndicator)
        shootIndicator->fillAmount = 1 - launcherInstance->GetRechargeStatus();
}

void HelicopterGunController::Shooting()
{
    // Each weapon has its own button and its own test, so both can fire in the same step.
    if (minigunInstance && Controls::GetButton(MinigunShootStateName))
        ShootFromWeapon(minigunInstance, MinigunXMaxAngle, MinigunYMaxAngle);
    if (launcherInstance && Controls::GetButton(LauncherShootStateName)) {
        if (currentLauncherPointIndex >= static_cast<int>(launcherPoints.size()))
            currentLauncherPointIndex = 0;
        // The launcher stays where it was mounted and only its muzzle moves. It has to be set
        // before the shot, because the attack event then moves the index on.
        launcherInstance->Muzzle = launcherPoints[static_cast<size_t>(currentLauncherPointIndex)];
        ShootFromWeapon(launcherInstance, LauncherXMaxAngle, LauncherYMaxAngle);
    }
}

void HelicopterGunController::ShootFromWeapon(Ref<RangedWeapon> weapon, float xMaxAngle, float yMaxAngle)
{
    const Ref<TargetManager> targets = TargetManager::Instance();
    if (!weapon || !targets || !currentHelicopter)
        return;
    Vector3 direction;
    // Fills in direction, the world-space line from the camera's aim with the weapon's scatter and
    // range taken into account.
    targets->ShootFromCamera(weapon->WeaponOwner(), weapon->ScatterVector(), direction, weapon->AttackDistance, weapon,
                             false);
    const Object& body = currentHelicopter->GetObject();
    // Turned into the helicopter's own axes so that the limits move with its nose, and turned back
    // to world space for the attack.
    Vector3 local = body.InverseTransformDirection(direction);
    // Limits on the components of a unit vector, which never bind; a target behind is shot at its mirror image.
    local.x = std::clamp(local.x, -xMaxAngle, xMaxAngle);
    local.y = std::clamp(local.y, -yMaxAngle, yMaxAngle);
    local.z = std::abs(local.z);
    // The shot is credited to whoever the vehicle's status names as driver. The owner set at
    // mounting counts only when there is no status at all.
    const Ref<HitEntity> pilot = vehStatus ? Ref<HitEntity>(vehStatus->GetVehicleDriver()) : weapon->WeaponOwner();
    weapon->Attack(pilot, body.TransformDirection(local));
}

void HelicopterGunController::InflictDamageEvent(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim,
                                                 Vector3 hitPos, Vector3 hitVector, float defenceReduction)
{
    // Only the minigun is subscribed to this, so its damage is dealt here. The launcher's event is
    // left alone.
    if (victim && weapon)
        victim->OnHit(DamageType::Bullet, owner, weapon->Damage, hitPos, hitVector, defenceReduction);
}

void HelicopterGunController::OverallWeaponAttackEvent(Ref<Weapon> weapon)
{
    // Both weapons sound through the one audio source on this object, not through sources of their
    // own.
    if (weapon && audioSource)
        weapon->PlayAttackSound(audioSource);
}

void HelicopterGunController::RechargeStartedEvent(Ref<Weapon> /*weapon*/)
{
    if (launcherInstance && audioSource)
        launcherInstance->PlayRechargeSound(audioSource);
}

void HelicopterGunController::LauncherAttackEvent(Ref<Weapon> /*weapon*/)
{
    // Advances on the launcher's attack event and not on the button, so holding the button does
    // not by itself skip a point. With two points the rockets leave from 0, 1, 0 and so on.
    ++currentLauncherPointIndex;
    if (currentLauncherPointIndex >= static_cast<int>(launcherPoints.size()))
        currentLauncherPointIndex = 0;
}

} // namespace Game
