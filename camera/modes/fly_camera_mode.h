#pragma once

#include "camera/modes/follow_camera_mode.h"

namespace Game {

/// What the fly and the vehicle cameras share: an orbit that measures its pivot's velocity, pulls back with speed and,
/// while the look input rests, turns itself into the direction of travel at an accelerating rate.
class TravelCameraMode : public FollowCameraMode {
public:
    static void Describe(TypeInfo<TravelCameraMode>& type);

    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

protected:
    /// The pitch the view returns to, in the rig's radians (positive up).
    virtual float GoalPitch() const = 0;
    /// While the view is held after activation.
    virtual void HoldBehind() = 0;

    /// After the camera is placed each frame.
    virtual void AfterPlacing() {}

    float VelocityPitch() const;
    /// The pivot moved on with the target's smoothed pose since the physics step last took it.
    Vector3 FramePivot() const;

    bool rotationInput = false;
    float rotationInputTimeout = 0;
    float rotX = 0;
    float rotY = 0;
    Vector3 targetVelocity{0};
    PositionFilter velocityFilter;
    float rollbackDistance = 0;
    bool autoCameraVelocityTurn = false;
    float autoRotSpeed = 0;

private:
    void Look();
    void DistanceStep();
    void AutoTurn();
};

/// The camera of the hero in the air: gliding and rope flight.
class FlyCameraMode : public TravelCameraMode {
public:
    static void Describe(TypeInfo<FlyCameraMode>& type);
    Modes::Type Type() const override { return Modes::Type::Fly; }

    void Init() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;

protected:
    Ref<Config> FindOwnConfig() const override;
    float GoalPitch() const override { return VelocityPitch(); }
    void HoldBehind() override;
    void AfterPlacing() override;
};

/// The chase camera of driven vehicles. While it is current the camera keeps out of walls by the collision mode
/// "Vehicle", a cone of rays that feels a wall beside the long view before the camera meets it; leaving gives the
/// form its own collision mode back.
class VehicleCameraMode : public TravelCameraMode {
public:
    static void Describe(TypeInfo<VehicleCameraMode>& type);
    Modes::Type Type() const override { return Modes::Type::ThirdPersonVehicle; }

    static constexpr std::string_view CollisionMode = "Vehicle";

    void OnActivate() override;
    void OnDeactivate() override;
    void FixedStepUpdate() override;

protected:
    Ref<Config> FindOwnConfig() const override;
    float GoalPitch() const override;
    void HoldBehind() override;

private:
    std::string formCollisionMode; ///< the collision mode before the vehicle's, while this mode is current
};

} // namespace Game
