/*
 * Steps a mech the hero is riding. Init binds the vehicle, its animation and the input source;
 * each step then plays footsteps, reads the stick and buttons into inputs and passes them to the
 * animation controller, until DeInit makes the mech kneel. Footstep sounds share one engine source
 * with special clips, and timerForSpecialSound decides which may use it. The big-foot variant adds
 * turn sounds and swings the view with the body; the spider variant tilts its body to the ground
 * and aims its upper part by the camera.
 */
#include "vehicles/mech/mech_controller.h"

#include "camera/controls/control_panel.h"
#include "camera/controls/controls.h"
#include "camera/input/input_manager.h"
#include "camera/modes/camera_mode.h"
#include "camera/modes/third_person_camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "camera/utils/interpolation.h"
#include "character/managers/player_interactions_manager.h"
#include "character/sensors/water_sensor.h"
#include "core/sound/point_sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/mech/drivable_mech.h"

namespace Game::Mech {

REGISTER_CLASS(MechController, VehicleController);
REGISTER_CLASS(MechBigfootController, MechController);
REGISTER_CLASS(MechSpiderController, MechController);

void MechController::Describe(TypeInfo<MechController>& type)
{
    type.Field("GroundMask", &MechController::GroundMask)
        .Field("FootStepsClip", &MechController::FootStepsClip)
        .Field("IdleClip", &MechController::IdleClip)
        .Field("StadUp", &MechController::StadUp)
        .Field("SitDown", &MechController::SitDown)
        .Field("IdlePitch", &MechController::IdlePitch)
        .Field("minMovePitch", &MechController::minMovePitch)
        .Field("maxMovePitch", &MechController::maxMovePitch)
        .Property("FootstepPitch",
                  [](MechController& mech) { return mech.EngineAudioSource ? mech.EngineAudioSource->pitch : 0.0f; });
}

namespace {

void PlayAt(const Object& where, const Ref<AudioClip>& clip)
{
    if (clip && PointSoundManager::HasInstance())
        PointSoundManager::Instance()->PlayCustomClipAtPoint(where.Position(), clip);
}

} // namespace

void MechController::Init(Ref<Game::DrivableVehicle> vehicle)
{
    VehicleController::Init(vehicle);
    drivableMech = vehicle.As<DrivableMech>();
    inputManager = InputManager::Instance();
    animationController = GetComponentInParent<MechAnimationController>();
    // Input and timer left from an earlier ride would otherwise reach the first Footsteps call,
    // which runs before the stick is read.
    inputs = {};
    timerForSpecialSound = 0;
    if (animationController) {
        animationController->SetEnabled(true);
        animationController->StandUp();
    }
    PlayAt(GetObject(), StadUp);
}

void MechController::SetCameraFollowTarget(Ref<Game::DrivableVehicle> vehicle)
{
    VehicleController::SetCameraFollowTarget(vehicle);
    const Ref<DrivableMech> mech = vehicle.As<DrivableMech>();
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!mech || !mech->CameraTarget || !camera)
        return;
    camera->SetCameraTarget(mech->CameraTarget);
    // The hero's own camera on foot is the same mode, which would keep his view: it starts again behind the mech.
    if (const Ref<CameraMode> mode = camera->GetCurrentCameraMode()) {
        mode->OnActivate();
        mode->SetCameraConfigMode(ConfigName);
    }
}

