/*
 * Runs a camera rig in which at most one mode is current. Creation gathers the modes found beside
 * the manager and activates the starting one; frames and physics steps are then passed on to the
 * current mode. A mode change copies the camera's pose into oldModeTransform, and the late pass
 * moves that copy towards the pose of the new mode until the two meet, then fires the finished
 * callbacks. Within the late pass the order is mode, blend, effects, because each works on what
 * the one before left in the camera.
 */
#include "camera/rig/camera_manager.h"

#include "camera/effects/effect_manager.h"
#include "camera/input/input_manager.h"
#include "camera/modes/camera_mode.h"
#include "camera/rig/multi_camera.h"
#include "camera/utils/interpolation.h"

namespace Game {

REGISTER_CLASS(CameraManager, Component);

void CameraManager::Describe(TypeInfo<CameraManager>& type)
{
    type.Field("ViewCamera", &CameraManager::ViewCamera)
        .Field("NormalTransitionSpeed", &CameraManager::NormalTransitionSpeed)
        .Field("NormalTransitionTimeMax", &CameraManager::NormalTransitionTimeMax)
        .Field("FastTransitionSpeed", &CameraManager::FastTransitionSpeed)
        .Field("FastTransitionTimeMax", &CameraManager::FastTransitionTimeMax)
        .Field("ActivateModeOnStart", &CameraManager::ActivateModeOnStart)
        .Field("CameraTarget", &CameraManager::CameraTarget)
        .Field("TwoCamerasConfig", &CameraManager::TwoCamerasConfig)
        .Field("OneCameraConfig", &CameraManager::OneCameraConfig)
        .Property("currMode", &CameraManager::currMode)
        .Property("FastTranslation", &CameraManager::FastTranslation)
        .Property("InTransition", &CameraManager::IsInTransition)
        .Method("ResetCameraMode", &CameraManager::ResetCameraMode)
        .Method("SetCameraTarget", &CameraManager::SetCameraTarget)
        .Method("SetModeByType",
                [](CameraManager& manager, Modes::Type type, bool fast) { manager.SetMode(type, fast); })
        .Method("IsInCameraFrustrum", &CameraManager::IsInCameraFrustrum)
        .Method("SetCameraStatus", &CameraManager::SetCameraStatus);
}

namespace {

/// Below this a blend counts as arrived.
constexpr float arrivedDistanceSquared = 0.001f;
constexpr float arrivedDegrees = 0.001f;
constexpr float arrivedFov = 0.001f;
constexpr float fovSmoothing = 0.05f; ///< seconds

// The absolute value treats q and -q as the same rotation, and the cap keeps acos in its domain.
// Dots above 1 - 1e-6, angles under roughly 0.16 degrees, return exactly 0; acos is too coarse
// there in float for the arrivedDegrees test to be met reliably.
float AngleBetween(Quaternion a, Quaternion b)
{
    const float dot = std::min(std::abs(Dot(a, b)), 1.0f);
    return dot > 1 - 1e-6f ? 0 : Degrees(2 * std::acos(dot));
}

} // namespace

// Takes only the pose; velocities, timeout and speedRatio keep their defaults, so every blend
// starts from rest with full smoothing.
CameraManager::CameraTransform::CameraTransform(const MultiCamera& camera)
    : pos(camera.GetObject().Position()), rot(camera.GetObject().Rotation()), fov(camera.fieldOfView())
{
}

// Expects the camera to hold the target pose on entry and leaves the blended pose in it. The
// target must therefore be written again before the next call, or the blend would chase its own
// output.
bool CameraManager::CameraTransform::Interpolate(MultiCamera& camera, float speed, float timeMax, float deltaTime)
{
    Object& view = camera.GetObject();
    const float smoothTime = speedRatio * speed;
    pos = Math::SmoothDamp(pos, view.Position(), posVel, smoothTime, infinity, deltaTime);
    const Vector3 current = ToEuler(rot);
    const Vector3 target = ToEuler(view.Rotation());
    Vector3 blended;
    for (int axis = 0; axis < 3; ++axis) {
        // Turns the short way round: from 350 to 10 degrees Repeat gives 20, and from 10 to 350 it
        // gives 340, which becomes -20.
        float difference = Repeat(target[axis] - current[axis], 360);
        if (difference > 180)
            difference -= 360;
        blended[axis] =
            Math::SmoothDamp(current[axis], current[axis] + difference, rotVel[axis], smoothTime, infinity, deltaTime);
    }
    // A NaN on one axis would spoil the whole quaternion and every later blend step, so the
    // previous rotation is kept instead.
    if (!std::isnan(blended.x) && !std::isnan(blended.y) && !std::isnan(blended.z))
        rot = Euler(blended);
    Math::CorrectRotationUp(rot);
    fov = Math::SmoothDamp(fov, camera.fieldOfView(), fovVel, fovSmoothing, infinity, deltaTime);
    // Must be measured before the writes below, while view still holds the target; afterwards the
    // differences would be zero at once.
    const bool finished = DistanceSquared(view.Position(), pos) < arrivedDistanceSquared &&
                          AngleBetween(view.Rotation(), rot) < arrivedDegrees &&
                          std::abs(camera.fieldOfView() - fov) < arrivedFov;
    timeout += deltaTime;
    // Shrinks the smoothing time for the next call so that the blend is sure to close in on a
    // moving target. With speed 0.5 and timeMax 1, after 0.25 seconds the ratio is 0.75 and the
    // smoothing time 0.375.
    const float ratio = 1 - std::min(timeout / timeMax, 1.0f);
    speedRatio = ratio < 0 ? 1 : ratio;
    view.SetPosition(pos);
    view.SetRotation(rot);
    camera.SetFieldOfView(fov);
    return !finished;
}

Ref<CameraMode> CameraManager::SetMode(Ref<CameraMode> mode, bool fastTransition)
{
    // Choosing the current mode again must not restart the blend or reset the mode.
    if (mode == currMode)
        return currMode;
    FastTranslation = fastTransition;
    if (currMode) {
        currMode->OnDeactivate();
        currMode->GetObject().SetActive(false);
        // The pose is taken before the new mode can move the camera. The first mode has no
        // predecessor and so appears without a blend.
        if (ViewCamera) {
            oldModeTransform = CameraTransform(*ViewCamera);
            transition = true;
        }
    }
    currMode = mode;
    if (!mode)
        return {};
    // The mode gets its target and Init before its object is switched on; OnActivate and Reset
    // follow once it is active.
    mode->SetCameraTarget(CameraTarget);
    mode->Init();
    mode->GetObject().SetActive(true);
    mode->OnActivate();
    mode->Reset();
    return mode;
}

Ref<CameraMode> CameraManager::SetMode(Modes::Type type, bool fastTransition)
{
    return SetMode(GetCameraModeByType(type), fastTransition);
}

Ref<CameraMode> CameraManager::GetCameraModeByType(Modes::Type type) const
{
    for (const auto& [kind, mode] : cameraModes)
        if (kind == type)
            return mode;
    Fail("Camera Manager not contains moode for '{}' mode type.", EnumName(type));
}

void CameraManager::ResetCameraMode()
{
    SetMode(ActivateModeOnStart, false);
}

void CameraManager::SetCameraTarget(Ref<Object> target)
{
    // Kept even without a current mode, because SetMode hands the stored target to whichever mode
    // comes next.
    CameraTarget = target;
    if (currMode)
        currMode->SetCameraTarget(target);
}

void CameraManager::SetDefaultConfiguration(Modes::Type type, const std::string& configuration)
{
    GetCameraModeByType(type)->DefaultConfiguration = configuration;
}

void CameraManager::SetCameraStatus(bool status)
{
    if (ViewCamera)
        ViewCamera->GetObject().SetActive(status);
}

bool CameraManager::IsInCameraFrustrum(Vector3 point) const
{
    // Also protects the call below, which dereferences the main camera.
    if (!ViewCamera || !ViewCamera->MainCamera())
        return false;
    return ViewCamera->CalculateFrustumPlanes().Intersects(Bounds{point, PointBounds});
}

void CameraManager::SetMultiCamerasConfig(Ref<MultiCamerasConfig> config)
{
    if (ViewCamera)
        ViewCamera->SetMultiCamerasConfig(config);
}

void CameraManager::SetMultiCamerasConfig(bool enableTwoCameras)
{
    // A config left unset arrives as null, which MultiCamera logs and ignores, keeping its present
    // split.
    SetMultiCamerasConfig(enableTwoCameras ? TwoCamerasConfig : OneCameraConfig);
}

void CameraManager::RegisterTransitionCallback(Tracked* owner, OnTransitionFinished callback)
{
    finishedCallbak.Add(owner, std::move(callback));
}

void CameraManager::UnregisterTransitionCallback(const Tracked* owner)
{
    finishedCallbak.RemoveAll(owner);
}

void CameraManager::RegisterMode(Ref<CameraMode> mode)
{
    const Modes::Type type = mode->Type();
    if (std::ranges::any_of(cameraModes, [&](const auto& entry) { return entry.first == type; }))
        Fail("{}: the rig already has a {} camera mode", mode->GetObject().Path(), EnumName(type));
    cameraModes.emplace_back(type, mode);
    // Modes wait switched off until SetMode activates them.
    mode->GetObject().SetActive(false);
}

void CameraManager::OnCreate()
{
    if (!CameraTarget) {
        Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = Object::Create("DummyTarget");
    }
    ReplaceInstance();
    cameraModes.clear();
    currMode = {};
    if (!ViewCamera)
        ViewCamera = GetObject().GetComponent<MultiCamera>();
    // Only direct children of the parent are searched, one mode per object; a manager without a
    // parent registers none.
    if (const Ref<Object> parent = GetObject().Parent()) {
        for (const Ref<Object>& sibling : parent->Children())
            if (const Ref<CameraMode> mode = sibling->GetComponent<CameraMode>())
                RegisterMode(mode);
    }
    // Has to follow the registration, since RegisterMode would switch the starting mode's object
    // off again.
    SetMode(ActivateModeOnStart, false);
}

void CameraManager::OnFrame()
{
    if (!currMode)
        return;
    InputManager::Instance()->GameUpdate();
    currMode->GameUpdate();
}

void CameraManager::OnStep()
{
    if (currMode)
        currMode->FixedStepUpdate();
}

void CameraManager::OnLateFrame()
{
    if (!currMode)
        return;
    // While the game is paused nothing moves: not the mode, not the blend and not the effects, so that the view
    // neither snaps nor drifts when play resumes.
    const float deltaTime = Time::Delta();
    if (deltaTime <= 0)
        return;
    currMode->PostUpdate();
    if (transition && ViewCamera) {
        // The flag is updated before the callbacks run, so they see the blend as over, and one
        // that calls SetMode can start a new blend without its flag being overwritten.
        transition = oldModeTransform.Interpolate(*ViewCamera, TransitionSpeed(), TransitionTimeMax(), deltaTime);
        if (!transition)
            finishedCallbak();
    }
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->PostUpdate(deltaTime);
}

} // namespace Game
