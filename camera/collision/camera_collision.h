#pragma once

#include "camera/rig/camera_manager.h"
#include "core/instance.h"
#include "platform/physics/queries.h"

namespace Game {

class CollisionConfig;
class MultiCamera;

/// Marks an object that the camera looks through, in every mode or only in the listed ones.
class IgnoreCollision : public Component {
public:
    static void Describe(TypeInfo<IgnoreCollision>& type);
    bool IsWorkingForCurrentCamera() const;

    std::vector<Modes::Type> NeededCameraMods;
};

/// Marks an object that fades while it stands between the camera and its target.
class TransparentCollision : public Component {
public:
    static void Describe(TypeInfo<TransparentCollision>& type);
};

/// How one view algorithm finds how far back the camera may go.
class ViewCollision {
public:
    enum class CollisionClass { Collision, Trigger, Ignore, IgnoreTransparent };

    /// How far in front of a thin wall the camera waits when "MinDistance" would put it beyond that wall: just more
    /// than the reach of the near plane's corners at its lowest setting, so the wall is not cut open.
    static constexpr float WallClearance = 0.1f;

    explicit ViewCollision(Ref<CollisionConfig> config) : config(config) {}
    virtual ~ViewCollision() = default;

    virtual float Process(Vector3 cameraTarget, Vector3 cameraDir, float distance) = 0;
    static CollisionClass GetCollisionClass(const Collider& collider, std::string_view ignoreTag,
                                            std::string_view transparentTag);

protected:
    /// The nearest blocking hit less `tolerance`, no further than `distance` and no nearer than "MinDistance"; the
    /// see-through hits are faded on the way. `hits` were cast from `cameraTarget` along -`cameraDir`. Held at its
    /// minimum inside a thick wall, the camera sees nothing of it, since the wall's faces turn away; beyond a thin
    /// one it would see only the wall's far side, so there it waits `WallClearance` in front of the wall instead.
    float Resolve(std::vector<RaycastHit>& hits, float distance, float tolerance, Vector3 cameraTarget,
                  Vector3 cameraDir) const;
    /// Whether a blocking face turned towards the camera stands between a camera `back` behind `cameraTarget` and it.
    bool IsHiddenBehindWall(Vector3 cameraTarget, Vector3 cameraDir, float back) const;
    static void UpdateTransparency(const Collider& collider);

    Ref<CollisionConfig> config;
};

class SimpleCollision : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(Vector3 cameraTarget, Vector3 cameraDir, float distance) override;

private:
    std::vector<RaycastHit> hits;
};

class SphericalCollision : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(Vector3 cameraTarget, Vector3 cameraDir, float distance) override;

private:
    std::vector<RaycastHit> hits;
};

class VolumetricCollision : public ViewCollision {
public:
    static constexpr int maxRays = 10;
    static constexpr float offset = -0.5f;

    using ViewCollision::ViewCollision;
    float Process(Vector3 cameraTarget, Vector3 cameraDir, float distance) override;

private:
    std::array<Ray, maxRays> rays{};
    std::vector<RaycastHit> hits;
    std::vector<RaycastHit> currentHits;
};

/// Where on the head-to-look-point line the view may be anchored.
class TargetCollision {
public:
    explicit TargetCollision(Ref<CollisionConfig> config) : config(config) {}
    /// 1 when nothing stands between the head and the look point, less as something does.
    float CalculateTarget(Vector3 targetHead, Vector3 cameraTarget);

private:
    Ref<CollisionConfig> config;
    std::vector<RaycastHit> hits;
};

/// Keeps the camera out of walls, fades what is marked see-through, and lowers the near plane when close.
class CameraCollision : public Component, public PlainInstance<CameraCollision> {
public:
    static void Describe(TypeInfo<CameraCollision>& type);

    static constexpr float DistanceToSwitchNearClipPlanes = 2;
    static constexpr float LowDistanceNearClipPlanes = 0.07f;

    void ProcessCollision(Vector3 cameraTarget, Vector3 targetHead, Vector3 dir, float distance, float& collisionTarget,
                          float& collisionDistance);
    ViewCollision* GetCollisionAlgorithm(std::string_view name);
    void SetCollisionConfig(const std::string& modeName);
    const std::string& GetCollisionConfig() const;
    void Enable(bool on) { Enabled = on; }
    float GetRaycastTolerance() const;
    float GetClipSpeed() const;
    float GetTargetClipSpeed() const;
    float GetReturnSpeed() const;
    float GetReturnTargetSpeed() const;
    float GetHeadOffset() const;
    ViewCollision::CollisionClass GetCollisionClass(const Collider& collider) const;
    void ControllCameraNearClipPlanes(float distance);

    bool Enabled = true;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<MultiCamera> viewCamera;
    Ref<CollisionConfig> config;
    std::unique_ptr<TargetCollision> targetCollision;
    std::unique_ptr<SimpleCollision> simpleCollision;
    std::unique_ptr<SphericalCollision> sphericalCollision;
    std::unique_ptr<VolumetricCollision> volumetricCollision;
    float standartNeapClipPlane = 0.3f;
    float cameraNearClipPlanes = 0.3f;
};

/// Fades the see-through objects that the view casts report toward `TransparencyMax`, and back once they are no
/// longer reported. Objects that share a material share its true original alpha.
class TransparencyManager : public Component {
public:
    static void Describe(TypeInfo<TransparencyManager>& type);

    static constexpr float fadeoutTimerMax = 0.1f;

    static Ref<TransparencyManager> Instance();

    void UpdateObject(Ref<Object> object);
    static float GetAlpha(const Object& object);
    static void SetAlpha(const Object& object, float alpha);

    float TransparencyMax = 0.5f;
    float TransparencyFadeOut = 0.2f; ///< seconds of smoothing
    float TransparencyFadeIn = 0.1f;

private:
    struct TransObject {
        Ref<Object> object;
        float originalAlpha = 1;
        bool fadeIn = true;
        float fadeoutTimer = 0;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { RestoreAll(); }
    void OnApplicationQuit() override { RestoreAll(); }
    void RestoreAll();
    float OriginalAlphaOf(const Object& object) const;

    static inline Ref<TransparencyManager> instance;
    std::vector<TransObject> objects;
    float fadeVelocity = 0;
};

} // namespace Game
