// The physical body of every vehicle in the city, whoever drives it.
#pragma once

#include "core/pools/initable.h"
#include "core/timing/slow_update_proc.h"
#include "platform/physics/contact.h"
#include "platform/render/material.h"
#include "vehicles/vehicle_types.h"

namespace Platform {
class BoxCollider;
class NavMeshObstacle;
class Renderer;
class RigidBody;
class WheelCollider;
} // namespace Platform

namespace Game {

class DriverStatus;
class DummyDriver;
class HitEntity;
class Player;
class VehicleController;
class VehicleSound;
class VehicleSource;
class VehicleSpecific;
class VehicleStatus;
class WaterSensor;

/// The named points of a model.
struct VehiclePointsContainer {
    static void Describe(TypeInfo<VehiclePointsContainer>& type);

    Ref<Object> CenterOfMass;
    Ref<Object> DriverPosition;
    Ref<Object> TrafficDriverPosition;
    /// 0 the driver's door (a car's left, a motorbike's right), 1 the other side, 2 a driver pulled out, 3 the
    /// hijacker, 4 a corpse.
    std::vector<Ref<Object>> EnterFromPositions;
    Ref<Object> JumpOutPosition;
};

/// A pooled vehicle body. It has at most one driver at a time: the hero through a pooled `VehicleController`, a
/// traffic driver among its children, or an `Autopilot` with a visible `DummyDriver`. Its health is the child
/// `VehicleStatus`.
class DrivableVehicle : public Component, public IInitable, public ContactListener {
public:
    static constexpr float MaxSpeedToEnter = 20; ///< units a second
    static constexpr float MagicConstant = 0.083f;
    static constexpr float BrakeTorqueOnStart = 100;
    static constexpr float relativeSpeedForStrongHit = 30;
    static constexpr float AverageHumanHeight = 2;
    static constexpr float AverageHumanRadius = 0.2f;

    static void Describe(TypeInfo<DrivableVehicle>& type);

    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual VehicleInOutType GetInOutType() const;
    virtual bool HasExitAnimation() const { return true; }
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool IsControlsPlayerAnimations() const { return false; }
    virtual bool HasGPS() const { return true; }
    virtual void ApplyStabilization(float /*force*/) {}
    /// The hero's side binds it to the hero's driver hit box.
    virtual void OnDriverStatusDamageEvent(float /*damage*/, Ref<HitEntity> /*owner*/) {}
    virtual void CheckLocationOnGround() { OnGround = true; }
    virtual void SetDummyDriver(Ref<Game::DummyDriver> driver);
    void Init() override;
    void DeInit() override;
    /// Slower than `MaxSpeedToEnter` and no robot's car.
    virtual bool IsAbleToEnter() const;
    /// True on the side that the body's right axis points to.
    bool PointOnTheLeft(Vector3 point) const;
    virtual void ConstraintsSetup(bool /*isin*/) {}
    /// Attaches a pooled controller of this model for the hero.
    virtual void Drive(Ref<Player> driver);
    virtual void SteerStabilization(float /*steer*/) {}
    /// Releases the hero's controller; the body parks once it has let go.
    virtual void GetOut();
    virtual bool AddObstacle();
    virtual void RemoveObstacle();
    /// Brakes every wheel.
    virtual void StopVehicle();
    void OnCollisionEnter(const Collision& collision) override;
    virtual void OnCollisionSpecific(const Collision& /*collision*/) {}
    virtual void OpenVehicleDoor(VehicleDoor /*door*/, bool /*isGettingIn*/) {}
    virtual Vector3 GetExitPosition(bool toLeft) const;
    /// Whether the driver's side is blocked; `offset` moves a leaving driver out either way.
    virtual bool IsDoorBlockedOffset(LayerMask blockedLayerMask, Ref<Object> driver, Vector3& offset,
                                     bool horizontalCheckOnly) const;

    Ref<RigidBody> MainRigidbody();
    Ref<VehicleStatus> GetVehicleStatus();
    bool DriverIsVulnerable();
    /// Along the body's forward axis, in km/h; negative in reverse.
    float Speed();
    Color GetVehicleColor() const;
    Ref<VehicleSource> GetVehicleSource() const { return vehicleSource; }
    void ChangeColor(std::span<const Ref<Renderer>> renderers);
    /// Parked on the substrate collider, or on wheels.
    void ChangeSubstrate(bool isSubstrate);
    void ApplyCenterOfMass(Ref<Object> newCenterOfMass);
    void CalculateInertiaTensor();
    void ResetDriver();
    /// Out of the world: to traffic when a traffic driver has it, else to its pool.
    void DestroyVehicle();

    static int terrainLayerNumber();
    static int chatacterLayerNumber();
    static int staticObjectLayerNumber();
    static int smallDynamicLayerNumber();
    static int complexStaticObjectLayerNumber();
    static int bigDynamicLayerNumber();
    static int defaultLayerNumber();

    Ref<Object> VehicleSubstrateColider;
    Ref<Object> Wheels;
    Ref<Object> VehicleControllerPrefab;
    Ref<VehicleSpecific> VehicleSpecificPrefab;
    Ref<VehicleSound> SoundsPrefab;
    Ref<Object> SimpleModel; ///< hidden while the hero drives
    int m_ColorIndex = 0;
    std::vector<Ref<Renderer>> m_Renderers;
    std::vector<Color> m_Colors;
    bool Tuning = false;
    bool OnGround = false;
    float Acceleration = 1;
    float MaxSpeed = 100; ///< km/h, before the driver's bonus
    float DamagePerSpeed = 10;
    float SpeedForImpact = 7;
    bool DamagingFromCollision = true;
    VehiclePointsContainer VehiclePoints;
    Ref<Game::WaterSensor> WaterSensor;
    float MaxAcceptableWaterHigh = 0.8f;
    float ToSitPositionLerpTic = 0.15f;
    Ref<DriverStatus> CurrentDriver;
    bool AnimateGetInOut = true;
    bool DeepInWater = false;
    Ref<Game::DummyDriver> DummyDriver;
    float ExitRightMinDistance = 0;
    float ExitLeftMinDistance = 0;
    float ExitUpMinDistance = 3;
    Ref<VehicleController> controller; ///< the hero's, while the hero drives

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    /// The template's wheels and substrate, which every take from the pool starts with.
    void RestoreTemplateSubstrate();
    /// Every take from the pool: the template's substrate, the status (its health too when `setUpHealth`), the
    /// centre of mass, the paint and the water sensor. Fails without a controller template.
    void SetUpBody(bool setUpHealth);

    Ref<VehicleController> oldController;

private:
    Routine CheckingIsOnWater();
    void VerySlowUpdate();
    void DrowningDummyDriver();
    void Effects(const Collision& collision);
    void FinishGetOut(Ref<VehicleController> released);
    void ForgetDriverBox(Object& box);

    ShaderValues m_PropertyBlock;
    Ref<NavMeshObstacle> obstacle;
    Ref<BoxCollider> boxSource;
    SlowUpdateProc verySlowUpdateProc{[this] { VerySlowUpdate(); }, 10};
    float waterDepth = -1000;
    float hitTimer = 1;
    bool isTransformer = false;
    bool templateWheelsActive = true;
    bool templateSubstrateActive = false;
    Ref<VehicleSource> vehicleSource;
    Ref<VehicleStatus> vehStatus;
    Ref<RigidBody> mainRigidbody;
};

} // namespace Game
