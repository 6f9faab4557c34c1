/*
 * Aims and fires a tank's main gun, following the camera in TankGunController and a target body in
 * AutoPilotGunController. TankGun::Init copies turret and barrel from the tank, hangs a pooled
 * launcher on the muzzle and listens to its attack event; both subclasses build on it. In OnStep
 * they turn the turret and call MoveBarrel, and WeaponAttackEvent answers a shot with sound,
 * effects, recoil and the recharge. An Init has to be matched by a DeInit, because ReleaseWeapon
 * is what removes the listener and returns the launcher.
 */
#include "vehicles/tank/tank_gun_controller.h"

#include "camera/controls/control_panel.h"
#include "camera/controls/controls.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "city/factions/relation_manager.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/projectiles/range_weapon_projectile.h"
#include "combat/targeting/target_manager.h"
#include "combat/weapons/weapon_manager.h"
#include "core/pools/pool_manager.h"
#include "core/sound/point_sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"
#include "vehicles/pursuit/autopilot.h"
#include "vehicles/pursuit/dummy_driver.h"
#include "vehicles/tank/drivable_tank.h"
#include "vehicles/tank/tank_controller.h"

namespace Game {

REGISTER_CLASS(TankGun, Component);
REGISTER_CLASS(TankGunController, TankGun);
REGISTER_CLASS(AutoPilotGunController, TankGun);

void TankGun::Describe(TypeInfo<TankGun>& type)
{
    type.Field("Tower", &TankGun::Tower)
        .Field("MainGun", &TankGun::MainGun)
        .Field("MainGunOut", &TankGun::MainGunOut)
        .Field("LauncherPrefab", &TankGun::LauncherPrefab)
        .Field("FirekickForce", &TankGun::FirekickForce)
        .Field("RotationTorque", &TankGun::RotationTorque)
        .Field("MainGunSlerpSpeed", &TankGun::MainGunSlerpSpeed)
        .Field("MaximumAngularVelocity", &TankGun::MaximumAngularVelocity)
        .Field("MaximumRotaitonLimit", &TankGun::MaximumRotaitonLimit)
        .Field("MinElevationLimit", &TankGun::MinElevationLimit)
        .Field("MaxElevationLimit", &TankGun::MaxElevationLimit)
        .Field("UseLimitsForRotation", &TankGun::UseLimitsForRotation)
        .Property("HasWeapon", [](TankGun& gun) { return static_cast<bool>(gun.tankWeapon); })
        .Property("BarrelPitch", [](TankGun& gun) {
            if (!gun.MainGun)
                return 0.0f;
            // Angles are read as 0 to 360, so 350 is reported as -10, which is barrel up.
            const float pitch = gun.MainGun->LocalEulerAngles().x;
            return pitch > 180 ? pitch - 360 : pitch;
        });
}

void TankGun::Init(Ref<DrivableTank> drivableTank, Ref<HitEntity> driver)
{
    currTankController = drivableTank->controller.As<TankController>();
    Tower = drivableTank->Tower;
    MainGun = drivableTank->MainGun;
    MainGunOut = drivableTank->MainGunOut;
    // Without a prefab, a muzzle or a pool tankWeapon stays empty. The hero's gun then does
    // nothing, while the crew's gun still aims.
    if (LauncherPrefab && MainGunOut && PoolManager::HasInstance()) {
        tankWeapon = PoolManager::Instance()->GetFromPool<RangeWeaponProjectile>(LauncherPrefab);
        if (tankWeapon) {
            tankWeapon->GetObject().SetParent(*MainGunOut);
            tankWeapon->GetObject().SetLocalPose({}, noRotation);
            tankWeapon->Init();
            tankWeapon->SetWeaponOwner(driver);
            tankWeapon->BaseRigidbody = drivableTank->MainRigidbody();
            // The event now points at this gun, so ReleaseWeapon has to remove it before the
            // launcher is reused.
            tankWeapon->PerformAttackEvent.Add(this, &TankGun::WeaponAttackEvent);
        }
    }
    rigidBody = Tower;
    if (rigidBody)
        rigidBody->maxAngularVelocity = MaximumAngularVelocity;
    joint = Tower ? Tower->GetObject().GetComponent<HingeJoint>() : Ref<HingeJoint>{};
    JointConfiguration();
}

void TankGun::JointConfiguration()
{
    if (!joint)
        return;
    if (!UseLimitsForRotation) {
        joint->SetUseLimits(false);
        return;
    }
    // The arc is symmetric: a limit of 60 allows -60 to 60.
    jointRotationLimit = {-MaximumRotaitonLimit, MaximumRotaitonLimit};
    joint->SetLimits(jointRotationLimit.x, jointRotationLimit.y);
}

// Turns the barrel part of the way to the target in world space, then clamps its local pitch and
// zeroes local yaw and roll, so that aiming sideways is left to the turret.
void TankGun::MoveBarrel(Vector3 targetWorldPosition)
{
    if (!MainGun)
        return;
    const Vector3 look = targetWorldPosition - MainGun->Position();
    // A target at the barrel's own position gives no direction to look in, so the turn is skipped.
    if (Length(look) > 1e-5f)
        MainGun->SetRotation(Slerp(MainGun->Rotation(), LookRotation(look, Tower ? Tower->GetObject().Up() : Axis::up),
                                   Time::Delta() * MainGunSlerpSpeed));
    float pitch = MainGun->LocalEulerAngles().x;
    if (pitch == 0 || pitch == 180)
        return;
    // Negative pitch is up. With MinElevationLimit 10, a pitch of 25 becomes 10; with
    // MaxElevationLimit 30, a reading of 320 means -40 and becomes -30.
    if (pitch < 180)
        pitch = std::min(pitch, MinElevationLimit); // pitched down
    else
        pitch = std::max(pitch - 360, -MaxElevationLimit);
    MainGun->SetLocalEulerAngles({pitch, 0, 0});
}

void TankGun::WeaponAttackEvent(Ref<Game::Weapon> weapon)
{
    const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
    if (!gun)
        return;
    if (PointSoundManager::HasInstance())
        PointSoundManager::Instance()->PlayCustomClipAtPoint(gun->Position(), gun->SoundAttack);
    if (const Ref<WeaponManager> effects = WeaponManager::Instance())
        effects->StartShootSFX(gun->Muzzle ? gun->Muzzle : Ref<Object>(gun->GetObject()), gun->ShotSfx);
    // VelocityChange ignores mass, so FirekickForce is the speed the turret body gains backwards
    // with each shot.
    if (rigidBody)
        rigidBody->AddForce(-FirekickForce * rigidBody->GetObject().Forward(), ForceMode::VelocityChange);
    gun->RechargeCall();
}

void TankGun::ReleaseWeapon()
{
    if (!tankWeapon)
        return;
    // The member is emptied first, so a repeated call does nothing. The listener goes before the
    // launcher returns to the pool; otherwise shots by its next user would still kick this turret.
    const Ref<RangeWeaponProjectile> weapon = std::exchange(tankWeapon, {});
    weapon->PerformAttackEvent.Remove(this, &TankGun::WeaponAttackEvent);
    weapon->DeInit();
    if (MainGun) {
        const Vector3 angles = MainGun->EulerAngles();
        // Leaves the barrel raised: a MaxElevationLimit of 30 gives a pitch of -30, with heading
        // and roll kept.
        MainGun->SetEulerAngles({-MaxElevationLimit, angles.y, angles.z});
    }
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(weapon);
}

// ---------------------------------------------------------------- the hero's gun

void TankGunController::Describe(TypeInfo<TankGunController>& type)
{
    type.Field("AudioSource", &TankGunController::AudioSource);
}

void TankGunController::OnCreate()
{
    if (!AudioSource)
        AudioSource = GetObject().GetComponent<Platform::AudioSource>();
}

void TankGunController::Init(Ref<DrivableTank> drivableTank, Ref<HitEntity> driver)
{
    TankGun::Init(drivableTank, driver);
    if (tankWeapon)
        tankWeapon->RechargeStartedEvent.Add(this, &TankGunController::RechargeStartedEvent);
}

void TankGunController::DeInit()
{
    // Must come before ReleaseWeapon, which empties tankWeapon and would leave nothing to
    // unsubscribe from.
    if (tankWeapon)
        tankWeapon->RechargeStartedEvent.Remove(this, &TankGunController::RechargeStartedEvent);
    ReleaseWeapon();
    currTankController = {};
}

bool TankGunController::EngineRuns() const
{
    // Both OnFrame and OnStep ask this, so the gun neither aims nor fires once the engine is
    // disabled.
    return currTankController && currTankController->IsInitialized && currTankController->EngineEnabled();
}

Ref<Image> TankGunController::Indicator()
{
    if (!shootIndicator) {
        const Ref<TankControlPanel> panel = TankControlPanel::Instance();
        shootIndicator = panel->ReloadIndicator;
    }
    return shootIndicator;
}

void TankGunController::OnFrame()
{
    if (!EngineRuns() || !tankWeapon)
        return;
    // The recharge status is inverted for display: 0.25 fills three quarters of the indicator.
    if (const Ref<Image> indicator = Indicator())
        indicator->fillAmount = std::clamp(1 - tankWeapon->GetRechargeStatus(), 0.0f, 1.0f);
    // Attack is called again on each frame the button reads as pressed; no firing rate is kept
    // here.
    if (Controls::GetButton(ShootStateName))
        tankWeapon->Attack({}, tankWeapon->GetObject().Forward());
}

void TankGunController::OnStep()
{
    if (!EngineRuns() || !tankWeapon)
        return;
    const Ref<TargetManager> targets = TargetManager::Instance();
    if (!targets)
        return;
    const CastResult& aim =
        targets->ShootFromCamera(tankWeapon->WeaponOwner(), tankWeapon->ScatterVector(), tankWeapon);
    // The barrel aims at the point the cast hit. The turret below uses a point at a fixed distance
    // along the screen ray, so its heading doesn't depend on what was hit.
    MoveBarrel(aim.HitPosition);
    if (!Tower)
        return;
    const Ray ray = targets->GetCameraScreenPointToRay();
    const Vector3 towerPosition = Tower->GetObject().Position();
    const Vector3 up = Tower->GetObject().Up();
    // The hinge keeps only the turn about the turret's axis, so the turret looks level across the hull.
    Vector3 look = ray.PointAt(TurretAimDistance) - towerPosition;
    // Removes the part along the turret's up axis: with up at (0, 1, 0), a look of (3, 5, 4)
    // becomes (3, 0, 4), then (0.6, 0, 0.8) once normalised.
    look -= up * Dot(look, up);
    look = Normalized(look);
    // Looking straight along the turret's axis leaves no heading, so the turret stays where it is.
    if (look == Vector3{})
        return;
    const Quaternion current = Tower->GetObject().Rotation();
    const Quaternion wanted = LookRotation(look, up);
    const float angle = Angle(current, wanted);
    // Gives a steady turning rate. If TurretDegreesPerSecond were 45, an angle of 9 degrees would
    // take 0.2 seconds, so a step of 0.02 covers a tenth of it, 0.9 degrees. The cap at 1 prevents
    // overshoot, and the test on angle avoids dividing by zero.
    const float step = angle > 0 ? std::min(Time::Delta() / (angle / TurretDegreesPerSecond), 1.0f) : 1.0f;
    Tower->MoveRotation(Slerp(current, wanted, step));
}

void TankGunController::RechargeStartedEvent(Ref<Game::Weapon> weapon)
{
    if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>())
        gun->PlayRechargeSound(AudioSource);
}

