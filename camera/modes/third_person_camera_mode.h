#pragma once

#include "camera/modes/follow_camera_mode.h"

namespace Game {

/// The on-foot orbit camera: follows the hero, turns with the look input, swings with sideways walking, returns
/// behind the hero after a pause, keeps out of walls, swings toward the auto-aim target when aiming, and eases its
/// pivot with a spring and a dead zone. `ThirdPersonCameraModeBIG` and `ThirdPersonCameraMode` behave alike and read
/// their own configuration classes.
class ThirdPersonOrbit : public FollowCameraMode {
public:
    static void Describe(TypeInfo<ThirdPersonOrbit>& type);

    void Init() override;
    void OnActivate() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;
    /// Swings the view round the target by `yaw` radians about the vertical, as when the target itself turns.
    void TurnWith(float yaw);

    bool AutoReset = true;
    float AutoResetTimeout = 1; ///< seconds without look input before it turns back behind the target
    float AutoResetSpeed = 1;
    float AutoAimSensitivity = 1;
    float AutoAimDuration = 0.2f; ///< seconds

private:
    void Rotate(Vector2 input);
    void FollowStep();
    void DistanceStep();
    void PitchStep();
    void DirectionStep();
    Vector3 AutoResetStep(Vector3 dir);
    void AutoAimStep();

    bool rotationInput = false;
    float rotationInputTimeout = 0;
    bool hasRotated = false;
    float rotX = 0;
    float rotY = 0;
    float targetVelocity = 0;
    float currentAutoAimDuration = 0;
    bool currentAutoAimPerformed = false;
};

class ThirdPersonCameraModeBIG : public ThirdPersonOrbit {
public:
    static void Describe(TypeInfo<ThirdPersonCameraModeBIG>& type);
    Modes::Type Type() const override { return Modes::Type::ThirdPersonBig; }

protected:
    Ref<Config> FindOwnConfig() const override;
};

class ThirdPersonCameraMode : public ThirdPersonOrbit {
public:
    static void Describe(TypeInfo<ThirdPersonCameraMode>& type);
    Modes::Type Type() const override { return Modes::Type::ThirdPerson; }

protected:
    Ref<Config> FindOwnConfig() const override;
};

/// A slow orbit around the dead hero, at a fixed downward angle; it takes no input.
class DeadCameraMode : public CameraMode {
public:
    static void Describe(TypeInfo<DeadCameraMode>& type);
    Modes::Type Type() const override { return Modes::Type::Dead; }

    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

private:
    float rotX = 0;
    float rotY = 0;
    float angle = 0;
};

/// Eases toward a fixed viewpoint beside its target.
class ShopCameraMode : public CameraMode {
public:
    static void Describe(TypeInfo<ShopCameraMode>& type);
    Modes::Type Type() const override { return Modes::Type::Shop; }

    void Init() override;
    void SetCameraTarget(Ref<Object> target) override;
    void SetCameraConfigMode(const std::string&) override {}
    void GameUpdate() override;

    float CameraSpeed = 0.01f; ///< the share of the way it moves each frame

private:
    void PlaceViewpoint();

    Ref<Object> positionFinder;
};

} // namespace Game
