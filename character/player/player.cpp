#include "character/player/player.h"

#include "character/animation/animation_controller.h"
#include "character/effects/dont_go_through_things.h"
#include "character/managers/player_interactions_manager.h"
#include "character/sensors/water_sensor.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/navmesh/navmesh_agent.h"
#include "platform/physics/rigid_body.h"

namespace Game {

REGISTER_CLASS(Player, Human);

void Player::Describe(TypeInfo<Player>& type)
{
    type.Field("fakeRunningVector", &Player::fakeRunningVector)
        .Field("stats", &Player::stats)
        .Field("StaminaAduioSource", &Player::StaminaAduioSource)
        .Field("WalkByDefault", &Player::WalkByDefault)
        .Field("agent", &Player::agent)
        .Field("collider", &Player::collider)
        .Field("CharacterSensor", &Player::CharacterSensor)
        .Field("BlockedLayerMask", &Player::BlockedLayerMask)
        .Field("StaminaPerSprint", &Player::StaminaPerSprint)
        .Field("StaminaPerFlySprint", &Player::StaminaPerFlySprint)
        .Field("StaminaPerSwim", &Player::StaminaPerSwim)
        .Field("StaminaPerJump", &Player::StaminaPerJump)
        .Field("UseSuperLandingExplosion", &Player::UseSuperLandingExplosion)
        .Field("LandingExplosionPrefab", &Player::LandingExplosionPrefab)
        .Field("LandingExplosionOffset", &Player::LandingExplosionOffset)
        .Field("TriggerSpeed", &Player::TriggerSpeed)
        .Field("TriggerSpeedMults", &Player::TriggerSpeedMults)
        .Field("DriverStatusPrefab", &Player::DriverStatusPrefab)
        .Field("FlySounds", &Player::FlySounds)
        .Property("State", &Player::State)
        .Property("IsFlying", &Player::IsFlying)
        .Property("IsSprinting", &Player::IsSprinting)
        .Property("StaminaRefillDelay", &Player::StaminaRefillDelay)
        .Property("Stamina", [](Player& player) { return player.stats.stamina.Current; })
        .Property("MoveToCar", &Player::MoveToCar)
        .Method("Resurrect", &Player::Resurrect)
        .Method("UpdateStats", &Player::UpdateStats)
        .Method("ResetMoveState", &Player::ResetMoveState)
        .Method("AddHealth", &Player::AddHealth);
}

Player::Player() = default;
Player::~Player() = default;

// TODO: the whole of the player's step, stamina, falls, water and vehicles.

bool Player::ToHighToFly() const
{
    return false;
}
Vector3 Player::LookVector() const
{
    return GetObject().Forward();
}
Ref<Game::WeaponController> Player::WeaponController()
{
    return weaponController;
}
void Player::Initialization(bool setUpHealth, bool reg)
{
    Human::Initialization(setUpHealth, reg);
}
void Player::UpdateStats(bool /*resetCurrent*/) {}
void Player::UpdateOnFallImpact() {}
void Player::AddHealth(float amount)
{
    Health.Change(amount);
}
void Player::ChangeStaminaForJump() {}
void Player::ResetMoveState()
{
    defMoveState = MoveState::Default;
}
bool Player::CheckSwiming()
{
    return false;
}
bool Player::CheckDrowning()
{
    return false;
}
void Player::Swim() {}
void Player::OnDie()
{
    Human::OnDie();
}
void Player::OnDieAction(bool /*notDie*/) {}
void Player::OnDieSpecific() {}
void Player::ResetRagdoll() {}
void Player::Resurrect(bool reg)
{
    Human::Resurrect(reg);
}
void Player::AddAmmoForCurrentWeapon() {}
bool Player::CheckIsPlayerWeapon(const Ref<Weapon>& /*weapon*/)
{
    return false;
}
void Player::ShowWeapon() {}
void Player::LostCurrentWeapon() {}
void Player::BakeRootModelOnPose(Object& newPose)
{
    if (rootModel)
        CopyTransformRecurse(newPose, *rootModel);
}
void Player::VelocityCheck() {}
void Player::Footsteps()
{
    Human::Footsteps();
}
void Player::ReplaceOnRagdoll(bool canWakeUp, Ref<Object>& initRagdoll, bool isDrowning)
{
    Human::ReplaceOnRagdoll(canWakeUp, initRagdoll, isDrowning);
}
void Player::OnCollisionEnter(const Collision& collision)
{
    Human::OnCollisionEnter(collision);
}
void Player::OnCollisionSpecific(const Collision& col)
{
    Human::OnCollisionSpecific(col);
}
void Player::OnFallImpact(Vector3 /*velocity*/) {}
void Player::OnFallImpactSuperhero(Vector3 /*velocity*/) {}
void Player::GetInOutVehicle(bool, bool, Ref<DrivableVehicle>, bool) {}
void Player::EnterToVehicleInstantly(Ref<DrivableVehicle>) {}
void Player::ForcedOutOfTheVehicle(Vector3, Ref<DrivableVehicle>) {}
void Player::JumpOutFromVehicle(bool, float, bool, bool, bool, bool, Ref<DrivableVehicle>) {}
void Player::ResetRotation()
{
    GetObject().SetEulerAngles({0, GetObject().EulerAngles().y, 0});
}
void Player::ProceedDriverStatus(Ref<DrivableVehicle>, bool, float) {}
void Player::DelayedDriverStatusActivator() {}
void Player::OnStart() {}
void Player::OnEnable()
{
    Human::OnEnable();
}
void Player::OnDisable() {}
void Player::OnStep()
{
    Human::OnStep();
}

} // namespace Game
