/*
 * Runs a mech's life as a vehicle: setup, taking a driver, letting him go. Driving freezes the
 * body's tilt and takes a gun controller from the pool, which hangs on the mech and is started
 * with the driver; getting out or shutting down hands it back. gunControll is the shared state:
 * empty means unarmed, and Drive alone fills it.
 */
#include "vehicles/mech/drivable_mech.h"

#include "character/player/player.h"
#include "core/pools/pool_manager.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/mech/mech_animation_controller.h"
#include "vehicles/mech/mech_gun_controller.h"

namespace Game::Mech {

REGISTER_CLASS(DrivableMech, DrivableVehicle);

void DrivableMech::Describe(TypeInfo<DrivableMech>& type)
{
    type.Field("GunControllerPrefab", &DrivableMech::GunControllerPrefab)
        .Field("AnimationController", &DrivableMech::AnimationController)
        .Field("rotatedPart", &DrivableMech::rotatedPart)
        .Field("LasergunPoint1", &DrivableMech::LasergunPoint1)
        .Field("LasergunPoint2", &DrivableMech::LasergunPoint2)
        .Field("LauncherPoint1", &DrivableMech::LauncherPoint1)
        .Field("CameraTarget", &DrivableMech::CameraTarget)
        .Property("HasGunController", [](DrivableMech& mech) { return static_cast<bool>(mech.gunControll); });
}

void DrivableMech::Init()
{
    DrivableVehicle::Init();
    CalculateInertiaTensor();
    if (!AnimationController)
        AnimationController = GetObject().GetComponent<MechAnimationController>();
}

void DrivableMech::DeInit()
{
    DrivableVehicle::DeInit();
    ReleaseGunController();
    CalculateInertiaTensor();
}

void DrivableMech::Drive(Ref<Player> driver)
{
    DrivableVehicle::Drive(driver);
    if (const Ref<RigidBody> body = MainRigidbody())
        body->FreezeRotation(FrozenAxes::XZ);
    // A gun controller already held is kept, so a second Drive without GetOut does not take
    // another from the pool.
    if (!GunControllerPrefab || gunControll || !PoolManager::HasInstance())
        return;
    PoolManager& pools = *PoolManager::Instance();
    gunControll = pools.GetFromPool<MechGunController>(GunControllerPrefab);
    if (!gunControll)
        return;
    const Ref<MechGunController> gun = gunControll;
    // The callback holds its own reference, since ReleaseGunController empties gunControll before
    // it returns the gun to the pool.
    pools.AddBeforeReturnEvent(gun, gun.Get(), [gun] { gun->DeInit(); });
    gun->GetObject().SetParent(GetObject());
    gun->GetObject().SetLocalPose({}, noRotation);
    gun->Init(this, driver);
}

void DrivableMech::ReleaseGunController()
{
    // Emptying the member first makes a repeated release do nothing: GetOut followed by DeInit
    // returns the controller once.
    const Ref<MechGunController> gun = std::exchange(gunControll, {});
    if (gun && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(gun);
}

void DrivableMech::GetOut()
{
    DrivableVehicle::GetOut();
    if (const Ref<RigidBody> body = MainRigidbody())
        body->FreezeRotation(FrozenAxes::None);
    ReleaseGunController();
}

} // namespace Game::Mech
