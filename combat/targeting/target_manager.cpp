/*
 * Works out what the player aims at and what a shot meets. A repeating search looks through the
 * crosshair's resting point for a living entity, and `OnFrame` glides the crosshair image towards
 * it. Shots then take their aim from where the image stands: `ShootFromCamera` finds the point
 * under it and casts again from the weapon. The shooting methods all end in `CastWithRay`, which
 * refills one stored result and returns a reference to it, so a caller must copy what it wants to
 * keep before the next cast.
 */
#include "combat/targeting/target_manager.h"

#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "character/health/hit_entity.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "city/factions/factions_manager.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/profile/base_profile.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/layers.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "vehicles/vehicle_status.h"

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
        .Field("Camera", &TargetManager::Camera)
        .Property("UseAutoAim", &TargetManager::UseAutoAim)
        .Property("AutoAimTarget", &TargetManager::AutoAimTarget)
        .Property("CurrCrosshairPosition", &TargetManager::CurrCrosshairPosition)
        .Method("ChangeAutoAim", &TargetManager::ChangeAutoAim);
}

void TargetManager::OnCreate()
{
    ReplaceInstance();
    // Looked up once here for the cast that `CastWithRay` makes into vehicles.
    characterLayer = Layers::Number("Character");
}

// The search and the saved setting need both the image and its resting place; lacking either, auto
// aim is off. Both positions begin at rest, so the crosshair does not glide in from a corner of
// the screen at the start.
void TargetManager::OnStart()
{
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        player = interactions->Player();
    if (!Camera)
        if (const Ref<CameraManager> rig = CameraManager::Instance())
            Camera = rig->ViewCamera;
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

// A scene without the camera rig, such as a test stage, aims through its main camera.

float TargetManager::FarClip() const
{
    if (Camera)
        return Camera->farClipPlane();
    const Ref<Platform::Camera> camera = Platform::Camera::Main();
    // With no camera at all, a default lens supplies the distance, so callers that take zero as
    // "as far as one sees" still get a range.
    return camera ? camera->farClipPlane : Lens{}.farClipPlane;
}

Ray TargetManager::ScreenRay(Vector2 point) const
{
    if (Camera)
        return Camera->ScreenPointToRay(point);
    const Ref<Platform::Camera> camera = Platform::Camera::Main();
    return camera ? camera->ScreenPointToRay(point) : Ray{};
}

// The depth is dropped; the result is a point on the screen.
Vector2 TargetManager::WorldToScreen(Vector3 point) const
{
    if (Camera)
        return Vector2(Camera->WorldToScreenPoint(point));
    const Ref<Platform::Camera> camera = Platform::Camera::Main();
    return camera ? Vector2(camera->WorldToScreenPoint(point)) : Vector2{};
}

Vector3 TargetManager::CameraForward() const
{
    if (Camera && Camera->MainCamera())
        return Camera->MainCamera()->GetObject().Forward();
    const Ref<Platform::Camera> camera = Platform::Camera::Main();
    return camera ? camera->GetObject().Forward() : Vector3(0, 0, 1);
}

Vector2 TargetManager::RestingPoint() const
{
    return CrosshairStart ? CrosshairStart->ScreenArea().Center() : Vector2{};
}

// Where the image really is, which auto aim may have moved. Shots go through this point, while the
// search uses the resting one.
Vector2 TargetManager::CurrCrosshairPosition() const
{
    return CrosshairImage ? Vector2(CrosshairImage->GetObject().Position()) : RestingPoint();
}

// Built on the resting point and not on the moved image, so the search does not chase the
// crosshair it has itself displaced.
Ray TargetManager::GetCameraScreenPointToRay() const
{
    return ScreenRay(RestingPoint());
}

// The offset is laid along the target's own axes and turns with it: (0, 1.5, 0) on an upright
// target is 1.5 units above its position.
Vector3 TargetManager::TargetLocalOffset() const
{
    if (!AutoAimTarget)
        return {};
    return AutoAimTarget->Right() * autoAimOffset.x + AutoAimTarget->Up() * autoAimOffset.y +
           AutoAimTarget->Forward() * autoAimOffset.z;
}

// The old target is dropped first, so a miss, a dead entity or a disabled manager leaves none.
// Between two searches the target stays, and `OnFrame` keeps following it.
void TargetManager::AutoAimSearch()
{
    AutoAimTarget = nullptr;
    if (!IsActiveAndEnabled())
        return;
    // With the camera pressed close behind the hero, the ray through the crosshair meets his own back first: it
    // looks past him, who is never his own target, to what he faces.
    const std::optional<RaycastHit> hit = FirstHitPast(GetCameraScreenPointToRay(), AimingLayerMask, CurrentPlayer());
    if (!hit)
        return;
    const Ref<HitEntity> entity = hit->BodyObject().GetComponent<HitEntity>();
    if (!entity || entity->Dead)
        return;
    AutoAimTarget = &entity->GetObject();
    autoAimOffset = entity->NPCShootVectorOffset();
}

// The manager is asked anew, since its player may no longer be the one noted in `OnStart`; that
// one serves as the fallback.
Ref<Object> TargetManager::CurrentPlayer() const
{
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        if (const Ref<Player> current = interactions->Player())
            return &current->GetObject();
    return player ? &player->GetObject() : nullptr;
}

// Walks up the parents of each object hit; reaching `self` means the hit is part of the hero and
// is skipped, reaching the top means it is not. Without a `self` the first hit is returned. The
// answer depends on the order in which `RaycastAll` fills the list.
std::optional<RaycastHit> TargetManager::FirstHitPast(const Ray& ray, LayerMask layers, Ref<Object> self)
{
    Physics::RaycastAll(ray, FarClip(), Physics::Filter(layers), aimHits);
    for (const RaycastHit& hit : aimHits) {
        Ref<Object> part = &hit.BodyObject();
        while (self && part && part != self)
            part = part->Parent();
        if (!self || !part)
            return hit;
    }
    return std::nullopt;
}

void TargetManager::OnFrame()
{
    // The share of the remaining gap closed in this frame: a speed of 10 at 0.016 s closes 16
    // percent. The clamp keeps a long frame from carrying the crosshair past its goal. That goal
    // was set at the end of an earlier frame.
    const float t = Clamp01(autoAimPositioningSpeed * Time::Delta());
    ropeAimPosition = Lerp(ropeAimPosition, crosshairImagePosition, t);
    if (!CrosshairImage)
        return;
    if (UseAutoAim) {
        // The image's own depth is kept; only its place on the screen changes.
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
        // Red tells that auto aim is following a target; with auto aim off the found target does
        // not change the colour.
        CrosshairImage->color = ColorCrosshair && UseAutoAim ? Color::red : CrosshairColor;
    } else {
        crosshairImagePosition = RestingPoint();
        CrosshairImage->color = CrosshairColor;
    }
}

// Casts twice: from the camera to find the point under the crosshair, then from the weapon towards
// that point, so cover that stands in front of the muzzle but not of the camera stops the shot. A
// distance of zero or less means the camera's far plane, and without a weapon given the player's
// current one is used.
const CastResult& TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vector3 scatterVector, Vector3& shotDirVector,
                                                 float maxShotDistance, Ref<RangedWeapon> customWeapon,
                                                 bool humanoidShoot)
{
    if (maxShotDistance <= 0)
        maxShotDistance = FarClip();
    if (!customWeapon && player)
        if (const Ref<WeaponController> weapons = player->WeaponController())
            customWeapon = weapons->CurrentWeapon().As<RangedWeapon>();
    const Ref<Object> muzzle = customWeapon ? customWeapon->Muzzle : nullptr;
    const Ray aimRay = ScreenRay(CurrCrosshairPosition());
    const float far = FarClip();
    const std::optional<RaycastHit> aimHit = Physics::Raycast(aimRay, far, Physics::Filter(ShootingLayerMask));
    // A ray that meets nothing aims at its far end, so the shot runs nearly parallel to the view.
    const Vector3 aimPoint = aimHit ? aimHit->point : aimRay.PointAt(far);
    Vector3 origin = muzzle ? muzzle->Position() : aimRay.origin;
    // For a humanoid the ray starts in the plane of the body, at the muzzle's sideways offset and
    // the fixed hold height. A barrel that reaches into a wall therefore does not start the shot
    // beyond it.
    if (humanoidShoot && owner && muzzle) {
        const Object& body = owner->GetObject();
        const float sideways = body.InverseTransformPoint(muzzle->Position()).x;
        origin = body.TransformPoint({sideways, HumanoidWeaponHoldPosition.y, 0});
    }
    Vector3 direction = Normalized(aimPoint - origin);
    // A negative dot product means the aim point lies more than 90 degrees off the barrel, as with
    // something between camera and muzzle; the view direction then replaces it. A muzzle implies a
    // weapon, so the pointer needs no test.
    if (muzzle && !customWeapon->IgnoreMuzzleDirection && Dot(direction, muzzle->Forward()) < 0)
        direction = CameraForward();
    // Scatter is added to a direction of length one, so 0.1 sideways turns the shot by about 5.7
    // degrees. Normalising again keeps distances along the ray true.
    direction = Normalized(direction + scatterVector);
    shotDirVector = direction;
    return CastWithRay(std::move(owner), Ray{origin, direction}, maxShotDistance);
}