void MechController::DeInit(std::function<void()> callbackAfterDeInit)
{
    if (drivableMech)
        drivableMech->CalculateInertiaTensor();
    // A zero stick goes through Move once more, so the walking and turning floats do not keep
    // their last values while the mech kneels.
    inputs.move = {};
    if (animationController) {
        animationController->Move(inputs);
        animationController->Down();
    }
    PlayAt(GetObject(), SitDown);
    drivableMech = {};
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void MechController::OnStep()
{
    if (!IsInitialized || !drivableMech)
        return;
    const Ref<Game::WaterSensor> sensor = drivableMech->WaterSensor;
    if (sensor && sensor->InWater() && drivableMech->DeepInWater) {
        // A mech does not drown: it puts the hero out, and this step is over with its parts let go.
        if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
            interactions->GetOutFromVehicle(false);
        return;
    }
    // Runs before the new input is read, so the sounds follow the stick and buttons of the
    // previous step.
    Footsteps();
    inputs.move = inputManager ? inputManager->GetInput(InputType::Move, Vector2{}) : Vector2{};
    inputs.fire = Controls::GetButton(LaserShootStateName);
    inputs.right90 = Controls::GetButton("TurnRight");
    inputs.left90 = Controls::GetButton("TurnLeft");
    if (animationController)
        animationController->Move(inputs);
}

void MechController::PlaySpecial(const Ref<AudioClip>& clip)
{
    if (!EngineAudioSource || !clip)
        return;
    EngineAudioSource->SetClip(clip);
    EngineAudioSource->pitch = 1;
    EngineAudioSource->Play();
    // Footsteps counts this down by step time and leaves the source alone until it runs out, so
    // walking and idle sounds do not cut the clip short.
    timerForSpecialSound = clip->Length();
}

void MechController::Footsteps()
{
    if (timerForSpecialSound > 0) {
        timerForSpecialSound -= Time::Delta();
        return;
    }
    if (!EngineAudioSource)
        return;
    const float m = Length(inputs.move);
    // The factor weighs the stick's length by its direction. With the default pitches 0.4 and 1.2,
    // a straight push of 1 gives 0.4 + 1 * 0.8 / 1.2 = 1.07; a pure sideways 1 takes factor 1.2
    // and gives 1.2; a full diagonal, length 1.41, takes 0.7 and gives about 1.06.
    float factor = 1;
    if (std::abs(inputs.move.y) <= 0.45f && std::abs(inputs.move.x) >= SidewaysMoveInput)
        factor = 1.2f;
    else if (m >= FullDiagonalInput)
        factor = 0.7f;
    AudioSource& source = *EngineAudioSource;
    if (std::abs(inputs.move.y) > 0.2f || std::abs(inputs.move.x) > 0.2f) {
        const float pitch = minMovePitch + m * factor * (maxMovePitch - minMovePitch) / 1.2f;
        source.SetClip(FootStepsClip);
        source.pitch = pitch;
        if (!source.IsPlaying())
            source.PlayDelayed(pitch);
    } else if (animationController && animationController->IsEnabled()) {
        source.SetClip(IdleClip);
        source.pitch = IdlePitch;
        if (!source.IsPlaying())
            source.PlayDelayed(IdlePitch);
    }
}

// ---------------------------------------------------------------- big-foot

void MechBigfootController::Describe(TypeInfo<MechBigfootController>& type)
{
    type.Field("toSideRotation", &MechBigfootController::toSideRotation)
        .Field("toBackRotation", &MechBigfootController::toBackRotation);
}

void MechBigfootController::Init(Ref<Game::DrivableVehicle> vehicle)
{
    MechController::Init(vehicle);
    if (const Ref<MechControlPanel> panel = MechControlPanel::Instance())
        panel->EnableToSideRotationButtons();
}

void MechBigfootController::OnLateFrame()
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<ThirdPersonOrbit> orbit = cameras ? cameras->GetCurrentCameraMode().As<ThirdPersonOrbit>() : nullptr;
    if (!IsInitialized || !drivableMech || !orbit) {
        lastYaw.reset();
        return;
    }
    const Vector3 forward = drivableMech->GetObject().Forward();
    const float yaw = std::atan2(forward.x, forward.z);
    // The first frame after a reset just records the yaw, as there is no earlier one to compare;
    // otherwise the view would jump by whatever the body turned in between.
    if (lastYaw) {
        float turned = yaw - *lastYaw;
        // Crossing the half-turn mark makes the raw difference nearly a full circle: from 3.1 to
        // -3.1 it is -6.2, though the body turned by about 0.08.
        Game::Math::ToPIRange(turned);
        orbit->TurnWith(turned);
    }
    lastYaw = yaw;
}

void MechBigfootController::Footsteps()
{
    if ((inputs.right90 || inputs.left90) && timerForSpecialSound <= 0)
        PlaySpecial(toSideRotation);
    if (inputs.move.y <= turnBackInputValue && timerForSpecialSound <= 0)
        PlaySpecial(toBackRotation);
    MechController::Footsteps();
}

// ---------------------------------------------------------------- spider

void MechSpiderController::Describe(TypeInfo<MechSpiderController>&) {}

void MechSpiderController::Init(Ref<Game::DrivableVehicle> vehicle)
{
    MechController::Init(vehicle);
    const Ref<CameraManager> cameras = CameraManager::Instance();
    cameraTransform = cameras && cameras->ViewCamera ? Ref<Object>(cameras->ViewCamera->GetObject()) : Ref<Object>{};
}

void MechSpiderController::OnStep()
{
    MechController::OnStep();
    // Checked again because the base step may have put the hero out of the mech.
    if (!IsInitialized || !drivableMech)
        return;
    const Object& body = drivableMech->GetObject();
    const std::optional<RaycastHit> ground = Physics::Raycast({body.Position(), -body.Up()}, RayDistance, GroundMask);
    // Turning the current up onto the ground normal, applied over the current rotation, tilts the
    // body without dropping its heading; with no hit within 2 units the target is noRotation.
    targetRotation = ground ? FromToRotation(body.Up(), ground->normal) * body.Rotation() : noRotation;
}

void MechSpiderController::OnFrame()
{
    if (!IsInitialized || !drivableMech)
        return;
    Object& body = drivableMech->GetObject();
    // Each frame closes a share of the remaining gap: at 60 frames a second, 5 / 60, or about 8
    // percent.
    body.SetRotation(Lerp(body.Rotation(), targetRotation, Time::Delta() * SettleRate));
    // The negative offset puts the target 100 units behind the camera, which suits a model that
    // faces -Z: its back is turned to that point and its front to the view.
    if (drivableMech->rotatedPart && cameraTransform)
        drivableMech->rotatedPart->LookAt(cameraTransform->Position() + cameraTransform->Forward() * CameraOffset);
}

} // namespace Game::Mech