// ---------------------------------------------------------------- the crew's gun

void AutoPilotGunController::Describe(TypeInfo<AutoPilotGunController>& type)
{
    type.Field("m_AutoPilot", &AutoPilotGunController::m_AutoPilot)
        .Field("m_RelationManager", &AutoPilotGunController::m_RelationManager)
        .Method("Setup", &AutoPilotGunController::Setup)
        .Method("DeInit", &AutoPilotGunController::DeInit)
        .Property("IsInit", &AutoPilotGunController::isInit);
}

void AutoPilotGunController::Setup()
{
    if (!m_AutoPilot)
        return;
    const Ref<DrivableTank> tank = m_AutoPilot->Vehicle().As<DrivableTank>();
    if (!tank)
        return;
    const Ref<DummyDriver> dummy = tank->GetComponentInChildren<DummyDriver>();
    // The dummy driver's status becomes the launcher's owner. If the vehicle isn't a tank, or the
    // dummy or its status is absent, this call leaves the gun as it was.
    if (dummy && dummy->DriverStatus)
        Init(tank, dummy->DriverStatus);
}

void AutoPilotGunController::Init(Ref<DrivableTank> drivableTank, Ref<HitEntity> driver)
{
    // A second Init would take another launcher and lose the handle to the first.
    if (isInit)
        return;
    TankGun::Init(drivableTank, driver);
    isInit = true;
}

