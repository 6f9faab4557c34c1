/*
 * Lends a tank a pooled gun controller for as long as a hero drives it. Drive takes the gun from
 * the pool, parents it to the tank and initialises it; GetOut and DeInit both give it back through
 * ReleaseGunController. A collision with a person is passed on as damage in the current driver's
 * name.
 */
#include "vehicles/tank/drivable_tank.h"

#include "character/health/damage_type.h"
#include "character/player/player.h"
#include "city/npc/statuses/base_status_npc.h"
#include "core/pools/pool_manager.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/renderer.h"
#include "vehicles/pursuit/autopilot.h"
#include "vehicles/tank/tank_gun_controller.h"

namespace Game {

REGISTER_CLASS(DrivableTank, DrivableVehicle);

void DrivableTank::Describe(TypeInfo<DrivableTank>& type)
{
    type.Field("GunController", &DrivableTank::GunController)
        .Field("WheelTransformLeft", &DrivableTank::WheelTransformLeft)
        .Field("WheelTransformsRight", &DrivableTank::WheelTransformsRight)
        .Field("WheelCollidersLeft", &DrivableTank::WheelCollidersLeft)
        .Field("WheelCollidersRight", &DrivableTank::WheelCollidersRight)
        .Field("UselessGearTransformsLeft", &DrivableTank::UselessGearTransformsLeft)
        .Field("UselessGearTransformsRight", &DrivableTank::UselessGearTransformsRight)
        .Field("TrackBoneTransformsLeft", &DrivableTank::TrackBoneTransformsLeft)
        .Field("TrackBoneTransformsRight", &DrivableTank::TrackBoneTransformsRight)
        .Field("TrackObjectLeft", &DrivableTank::TrackObjectLeft)
        .Field("TrackObjectRight", &DrivableTank::TrackObjectRight)
        .Field("ExhaustGasPoint", &DrivableTank::ExhaustGasPoint)
        .Field("Tower", &DrivableTank::Tower)
        .Field("MainGun", &DrivableTank::MainGun)
        .Field("MainGunOut", &DrivableTank::MainGunOut)
        .Property("HasGunController", [](DrivableTank& tank) { return static_cast<bool>(tank.gunControll); });
}

bool DrivableTank::IsAbleToEnter() const
{
    // With no Autopilot among the children the crew counts as gone, so an empty tank can be
    // entered if the base class agrees.
    const Ref<Autopilot> crew = GetComponentInChildren<Autopilot>();
    const bool crewGone = !crew || crew->DriverExit || crew->DriverWasKilled;
    return crewGone && DrivableVehicle::IsAbleToEnter();
}

void DrivableTank::Drive(Ref<Player> driver)
{
    DrivableVehicle::Drive(driver);
    // A gun already held is kept, so a second Drive doesn't take another one from the pool.
    if (!GunController || gunControll || !PoolManager::HasInstance())
        return;
    PoolManager& pools = *PoolManager::Instance();
    gunControll = pools.GetFromPool<TankGunController>(GunController);
    if (!gunControll)
        return;
    // The callback captures its own handle because ReleaseGunController empties gunControll before
    // the gun goes back to the pool.
    const Ref<TankGunController> gun = gunControll;
    pools.AddBeforeReturnEvent(gun, gun.Get(), [gun] { gun->DeInit(); });
    gun->GetObject().SetParent(GetObject());
    gun->GetObject().SetLocalPose({}, noRotation);
    // Init copies the tank's controller as it is at this moment, and the gun later asks that copy
    // whether the engine runs.
    gun->Init(this, driver);
}

void DrivableTank::ReleaseGunController()
{
    // Emptying the member first makes a repeated call do nothing: after GetOut, DeInit finds no
    // gun left to return.
    const Ref<TankGunController> gun = std::exchange(gunControll, {});
    if (gun && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(gun);
}

void DrivableTank::GetOut()
{
    DrivableVehicle::GetOut();
    ReleaseGunController();
}

void DrivableTank::DeInit()
{
    DrivableVehicle::DeInit();
    ReleaseGunController();
}

void DrivableTank::OnCollisionSpecific(const Collision& collision)
{
    if (!collision.collider || collision.contacts.empty())
        return;
    const Ref<BaseStatusNPC> person = collision.collider->GetObject().GetComponent<BaseStatusNPC>();
    if (!person)
        return;
    // One hit per call, placed at the first contact, however many contacts there are.
    const ContactPoint& contact = collision.contacts.front();
    person->OnHit(DamageType::Collision, CurrentDriver, PersonHitDamage, contact.point, contact.normal, 0);
}

} // namespace Game
