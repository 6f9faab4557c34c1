#pragma once

#include "camera/rig/camera_manager.h"

namespace Game {

class CameraCollision;
class Config;
class InputManager;
class MultiCamera;

/// One way of placing the game camera from its target and the input table. The camera manager owns the modes, makes
/// one current, and calls it from the frame, the physics step and the late pass; the mode's object is active only
/// while it is current.
class CameraMode : public Component {
public:
    static void Describe(TypeInfo<CameraMode>& type);

    virtual Modes::Type Type() const = 0;
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(Ref<Object> target) { Target = target; }
    /// Selects a parameter set of its configuration; an unknown name changes nothing.
    virtual void SetCameraConfigMode(const std::string& modeName);
    virtual void Reset() {}
    /// Each frame.
    virtual void GameUpdate();
    /// Each physics step.
    virtual void FixedStepUpdate() {}
    /// After each frame, while the game is not paused: where the camera is placed.
    virtual void PostUpdate() {}

    /// The target's head: its position and the collision configuration's head offset, 1.2 while crouching.
    Vector3 GetTargetHeadPos() const;
    float GetZoomFactor() const;
    Ref<Config> GetConfig() const { return config; }
    Vector3 CameraTargetPoint() const { return cameraTarget; }
    float TargetDistance() const { return targetDistance; }

    Ref<Object> Target;
    std::string DefaultConfiguration = "Default";
    bool EnableLiveGUI = false;
    bool disableInput = false;

protected:
    /// The camera's own object.
    Object& CameraObject() const;
    /// Takes `own` as this mode's configuration and loads it; a mode that needs one fails without it.
    void TakeConfig(Ref<Config> own);
    /// Turns the camera to look at `cameraTarget`, the point the last mode looked at.
    void FaceCameraTarget();
    /// "TargetOffset" turned from the view's flattened axes into the world.
    Vector3 TargetOffset() const;
    void UpdateOrthographic();
    /// Asks the collision how far back the camera may stand behind `targetPos` at `distance`, and eases
    /// `targetDistance` and the look point's pull toward the head to the answer.
    void CollisionStep(float distance);
    /// `targetDistance` as of this frame: it changes in physics steps, so a frame shows it part of the way from its
    /// value before the latest step, and the camera glides in and out at any frame rate.
    float ShownDistance() const;
    /// Drags `targetPos` toward `filtered` with the "Spring", only once the target has left the "DeadZone" around it.
    void DeadZoneSpring(Vector3 filtered);
    /// The point looked at: `pivot` and the offset, pulled toward the head as walls push the camera in.
    Vector3 LookPoint(Vector3 pivot) const;
    /// Shows the dead zone around `pivot` while `wanted`.
    void ShowDeadZone(bool wanted, Vector3 pivot);

    Ref<CameraCollision> collision;
    Ref<Game::InputManager> inputManager;
    Ref<MultiCamera> ViewCamera;
    Ref<Config> config;
    Vector3 cameraTarget{0};
    float targetDistance = 0;
    float stepDistance = -1; ///< `targetDistance` before the latest physics step; below 0 before the first
    Vector3 targetPos{0};    ///< the pivot: the eased follow position of the target
    Vector3 springVelocity{0};
    float collisionDistance = 0;
    float collisionTargetDist = 1;     ///< look-point factor asked by the collision
    float currCollisionTargetDist = 1; ///< its eased value: 1 free, lower pulled toward the head
    float collisionTargetVelocity = 0;

private:
    Ref<Object> debugRing;
};

} // namespace Game