void AutoPilotGunController::DeInit()
{
    if (!isInit)
        return;
    isInit = false;
    ReleaseWeapon();
}

bool AutoPilotGunController::HeroIsWanted() const
{
    // The relation must be below 0, not at 0; with no relation manager the crew holds its fire.
    return m_RelationManager && m_RelationManager->GetPlayerRelations(Faction::Police).RelationValue < 0;
}

Ref<RigidBody> AutoPilotGunController::TargetBody() const
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> player = players ? players->Player : nullptr;
    if (!player)
        return {};
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // While the hero drives, the crew aims at the vehicle's body. On foot, an active ragdoll gives
    // no target, and OnStep then neither aims nor fires.
    if (interactions && interactions->IsDrivingAVehicle() && interactions->LastDrivableVehicle)
        return interactions->LastDrivableVehicle->MainRigidbody();
    const Ref<Object> ragdoll = player->CurrentRagdoll();
    if (ragdoll && ragdoll->IsActive())
        return {};
    return player->MainRigidbody();
}

void AutoPilotGunController::OnStep()
{
    if (!isInit || !m_AutoPilot || m_AutoPilot->DriverExit || m_AutoPilot->DriverWasKilled || !HeroIsWanted())
        return;
    const Ref<RigidBody> target = TargetBody();
    if (!target)
        return;
    const Vector3 targetPoint = target->Position();
    if (rigidBody) {
        const Vector3 local = rigidBody->GetObject().InverseTransformPoint(targetPoint);
        const float length = Length(local);
        // The sideways share of the direction sets the push: a target at local (3, 0, 4) gives
        // 0.6, so 0.6 of RotationTorque to the right. It fades as the turret comes to face the
        // target.
        inputSteer = length > 0 ? local.x / length : 0;
        const float torque = std::abs(inputSteer) * RotationTorque * (inputSteer <= 0 ? -1.0f : 1.0f);
        rigidBody->AddRelativeTorque(Axis::up * torque);
    }
    MoveBarrel(targetPoint);
    if (!tankWeapon)
        return;
    const Vector3 toTarget = targetPoint - tankWeapon->Position();
    const Vector3 front = GetObject().Forward();
    // Squared lengths are compared, which gives the same answer without a square root.
    const bool near = Dot(toTarget, toTarget) < FireDistance * FireDistance;
    // The angle is taken from this object's own forward, not the barrel's. A vector of almost no
    // length has no usable angle and counts as ahead.
    const bool ahead = Length(toTarget) <= 1e-5f || Length(front) <= 1e-5f || Angle(toTarget, front) < FireAngle;
    if (near && ahead)
        tankWeapon->Attack({}, tankWeapon->GetObject().Forward());
}

} // namespace Game
