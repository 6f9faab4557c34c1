#include "combat/targeting/target_manager.h"

#include "combat/weapons/ranged_weapon.h"
#include "core/profile/base_profile.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/layers.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(TargetManager, Component);

void TargetManager::Describe(TypeInfo<TargetManager>& type)
{
    type.Field("AimingLayerMask", &TargetManager::AimingLayerMask)
        .Field("ShootingLayerMask", &TargetManager::ShootingLayerMask)
        .Field("HideCrosshair", &TargetManager::HideCrosshair)
        .Field("CrosshairImage", &TargetManager::CrosshairImage)
        .Field("CrosshairColor", &TargetManager::CrosshairColor)
        .Field("CrosshairStart", &TargetManager::CrosshairStart)
        .Field("autoAimPositioningSpeed", &TargetManager::autoAimPositioningSpeed)
        .Field("aimingUpdateRate", &TargetManager::aimingUpdateRate)
        .Field("AutoAimToggle", &TargetManager::AutoAimToggle)
        .Field("MoveCrosshair", &TargetManager::MoveCrosshair)
        .Field("ColorCrosshair", &TargetManager::ColorCrosshair)
        .Field("HumanoidWeaponHoldPosition", &TargetManager::HumanoidWeaponHoldPosition)
        .Property("UseAutoAim", &TargetManager::UseAutoAim)
        .Property("AutoAimTarget", &TargetManager::AutoAimTarget)
        .Property("CurrCrosshairPosition", &TargetManager::CurrCrosshairPosition)
        .Method("ChangeAutoAim", &TargetManager::ChangeAutoAim);
}

void TargetManager::OnCreate()
{
    ReplaceInstance();
    characterLayer = Layers::Number("Character");
}

void TargetManager::OnStart()
{
    // TODO: `player` = `PlayerInteractionsManager::Instance()->Player`; `Camera` = the camera rig's when unset.
    if (!CrosshairImage)
        Log::Warning("Crosshair Image is not set!");
    if (CrosshairImage && CrosshairStart) {
        crosshairImagePosition = RestingPoint();
        ropeAimPosition = crosshairImagePosition;
        CallRepeating(0, aimingUpdateRate, [this] { AutoAimSearch(); });
        LoadAutoAim();
    } else
        UseAutoAim = false;
}

float TargetManager::FarClip() const
{
    const Ref<Platform::Camera> camera = Platform::Camera::Main();
    return camera ? camera->farClipPlane : Lens{}.farClipPlane;
}

Ray TargetManager::ScreenRay(Vector2 point) const
{
    const Ref<Platform::Camera> camera = Platform::Camera::Main();
    return camera ? camera->ScreenPointToRay(point) : Ray{};
}

Vector2 TargetManager::WorldToScreen(Vector3 point) const
{
    const Ref<Platform::Camera> camera = Platform::Camera::Main();
    return camera ? Vector2(camera->WorldToScreenPoint(point)) : Vector2{};
}

Vector2 TargetManager::RestingPoint() const
{
    return CrosshairStart ? CrosshairStart->ScreenArea().Center() : Vector2{};
}

Vector2 TargetManager::CurrCrosshairPosition() const
{
    return CrosshairImage ? Vector2(CrosshairImage->GetObject().Position()) : RestingPoint();
}

Ray TargetManager::GetCameraScreenPointToRay() const
{
    return ScreenRay(RestingPoint());
}

Vector3 TargetManager::TargetLocalOffset() const
{
    if (!AutoAimTarget)
        return {};
    return AutoAimTarget->Right() * autoAimOffset.x + AutoAimTarget->Up() * autoAimOffset.y +
           AutoAimTarget->Forward() * autoAimOffset.z;
}

void TargetManager::AutoAimSearch()
{
    AutoAimTarget = nullptr;
    if (!IsActiveAndEnabled())
        return;
    const std::optional<RaycastHit> hit =
        Physics::Raycast(GetCameraScreenPointToRay(), FarClip(), Physics::Filter(AimingLayerMask));
    if (!hit)
        return;
    // TODO: a living `HitEntity` on the body that was hit becomes the target, with its `NPCShootVectorOffset`.
}

void TargetManager::OnFrame()
{
    const float t = Clamp01(autoAimPositioningSpeed * Time::Delta());
    ropeAimPosition = Lerp(ropeAimPosition, crosshairImagePosition, t);
    if (!CrosshairImage)
        return;
    if (UseAutoAim) {
        const Vector3 at = CrosshairImage->GetObject().Position();
        CrosshairImage->GetObject().SetPosition(Vector3(ropeAimPosition, at.z));
    }
    if (HideCrosshair) {
        if (CrosshairImage->IsEnabled())
            CrosshairImage->SetEnabled(false);
        return;
    }
    CrosshairImage->SetEnabled(true);
    if (AutoAimTarget) {
        crosshairImagePosition =
            MoveCrosshair ? WorldToScreen(AutoAimTarget->Position() + TargetLocalOffset()) : RestingPoint();
        CrosshairImage->color = ColorCrosshair && UseAutoAim ? Color::red : CrosshairColor;
    } else {
        crosshairImagePosition = RestingPoint();
        CrosshairImage->color = CrosshairColor;
    }
}

