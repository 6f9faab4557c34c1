/*
 * Gives scripts and scenes access to three components: a model's tuning, its sound clips, and the
 * link from a box to its vehicle body. The tuning is plain data that others read, and its one
 * per-frame job is drawing seat markers for authors. The link looks up its collider and body on
 * the first request and keeps them, so later calls cost nothing.
 */
#include "vehicles/vehicle_specific.h"

#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"
#include "vehicles/drivable_vehicle.h"

namespace Game {

REGISTER_CLASS(VehicleSpecific, Component);
REGISTER_CLASS(VehicleSound, Component);
REGISTER_CLASS(VehicleSource, Component);

void VehicleSpecific::Describe(TypeInfo<VehicleSpecific>& type)
{
    type.Field("Name", &VehicleSpecific::Name)
        .Field("m_InOutType", &VehicleSpecific::m_InOutType)
        .Field("Skeleton", &VehicleSpecific::Skeleton)
        .Field("SkeletonDead", &VehicleSpecific::SkeletonDead)
        .Field("DriverStatusPosition", &VehicleSpecific::DriverStatusPosition)
        .Field("DriverStatusRotation", &VehicleSpecific::DriverStatusRotation)
        .Field("PlayerOnlySkeleton", &VehicleSpecific::PlayerOnlySkeleton)
        .Field("PlayerOnlyDeadSkeleton", &VehicleSpecific::PlayerOnlyDeadSkeleton)
        .Field("PlayerDriverStatusPosition", &VehicleSpecific::PlayerDriverStatusPosition)
        .Field("PlayerDriverStatusRotation", &VehicleSpecific::PlayerDriverStatusRotation)
        .Field("ShowDriverStatusesPoint", &VehicleSpecific::ShowDriverStatusesPoint)
        .Field("MaxLength", &VehicleSpecific::MaxLength)
        .Field("MaxHeight", &VehicleSpecific::MaxHeight)
        .Field("MaxWidth", &VehicleSpecific::MaxWidth)
        .Field("HasRadio", &VehicleSpecific::HasRadio)
        .Field("forceGetOutAnimationLength", &VehicleSpecific::forceGetOutAnimationLength)
        .Field("PullForce", &VehicleSpecific::PullForce)
        .Field("EngineTorque", &VehicleSpecific::EngineTorque)
        .Field("RotateForce", &VehicleSpecific::RotateForce)
        .Field("BrakeTorque", &VehicleSpecific::BrakeTorque)
        .Field("SteerMaxAngle", &VehicleSpecific::SteerMaxAngle)
        .Field("ArrowPosOffset", &VehicleSpecific::ArrowPosOffset);
}

void VehicleSpecific::OnFrame()
{
    if (!ShowDriverStatusesPoint)
        return;
    const Object& self = GetObject();
    // Both positions are local to the model, so they go through its transform and the spheres
    // follow a moving vehicle. Green is the hero's place, red the AI driver's.
    DebugDraw::WireSphere(self.TransformPoint(PlayerDriverStatusPosition), 0.5f, Color{0, 1, 0, 1});
    DebugDraw::WireSphere(self.TransformPoint(DriverStatusPosition), 0.5f, Color{1, 0, 0, 1});
}

void VehicleSound::Describe(TypeInfo<VehicleSound>& type)
{
    type.Field("GearShiftSound", &VehicleSound::GearShiftSound).Field("EngineSounds", &VehicleSound::EngineSounds);
}

void VehicleSource::Describe(TypeInfo<VehicleSource>& type)
{
    type.Field("sourceCollider", &VehicleSource::sourceCollider);
}

Ref<BoxCollider> VehicleSource::SourceCollider()
{
    // A collider set through the described field wins, and the object's own box is only the
    // fallback. A failed lookup isn't remembered, so the next call searches again.
    if (!sourceCollider)
        sourceCollider = GetObject().GetComponent<BoxCollider>();
    return sourceCollider;
}

Ref<DrivableVehicle> VehicleSource::RootVehicle()
{
    // Searches upwards only while no owner is known. An owner given through `SetRootVehicle`
    // therefore takes precedence, and one already found is kept even if the object is moved under
    // another body.
    if (!owner)
        owner = GetComponentInParent<DrivableVehicle>();
    return owner;
}

} // namespace Game
