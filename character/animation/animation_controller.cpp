#include "character/animation/animation_controller.h"

#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace Game {

REGISTER_CLASS(AnimationController, Component);

void AnimationController::Input::Describe(TypeInfo<Input>& type)
{
    type.Field("camMove", &Input::camMove)
        .Field("inputMove", &Input::inputMove)
        .Field("lookPos", &Input::lookPos)
        .Field("crouch", &Input::crouch)
        .Field("jump", &Input::jump)
        .Field("die", &Input::die)
        .Field("reset", &Input::reset)
        .Field("sprint", &Input::sprint)
        .Field("shootRope", &Input::shootRope)
        .Field("fly", &Input::fly);
}

void AnimationController::LookAtWeights::Describe(TypeInfo<LookAtWeights>& type)
{
    type.Field("weight", &LookAtWeights::weight)
        .Field("bodyWeight", &LookAtWeights::bodyWeight)
        .Field("headWeight", &LookAtWeights::headWeight)
        .Field("eyesWeight", &LookAtWeights::eyesWeight)
        .Field("clampWeight", &LookAtWeights::clampWeight);
}

void AnimationController::AdvancedSettings::Describe(TypeInfo<AdvancedSettings>& type)
{
    type.Field("stationaryTurnSpeed", &AdvancedSettings::stationaryTurnSpeed)
        .Field("movingTurnSpeed", &AdvancedSettings::movingTurnSpeed)
        .Field("crouchHeightFactor", &AdvancedSettings::crouchHeightFactor)
        .Field("FlyHeightFactor", &AdvancedSettings::FlyHeightFactor)
        .Field("autoTurnThresholdAngle", &AdvancedSettings::autoTurnThresholdAngle)
        .Field("autoTurnSpeed", &AdvancedSettings::autoTurnSpeed)
        .Field("zeroFrictionMaterial", &AdvancedSettings::zeroFrictionMaterial)
        .Field("highFrictionMaterial", &AdvancedSettings::highFrictionMaterial)
        .Field("jumpRepeatDelayTime", &AdvancedSettings::jumpRepeatDelayTime)
        .Field("runCycleLegOffset", &AdvancedSettings::runCycleLegOffset)
        .Field("GroundLayerMask", &AdvancedSettings::GroundLayerMask)
        .Field("groundStickyEffect", &AdvancedSettings::groundStickyEffect)
        .Field("climbVelocityLow", &AdvancedSettings::climbVelocityLow)
        .Field("climbVelocityMedium", &AdvancedSettings::climbVelocityMedium)
        .Field("IdlelookAtWeights", &AdvancedSettings::IdlelookAtWeights)
        .Field("AimlookAtWeights", &AdvancedSettings::AimlookAtWeights)
        .Field("FlyAimlookAtWeights", &AdvancedSettings::FlyAimlookAtWeights)
        .Field("DefaultSpeedMult", &AdvancedSettings::DefaultSpeedMult)
        .Field("UnderWaterSpeedMult", &AdvancedSettings::UnderWaterSpeedMult);
}

