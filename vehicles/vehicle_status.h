// A vehicle's health: smoke in four grades, fire when it is low, and at zero a wreck, an explosion and the body back
// in its pool.
#pragma once

#include "character/health/hit_entity.h"
#include "platform/physics/contact.h"

namespace Platform {
class ParticleSystem;
class RigidBody;
} // namespace Platform

namespace Game {

class DrivableVehicle;
class DriverStatus;
/// The health holder on a child of the body. Everything that hurts a vehicle arrives through `OnHit`.
class VehicleStatus : public HitEntity {
public:
    enum class SmokeState { None = 0, Low = 1, Medium = 2, Critical = 3 };

    struct Smoke {
        static void Describe(TypeInfo<Smoke>& type);

        VehicleStatus::SmokeState SmokeState = VehicleStatus::SmokeState::None;
        Ref<Object> SmokeParticle;
    };

    static constexpr float DeadVelocity = 250000;
    static constexpr float CorpseVelocityPower = 10;

    static void Describe(TypeInfo<VehicleStatus>& type);

    /// Health rounded to tenths, ties to even.
    float HealthProcent() const;
    /// Makes this body's health `owner`'s: one value that every hit on either takes from, as a robot and its car form
    /// share theirs. Empty gives the body a full health of its own again.
    void ShareHealth(Ref<HitEntity> owner);
    Ref<HitEntity> HealthOwner() const { return healthOwner; }
    /// This body's health now: the owner's while it shares one.
    const CharacterStat& CurrentHealth() const { return healthOwner ? healthOwner->Health : Health; }
    void Initialization(bool setUpHealth, bool registerInManager) override;
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
               float defenceReduction) override;
    void SpecifficEffect(Vector3 hitPos) override;
    void OnDie() override { OnDieAction(false); }
    void UpdateSmokeState();
    SmokeState CalculateSmokeState(float currentHpProcent) const;
    SmokeState CurrentSmokeState() const { return currentSmokeState; }
    bool IsBurning() const { return burned; }
    Ref<Object> GetCurrentSmoke(SmokeState newSmokeState) const;
    Ref<DriverStatus> GetVehicleDriver() const;
    void IgniteCar();
    void WorsenRelations();
    void Repair(float amount);
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();
    void SetNoneFaction();
    void OnDieAction(bool notDie);
    void DeInitOnExplosion();

    bool IsArmored = false;
    std::vector<Ref<Collider>> AdditionalColliders;
    Ref<Object> DestroyReplace;
    Vector3 DestroyOffset;
    Ref<Object> SmokePoint;
    std::vector<Smoke> CarSmokes;
    Ref<Object> Explosion;
    float ReplacementDestroyTime = 5;

private:
    void OnEnable() override;
    Routine CarBurned();
    void ResetForReuse();

    /// Brings the body's own copy up to the shared value before it is used.
    void PullSharedHealth();

    Ref<HitEntity> healthOwner;
    float ownMaxHealth = 0; ///< the body's own, while it shares another's
    Ref<DrivableVehicle> rootDrivableVehicle;
    SmokeState currentSmokeState = SmokeState::None;
    Ref<Object> rootObject;
    Ref<Object> destroyedObject;
    Ref<Object> currentSmoke;
    bool burned = false;
    std::vector<Ref<Component>> ignoreCollisionsInstance;
};

/// The wreck: sheds its wheels, and takes them back before it returns to its pool.
class DestroyedCar : public Component {
public:
    struct StartedTranform {
        Ref<Platform::Object> Object;
        Vector3 LocalPosition;
        Quaternion LocalRotation;
    };

    static void Describe(TypeInfo<DestroyedCar>& type);

    void Init();
    void DeInitWithDelay(float delay);

    std::vector<Ref<RigidBody>> LeftWheels;
    std::vector<Ref<RigidBody>> RightWheels;
    float WheelPushStrength = 10;

private:
    Routine DeInit(float delay);
    void AddTranformsInList(std::span<const Ref<RigidBody>> objects);
    void ApplyForceOnToWheels(std::span<const Ref<RigidBody>> wheels, Vector3 direction);

    std::vector<StartedTranform> startedTranforms;
};

/// Passes a child collider's contacts, which have a body of their own, to its vehicle.
class OnCollisionEnterRerouting : public Component, public ContactListener {
public:
    static void Describe(TypeInfo<OnCollisionEnterRerouting>& type);

    Ref<DrivableVehicle> Reciever;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

} // namespace Game