const CastResult& TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vector3 scatterVector,
                                                 Ref<RangedWeapon> customWeapon)
{
    Vector3 discarded;
    // Read before the weapon is moved into the call. Zero, for no weapon, becomes the far plane
    // there.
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
    const Vector3 from = (owner ? owner->Position() : Vector3{}) + HumanoidWeaponHoldPosition;
    return CastWithRay(std::move(owner), Ray{from, Normalized(direction)}, maxShootDistance);
}

// The result is filled as a miss first, with the far end of the ray as its hit position, and
// overwritten step by step as more is known. Each early return therefore leaves a complete answer.
const CastResult& TargetManager::CastWithRay(Ref<HitEntity> owner, const Ray& ray, float maxDistance)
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
    const Ref<Game::HitEntity> met = castResult.TargetObject->GetComponent<Game::HitEntity>();
    // Hitting oneself stops the ray but names no entity, so callers that damage `HitEntity` leave
    // the shooter alone.
    if (met && met == owner)
        return castResult;
    castResult.HitEntity = met;
    // Dead and friendly entities are still reported in `HitEntity`; what sets a living foe apart
    // is the target type, which stays `Default` for them.
    if (!met || met->Dead || (owner && AreFriendly(*owner, *met)))
        return castResult;
    castResult.TargetType = TargetType::Enemy;
    if (!met.As<VehicleStatus>())
        return castResult;
    // A shot that meets a hostile vehicle goes on from the point of impact, against characters
    // alone and for a short range. An occupant found there takes the hit in place of the vehicle,
    // while `TargetObject` and `RayLength` still describe the vehicle.
    const Ray pierce{hit->point, ray.direction};
    const LayerMask characters = LayerMask::OfLayer(characterLayer);
    if (const std::optional<RaycastHit> inside =
            Physics::Raycast(pierce, VehiclePierceRange, Physics::Filter(characters)))
        if (const Ref<Game::HitEntity> occupant = inside->GetObject().GetComponent<Game::HitEntity>()) {
            castResult.HitPosition = inside->point;
            castResult.HitEntity = occupant;
        }
    return castResult;
}

// Without a factions manager nobody counts as friendly.
bool TargetManager::AreFriendly(const Game::HitEntity& owner, const Game::HitEntity& other)
{
    return FactionsManager::HasInstance() &&
           FactionsManager::Instance()->GetRelations(owner.Faction, other.Faction) == Relations::Friendly;
}

// Auto aim is on until a choice has been stored. The toggle is set silently, since one that
// answered by calling `ChangeAutoAim` would flip the value straight back.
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
    // `OnFrame` moves the image just while auto aim is on, so switching it off would leave the
    // crosshair, and the shots through it, where the last target was. Hence it is put back at rest
    // here.
    if (CrosshairImage) {
        crosshairImagePosition = RestingPoint();
        const Vector3 at = CrosshairImage->GetObject().Position();
        CrosshairImage->GetObject().SetPosition(Vector3(crosshairImagePosition, at.z));
    }
    SaveAutoAim();
}

} // namespace Game
