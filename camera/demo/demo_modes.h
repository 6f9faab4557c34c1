// The sample camera modes of the development city: strategy, role-playing, orbit viewer, first person, free flight
// and a mode that does nothing. The game itself never switches to them.
#pragma once

#include "camera/config/config.h"
#include "camera/modes/camera_mode.h"
#include "platform/render/renderer.h"

namespace Game {

/// A sample mode reads the configuration component on its own object, named by the class.
template <class OwnConfig>
class SampleCameraMode : public CameraMode {
public:
    void Init() override
    {
        CameraMode::Init();
        config = GetObject().GetComponent<OwnConfig>();
        if (!config)
            Fail("{} has no configuration of its own", GetObject().Path());
        config->EnsureLoaded();
    }
    void OnActivate() override { SetCameraConfigMode(DefaultConfiguration); }
};

/// The zoom and the pitch that follows it, shared by the strategy and role-playing cameras: near the ground the view
/// looks along it at "AngleZoomMin", far away down at "AngleY".
struct TopDownZoom {
    float distance = 10;

    /// Steps the distance (or the orthographic size) by the zoom input, scaled by the mode's zoom factor.
    void Step(const Config& config, MultiCamera& camera, float zoom, float zoomFactor);
    /// The downward angle in degrees for the present zoom.
    float Pitch(const Config& config) const;
};

/// A top-down strategy camera over a ground plane: zoom, an optional turn, moves by drag with momentum, by keys and
/// by the screen border, kept on the map rectangle.
class RTSCameraMode : public SampleCameraMode<RTSConfig> {
public:
    static void Describe(TypeInfo<RTSCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::RTS; }
    void Init() override;
    void Reset() override;
    void PostUpdate() override;

    /// The ground point looked at.
    Vector3 GroundPoint() const { return groundPoint; }

    /// Keeps a point on the map rectangle: inside its soft border it is pushed back by the share it went over.
    static Vector2 ClampToMap(Vector2 point, Vector2 center, Vector2 size, float softBorder);

private:
    Vector3 groundPoint{0};
    Vector2 dragVelocity{0};
    float angleX = 0; ///< yaw in degrees
    TopDownZoom zoom;
};

/// The strategy camera's zoom and angles around a followed target, with the on-foot camera's dead-zone spring and
/// wall avoidance.
class RPGCameraMode : public SampleCameraMode<RPGConfig> {
public:
    static void Describe(TypeInfo<RPGCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::RPG; }
    void Init() override;
    void Reset() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

private:
    float angleX = 0;
    TopDownZoom zoom;
};

/// Orbits, pans and zooms around a pivot picked by a ray from the middle of the screen.
class OrbitCameraMode : public SampleCameraMode<OrbitConfig> {
public:
    static void Describe(TypeInfo<OrbitCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::Orbit; }
    void Init() override;
    void Reset() override;
    void PostUpdate() override;

    Vector3 Pivot() const { return pivot; }

    float StartDistance = 10; ///< when the middle of the screen meets nothing

private:
    Vector3 pivot{0}; ///< eased toward `goal`
    Vector3 goal{0};
    Vector3 origin{0}; ///< the pivot when picked, from which the drag limits count
    float distance = 10;
    float rotX = 0;
    float rotY = 0;
};

/// The camera at the target's eye, looking by the look input; the target can be hidden meanwhile.
class FPSCameraMode : public SampleCameraMode<FPSConfig> {
public:
    static void Describe(TypeInfo<FPSCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::FPS; }
    void OnActivate() override;
    void OnDeactivate() override;
    void PostUpdate() override;

private:
    void ShowTarget(bool shown);

    std::vector<Ref<Renderer>> hidden;
    float rotX = 0;
    float rotY = 0;
};

/// Free flight for looking round the city: looks by the mouse, moves by W, A, S, D, Q and E, faster with Shift.
class DebugCameraMode : public SampleCameraMode<DebugConfig> {
public:
    static void Describe(TypeInfo<DebugCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::Debug; }
    void PostUpdate() override;

    float MetresPerSecond = 40; ///< at "MoveSpeed" 1
};

/// Does nothing once set up: the camera stays where it was left.
class EmptyCameraMode : public SampleCameraMode<EmptyConfig> {
public:
    static void Describe(TypeInfo<EmptyCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::None; }
};

} // namespace Game
