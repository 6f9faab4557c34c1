// The hero's side of a mech: the move stick and the turn and fire buttons go to the mech's animation, footsteps and
// the mech's own sounds play on its engine source. It pushes nothing itself.
#pragma once

#include "vehicles/mech/mech_animation_controller.h"
#include "vehicles/vehicle_controller.h"

namespace Platform {
class AudioClip;
}

namespace Game {
class InputManager;
}

namespace Game::Mech {

class DrivableMech;

class MechController : public VehicleController {
public:
    static constexpr std::string_view LaserShootStateName = "Fire";
    static constexpr float SidewaysMoveInput = 0.75f; ///< a turn this hard with little walking steps quicker
    static constexpr float FullDiagonalInput = 1.25f;

    static void Describe(TypeInfo<MechController>& type);

    void Init(Ref<Game::DrivableVehicle> vehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    virtual void Footsteps();
    /// Follows the mech's camera point, behind the model, where there is one.
    void SetCameraFollowTarget(Ref<Game::DrivableVehicle> vehicle) override;

    LayerMask GroundMask; ///< what a spider's body settles on
    Ref<AudioClip> FootStepsClip;
    Ref<AudioClip> IdleClip;
    Ref<AudioClip> StadUp;  ///< as it rises
    Ref<AudioClip> SitDown; ///< as it kneels
    float IdlePitch = 0.8f;
    float minMovePitch = 0.4f;
    float maxMovePitch = 1.2f;

protected:
    void OnStep() override;
    void PlaySpecial(const Ref<AudioClip>& clip);

    float timerForSpecialSound = 0;
    Ref<DrivableMech> drivableMech;
    Ref<MechAnimationController> animationController;
    Ref<InputManager> inputManager;
    MechInputs inputs;
};

/// The two-legged mech: side turns of 90 degrees on buttons, an about-turn on the stick pulled back, and their sounds.
class MechBigfootController : public MechController {
public:
    static constexpr float turnBackInputValue = -0.8f;

    static void Describe(TypeInfo<MechBigfootController>& type);

    void Init(Ref<Game::DrivableVehicle> vehicle) override;
    void Footsteps() override;

    Ref<AudioClip> toSideRotation;
    Ref<AudioClip> toBackRotation;

protected:
    /// The view turns with the mech, so that a side turn or an about-turn leaves it looking the mech's way.
    void OnLateFrame() override;

private:
    std::optional<float> lastYaw;
};

/// The spider: its body settles to the ground under it, and its upper part turns with the camera.
class MechSpiderController : public MechController {
public:
    static constexpr float RayDistance = 2;
    static constexpr float CameraOffset = -100;
    static constexpr float SettleRate = 5; ///< of the body toward the ground's slope, per second

    static void Describe(TypeInfo<MechSpiderController>& type);

    void Init(Ref<Game::DrivableVehicle> vehicle) override;

protected:
    void OnStep() override;
    void OnFrame() override;

private:
    Ref<Object> cameraTransform;
    Quaternion targetRotation = noRotation;
};

} // namespace Game::Mech