const CastResult& TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vector3 scatterVector, Vector3& shotDirVector,
                                                 float maxShotDistance, Ref<RangedWeapon> customWeapon,
                                                 bool humanoidShoot)
{
    if (maxShotDistance <= 0)
        maxShotDistance = FarClip();
    // TODO: without a weapon, the current player's ranged weapon.
    const Ref<Object> muzzle = customWeapon ? customWeapon->Muzzle : nullptr;
    const Ray aimRay = ScreenRay(CurrCrosshairPosition());
    const float far = FarClip();
    const std::optional<RaycastHit> aimHit = Physics::Raycast(aimRay, far, Physics::Filter(ShootingLayerMask));
    const Vector3 aimPoint = aimHit ? aimHit->point : aimRay.PointAt(far);
    Vector3 origin = muzzle ? muzzle->Position() : aimRay.origin;
    // TODO: with `humanoidShoot`, the owner's hold point beside the muzzle.
    (void)humanoidShoot;
    Vector3 direction = Normalized(aimPoint - origin);
    if (muzzle && !customWeapon->IgnoreMuzzleDirection && Dot(direction, muzzle->Forward()) < 0) {
        const Ref<Platform::Camera> camera = Platform::Camera::Main();
        direction = camera ? camera->GetObject().Forward() : direction;
    }
    direction = Normalized(direction + scatterVector);
    shotDirVector = direction;
    return CastWithRay(std::move(owner), Ray{origin, direction}, maxShotDistance);
}

const CastResult& TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vector3 scatterVector,
                                                 Ref<RangedWeapon> customWeapon)
{
    Vector3 discarded;
    const float distance = customWeapon ? customWeapon->AttackDistance : 0;
    return ShootFromCamera(std::move(owner), scatterVector, discarded, distance, std::move(customWeapon), false);
}

const CastResult& TargetManager::ShootFromAt(Ref<HitEntity> owner, Vector3 fromPos, Vector3 direction,
                                             float maxShootDistance)
{
    return CastWithRay(std::move(owner), Ray{fromPos, Normalized(direction)}, maxShootDistance);
}

const CastResult& TargetManager::ShootAt(Ref<HitEntity> owner, Vector3 direction, float maxShootDistance)
{
    // TODO: from the owner's position + `HumanoidWeaponHoldPosition`.
    return CastWithRay(std::move(owner), Ray{HumanoidWeaponHoldPosition, Normalized(direction)}, maxShootDistance);
}

const CastResult& TargetManager::CastWithRay(Ref<HitEntity> /*owner*/, const Ray& ray, float maxDistance)
{
    if (maxDistance <= 0)
        maxDistance = FarClip();
    castResult = CastResult{};
    castResult.HitVector = ray.direction;
    castResult.RayLength = maxDistance;
    castResult.HitPosition = ray.PointAt(maxDistance);
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, maxDistance, Physics::Filter(ShootingLayerMask));
    if (!hit)
        return castResult;
    castResult.TargetObject = &hit->GetObject();
    castResult.TargetType = TargetType::Default;
    castResult.HitPosition = hit->point;
    castResult.RayLength = Length(hit->point - ray.origin);
    // TODO: the `HitEntity` met; an enemy of the owner that is alive is `Enemy`, and a ray into an enemy vehicle goes
    // on `VehiclePierceRange` to its occupant.
    return castResult;
}

void TargetManager::LoadAutoAim()
{
    UseAutoAim = BaseProfile::ResolveValue<bool>(AutoAimKey, true);
    if (AutoAimToggle)
        AutoAimToggle->SetOnSilently(UseAutoAim);
}

void TargetManager::SaveAutoAim() const
{
    BaseProfile::StoreValue(UseAutoAim, AutoAimKey);
}

void TargetManager::ChangeAutoAim()
{
    UseAutoAim = !UseAutoAim;
    if (AutoAimToggle)
        AutoAimToggle->SetOnSilently(UseAutoAim);
    if (CrosshairImage) {
        crosshairImagePosition = RestingPoint();
        const Vector3 at = CrosshairImage->GetObject().Position();
        CrosshairImage->GetObject().SetPosition(Vector3(crosshairImagePosition, at.z));
    }
    SaveAutoAim();
}

} // namespace Game