void AnimationController::Describe(TypeInfo<AnimationController>& type)
{
    type.Field("advancedSettings", &AnimationController::advancedSettings)
        .Field("moveToSprintMultiplier", &AnimationController::moveToSprintMultiplier)
        .Field("moveSpeedMultiplier", &AnimationController::moveSpeedMultiplier)
        .Field("animSpeedMultiplier", &AnimationController::animSpeedMultiplier)
        .Field("useIKLook", &AnimationController::useIKLook)
        .Field("defAnimState", &AnimationController::defAnimState)
        .Field("MainAnimator", &AnimationController::MainAnimator)
        .Field("SurfaceSensor", &AnimationController::SurfaceSensor)
        .Field("CharacterModel", &AnimationController::CharacterModel)
        .Field("DebugLog", &AnimationController::DebugLog)
        .Field("lookTarget", &AnimationController::lookTarget)
        .Field("jumpPower", &AnimationController::jumpPower)
        .Field("airSpeed", &AnimationController::airSpeed)
        .Field("airControl", &AnimationController::airControl)
        .Field("useGravityMults", &AnimationController::useGravityMults)
        .Field("jumpGravityMultiplier", &AnimationController::jumpGravityMultiplier)
        .Field("fallGravityMultiplier", &AnimationController::fallGravityMultiplier)
        .Field("MaxFallSpeed", &AnimationController::MaxFallSpeed)
        .Field("jumpToFallSpeed", &AnimationController::jumpToFallSpeed)
        .Field("useSuperheroLandings", &AnimationController::useSuperheroLandings)
        .Field("EnableClimbOverObstacles", &AnimationController::EnableClimbOverObstacles)
        .Field("ObstaclesLayerMask", &AnimationController::ObstaclesLayerMask)
        .Field("EnableClimbWalls", &AnimationController::EnableClimbWalls)
        .Field("ClimbingForwardSpeed", &AnimationController::ClimbingForwardSpeed)
        .Field("ClimbingSpeed", &AnimationController::ClimbingSpeed)
        .Field("JumpOffTheWallForce", &AnimationController::JumpOffTheWallForce)
        .Field("climbDotParameter", &AnimationController::climbDotParameter)
        .Field("UseSuperFly", &AnimationController::UseSuperFly)
        .Field("FlyInputs", &AnimationController::FlyInputs)
        .Field("FlyInputsCD", &AnimationController::FlyInputsCD)
        .Field("SuperFlyDefaultSpeed", &AnimationController::SuperFlyDefaultSpeed)
        .Field("SuperFlyDefaultSprintSpeed", &AnimationController::SuperFlyDefaultSprintSpeed)
        .Field("MaxAngleNearTheGround", &AnimationController::MaxAngleNearTheGround)
        .Field("FlyRotationLerpMult", &AnimationController::FlyRotationLerpMult)
        .Field("KeepFlyingAfterRagdoll", &AnimationController::KeepFlyingAfterRagdoll)
        .Field("RDExpInvulOnFly", &AnimationController::RDExpInvulOnFly)
        .Field("RDCollInvulOnFly", &AnimationController::RDCollInvulOnFly)
        .Field("UseRopeWhileFlying", &AnimationController::UseRopeWhileFlying)
        .Field("MaxHigh", &AnimationController::MaxHigh)
        .Field("OverHighDamagePerTic", &AnimationController::OverHighDamagePerTic)
        .Field("superheroAirSpeed", &AnimationController::superheroAirSpeed)
        .Field("superheroFastAirSpeed", &AnimationController::superheroFastAirSpeed)
        .Field("fallToGlideSpeed", &AnimationController::fallToGlideSpeed)
        .Field("MinHeightForGlide", &AnimationController::MinHeightForGlide)
        .Field("SmashPrefab", &AnimationController::SmashPrefab)
        .Field("SmashOffset", &AnimationController::SmashOffset)
        .Field("useRope", &AnimationController::useRope)
        .Field("ShootRopeButtons", &AnimationController::ShootRopeButtons)
        .Field("SprintButton", &AnimationController::SprintButton)
        .Field("WallsLayerMask", &AnimationController::WallsLayerMask)
        .Field("DragLayerMask", &AnimationController::DragLayerMask)
        .Field("DoNotShootThroughThisLayerMask", &AnimationController::DoNotShootThroughThisLayerMask)
        .Field("StaminaCost", &AnimationController::StaminaCost)
        .Property("CurAnimState", &AnimationController::CurAnimState)
        .Property("AnimOnGround", &AnimationController::AnimOnGround)
        .Property("IsSuperFlying", &AnimationController::IsSuperFlying)
        .Property("IsGliding", &AnimationController::IsGliding)
        .Property("IsGettingInOrOut", &AnimationController::IsGettingInOrOut)
        .Property("ForwardAmount", &AnimationController::GetForwardAmount)
        .Property("StrafeAmount", &AnimationController::GetStrafeAmount)
        .Method("ClimbStart", &AnimationController::ClimbStart)
        .Method("ClimbEnd", &AnimationController::ClimbEnd)
        .Method("StartTweak", &AnimationController::StartTweak)
        .Method("Smash", &AnimationController::Smash)
        .Method("Reset", &AnimationController::Reset)
        .Method("ExitAnimEnd", &AnimationController::ExitAnimEnd);
}

