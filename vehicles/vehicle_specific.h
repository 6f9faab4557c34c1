// The parts of a vehicle model that the body, its controllers and the AI drivers share.
#pragma once

#include "core/game.h"
#include "platform/audio/audio_clip.h"
#include "vehicles/vehicle_types.h"

namespace Platform {
class BoxCollider;
} // namespace Platform

namespace Game {

class DrivableVehicle;

/// A model's seat poses, sizes and tuning, on a pooled template of its own. Its copy is the visible cabin while the
/// hero drives, and the door parts while an AI driver gets out.
class VehicleSpecific : public Component {
public:
    static void Describe(TypeInfo<VehicleSpecific>& type);

    VehicleInOutType InOutType() const { return m_InOutType; }
    Ref<Object> PlayerSkeleton() const { return PlayerOnlySkeleton ? PlayerOnlySkeleton : Skeleton; }
    Ref<Object> PlayerDeadSkeleton() const { return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton : SkeletonDead; }

    VehicleList Name = VehicleList::None;
    VehicleInOutType m_InOutType = VehicleInOutType::Car;
    Ref<Object> Skeleton;     ///< the seated driver; its child "metarig" is the skeleton's root
    Ref<Object> SkeletonDead; ///< a driver killed in the seat
    Vector3 DriverStatusPosition;
    Vector3 DriverStatusRotation; ///< Euler angles of an AI driver's hit box
    Ref<Object> PlayerOnlySkeleton;
    Ref<Object> PlayerOnlyDeadSkeleton;
    Vector3 PlayerDriverStatusPosition;
    Vector3 PlayerDriverStatusRotation;
    bool ShowDriverStatusesPoint = false; ///< draws both hit-box places as spheres, for authors
    Ref<Object> playerSkeletonInHierarchy;
    Ref<Object> skeletonInHierarchy;
    bool skeletonsFound = false;
    float MaxLength = 3;   ///< spacing in traffic
    float MaxHeight = 2;   ///< door checks and sensors
    float MaxWidth = 2.5f; ///< sensors
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3; ///< seconds an AI driver takes to be pulled out
    int PullForce = 300000;               ///< tuning of the traffic driver, which drives bodies itself
    int EngineTorque = 10000;
    int RotateForce = 10000;
    float BrakeTorque = 50;
    int SteerMaxAngle = 60;
    Vector3 ArrowPosOffset; ///< where a quest's arrow floats, above the model

private:
    void OnFrame() override;
};

/// A model's engine clips and its gear click, on the body.
class VehicleSound : public Component {
public:
    static void Describe(TypeInfo<VehicleSound>& type);

    Ref<AudioClip> GearShiftSound;
    std::vector<Ref<AudioClip>> EngineSounds; ///< one a gear, for cars
};

/// Leads from a box around the vehicle to its body: what the garage and the sensors look for.
class VehicleSource : public Component {
public:
    static void Describe(TypeInfo<VehicleSource>& type);

    Ref<BoxCollider> SourceCollider();
    Ref<DrivableVehicle> RootVehicle();
    void SetRootVehicle(Ref<DrivableVehicle> vehicle) { owner = vehicle; }

    Ref<BoxCollider> sourceCollider;

private:
    Ref<DrivableVehicle> owner;
};

} // namespace Game
