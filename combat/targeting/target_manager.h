#pragma once

#include "core/instance.h"
#include "platform/math/color.h"
#include "platform/physics/queries.h"

namespace Platform {
class Image;
class Toggle;
class Widget;
} // namespace Platform

namespace Game {

class HitEntity;
class MultiCamera;
class Player;
class RangedWeapon;

enum class TargetType { Enemy, Default, UseObject, None };

/// What one shot ray met.
class CastResult {
public:
    Ref<Object> TargetObject;
    Vector3 HitPosition; ///< the hit point, the occupant's for a pierced vehicle, or the ray's end
    Game::TargetType TargetType = Game::TargetType::None;
    Ref<Game::HitEntity> HitEntity; ///< never the shooter
    Vector3 HitVector;              ///< unit length
    float RayLength = 0;
};

/// The crosshair with its auto-aim, and every hit-scan shot ray of the game. One result is shared by all casts: read
/// it whole before the next.
class TargetManager : public Component, public PlainInstance<TargetManager> {
public:
    static constexpr float VehiclePierceRange = 4; ///< units a ray goes on into an enemy vehicle
    static constexpr const char* AutoAimKey = "AutoAim";

    static void Describe(TypeInfo<TargetManager>& type);

    /// Aims from a weapon's muzzle (or a humanoid's hold point) at what the crosshair covers. `shotDirVector` receives
    /// the direction of the shot.
    const CastResult& ShootFromCamera(Ref<HitEntity> owner, Vector3 scatterVector, Vector3& shotDirVector,
                                      float maxShotDistance, Ref<RangedWeapon> customWeapon, bool humanoidShoot);
    const CastResult& ShootFromCamera(Ref<HitEntity> owner, Vector3 scatterVector, Ref<RangedWeapon> customWeapon);
    const CastResult& ShootFromAt(Ref<HitEntity> owner, Vector3 fromPos, Vector3 direction, float maxShootDistance);
    const CastResult& ShootAt(Ref<HitEntity> owner, Vector3 direction, float maxShootDistance);
    const CastResult& CastWithRay(Ref<HitEntity> owner, const Ray& ray, float maxDistance);

    /// The camera's ray through the crosshair's resting point.
    Ray GetCameraScreenPointToRay() const;
    Vector3 TargetLocalOffset() const;
    Vector2 RopeAimPosition() const { return ropeAimPosition; }
    Vector2 CurrCrosshairPosition() const;

    /// Bound to the auto-aim toggle.
    void ChangeAutoAim();
    void LoadAutoAim();
    void SaveAutoAim() const;

    LayerMask AimingLayerMask;
    LayerMask ShootingLayerMask;
    bool HideCrosshair = false;
    Ref<Image> CrosshairImage;
    Color CrosshairColor = Color::white;
    Ref<Widget> CrosshairStart;        ///< the crosshair's resting point
    float autoAimPositioningSpeed = 1; ///< fraction of the way a second
    float aimingUpdateRate = 0.5f;     ///< seconds between searches
    bool UseAutoAim = false;
    Ref<Toggle> AutoAimToggle;
    bool MoveCrosshair = true;
    bool ColorCrosshair = true;
    Ref<Object> AutoAimTarget;
    Ref<MultiCamera> Camera; ///< the camera rig's when unset
    Vector3 HumanoidWeaponHoldPosition{0, 1, 0};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void AutoAimSearch();
    float FarClip() const;
    Ray ScreenRay(Vector2 point) const;
    Vector2 WorldToScreen(Vector3 point) const;
    Vector2 RestingPoint() const;
    Vector3 CameraForward() const;
    static bool AreFriendly(const Game::HitEntity& owner, const Game::HitEntity& other);
    /// The object of the player now in play, whatever form he has taken.
    Ref<Object> CurrentPlayer() const;
    /// The nearest hit of a ray out to the far clip that is not on `self` or one of its parts.
    std::optional<RaycastHit> FirstHitPast(const Ray& ray, LayerMask layers, Ref<Object> self);

    Vector2 crosshairImagePosition;
    Vector2 ropeAimPosition;
    Ref<Player> player;
    Vector3 autoAimOffset;
    CastResult castResult;
    std::vector<RaycastHit> aimHits;
    static inline int characterLayer = -1;
};

} // namespace Game