AnimationController::AnimationController() = default;
AnimationController::~AnimationController() = default;

// TODO: locomotion, jumping, obstacles, walls, flight, gliding, attacks, vehicles and the rope.

void AnimationController::Move(const Input& move)
{
    input = move;
}
void AnimationController::Initialization() {}
void AnimationController::InicializeWithoutDestroyChildAnimator() {}
void AnimationController::Reset() {}
void AnimationController::SetHasWall(bool on)
{
    hasWall = on;
}
void AnimationController::SetSpeedMults(Vector2 mults)
{
    moveSpeedMultiplier = mults.x;
    animSpeedMultiplier = mults.y;
}
bool AnimationController::CanStartSuperFly() const
{
    return animState != AnimState::WallClimb && !ropeIsActive;
}
bool AnimationController::CanShootInCurrentState() const
{
    return !ropeIsActive && animState != AnimState::WallClimb;
}
bool AnimationController::NeedSpeedCheckInCurrentState() const
{
    return false;
}
bool AnimationController::NeedCollisionCheckInCurrentState() const
{
    return !ropeIsActive && !gliding;
}
bool AnimationController::CanRotate() const
{
    return animState == AnimState::Move || animState == AnimState::Crouch || animState == AnimState::Fly;
}
void AnimationController::PreventStandingInLowHeadroom() {}
void AnimationController::ClimbStart() {}
void AnimationController::ClimbEnd() {}
bool AnimationController::CanClimb() const
{
    return false;
}
void AnimationController::SetCollisionInvulStatus(bool status)
{
    RDCollInvulOnFly = status;
}
void AnimationController::SetExplosionInvulStatus(bool status)
{
    RDExpInvulOnFly = status;
}
void AnimationController::SetGliding(bool on)
{
    gliding = on;
}
void AnimationController::StartSuperFlying() {}
void AnimationController::StopSuperFlying() {}
void AnimationController::ManageSuperFlying() {}
void AnimationController::SetCapsuleToVertical() {}
void AnimationController::SetCapsuleToHorizontal() {}
void AnimationController::ResetDrag() {}
void AnimationController::ResetCollisionNormal()
{
    collisionNormal = {};
}
void AnimationController::UpdatePlayerStats() {}
void AnimationController::JumpOffTheWall() {}
bool AnimationController::IsClimbAngle(Vector3 normal) const
{
    return std::abs(normal.y) < climbDotParameter;
}
bool AnimationController::EnoughHeightForGlide()
{
    return false;
}
float AnimationController::SwitchButtonsState(std::vector<Ref<Object>>&, float cdStart, float)
{
    return cdStart;
}
float AnimationController::AutoResetButtonsState(std::vector<Ref<Object>>&, float cdStart, float)
{
    return cdStart;
}
void AnimationController::GetInOutVehicle(VehicleInOutType, bool, bool, bool, bool, bool) {}
void AnimationController::SetGetInTrigger(const Ref<DrivableVehicle>&) {}
void AnimationController::StartInCar(VehicleType, bool, bool) {}
void AnimationController::ExitAnimStart() {}
void AnimationController::ExitAnimEnd() {}
void AnimationController::ExitAnimEndDelay(float) {}
void AnimationController::NotAnimatedGetInOutVehicle(bool on, Ref<Object> hidedObject)
{
    if (hidedObject)
        hidedObject->SetActive(!on);
}
void AnimationController::Smash() {}
bool AnimationController::HasRobotInFront() const
{
    return false;
}
void AnimationController::OnRootMotion(const RootMotion&) {}
void AnimationController::OnIk(IkGoals&) {}
void AnimationController::OnCollisionEnter(const Collision&) {}
void AnimationController::OnCollisionStay(const Collision&) {}
void AnimationController::OnCollisionExit(const Collision&) {}
void AnimationController::OnStep() {}

} // namespace Game
