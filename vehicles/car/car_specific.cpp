/*
 * Paints the pooled parts of a car in Init and puts their pose back in DeInit, by copying local
 * transforms from the prefab they were made from. The copy walks both hierarchies side by side and
 * relies on the names of the children.
 */
#include "vehicles/car/car_specific.h"

#include "character/managers/player_interactions_manager.h"
#include "core/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"
#include "vehicles/drivable_vehicle.h"

namespace Game {

REGISTER_CLASS(CarSpecific, VehicleSpecific);

void CarSpecific::Describe(TypeInfo<CarSpecific>& type)
{
    type.Field("CarAnimator", &CarSpecific::CarAnimator)
        .Field("GetOutAnimationTime", &CarSpecific::GetOutAnimationTime)
        .Field("PitchOffset", &CarSpecific::PitchOffset)
        .Field("Taillights", &CarSpecific::Taillights)
        .Field("GearShiftSound", &CarSpecific::GearShiftSound)
        .Field("EngineSounds", &CarSpecific::EngineSounds)
        .Field("BrakeSound", &CarSpecific::BrakeSound)
        .Field("m_Renderers", &CarSpecific::m_Renderers)
        .Property("TaillightsOn", [](CarSpecific& parts) {
            return !parts.Taillights.empty() && parts.Taillights.front() && parts.Taillights.front()->IsActiveSelf();
        });
}

void CarSpecific::Init()
{
    if (m_Renderers.empty())
        return;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // The parts take the colour from the hero's last vehicle; without one they keep the look they
    // have.
    if (const Ref<DrivableVehicle> last = interactions ? interactions->LastDrivableVehicle : nullptr)
        last->ChangeColor(m_Renderers);
}

void CarSpecific::DeInit()
{
    if (!PoolManager::HasInstance() || !CarAnimator)
        return;
    const Ref<Object> prefab = PoolManager::Instance()->PrefabOf(GetObject());
    if (!prefab)
        return;
    // The parts may come back with a door half open, and the next car would get them like that.
    // The prefab's hierarchy supplies the resting pose.
    const Ref<CarSpecific> original = prefab->GetComponent<CarSpecific>();
    if (original && original->CarAnimator)
        Utils::CopyTransforms(original->CarAnimator->GetObject(), CarAnimator->GetObject());
}

void Utils::CopyTransforms(const Object& ethalon, Object& subject)
{
    subject.SetLocalPosition(ethalon.LocalPosition());
    subject.SetLocalRotation(ethalon.LocalRotation());
    subject.SetLocalScale(ethalon.LocalScale());
    for (int i = 0; i < ethalon.ChildCount(); ++i) {
        const Ref<Object> model = ethalon.Child(i);
        Ref<Object> match = i < subject.ChildCount() ? subject.Child(i) : nullptr;
        // The same place is tried first. When the names differ there, for instance because an
        // added child moved the others along, the child is searched by name. Without a match that
        // branch keeps its pose.
        if (!match || match->Name() != model->Name())
            match = subject.Find(model->Name());
        if (match)
            CopyTransforms(*model, *match);
    }
}

} // namespace Game
