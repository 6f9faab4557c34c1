/*
 * Chooses what to spawn: a vehicle from a list, a vehicle list by star count, or a driver to suit
 * a vehicle. The lists are filled through the type descriptions, and the choosing methods leave
 * them unchanged.
 */
#include "city/traffic/spawn_lists.h"

#include "core/game_manager.h"
#include "platform/math/random.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/pursuit/dummy_driver.h"

namespace Game {

REGISTER_CLASS(CarList, Asset);
REGISTER_CLASS(SpawnVehicleList, Asset);
REGISTER_CLASS(VehicleDriversWeight, Component);
REGISTER_CLASS(CivilianWeightObject, Component);

Ref<DrivableVehicle> CarList::GetRandomVehicle() const
{
    // An empty list yields a null reference, so callers have to check the result.
    return m_Details.empty() ? nullptr : Random::Pick(m_Details);
}

void SpawnVehicleList::Describe(TypeInfo<SpawnVehicleList>& type)
{
    type.Field("m_AutoPilotPrefab", &SpawnVehicleList::m_AutoPilotPrefab)
        .Field("m_VehicleList", &SpawnVehicleList::m_VehicleList);
}

void CopsSpawnLists::Describe(TypeInfo<CopsSpawnLists>& type)
{
    type.Field("m_Details", &CopsSpawnLists::m_Details);
}

Ref<SpawnVehicleList> CopsSpawnLists::GetListByStar(int starCount) const
{
    // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
    // one.
    if (m_Details.empty())
        return nullptr;
    // Star 1 takes the first list, as do 0 and less; counts beyond the end take the last, so 5
    // stars with 3 lists give index 2.
    return m_Details[std::clamp(starCount - 1, 0, static_cast<int>(m_Details.size()) - 1)];
}

void VehicleDriversWeight::VehicleDistribution::Describe(TypeInfo<VehicleDistribution>& type)
{
    type.Field("Vehicle", &VehicleDistribution::Vehicle).Field("Distribution", &VehicleDistribution::Distribution);
}

void VehicleDriversWeight::Describe(TypeInfo<VehicleDriversWeight>& type)
{
    type.Field("DefaultDriver", &VehicleDriversWeight::DefaultDriver)
        .Field("VehicleDistributions", &VehicleDriversWeight::VehicleDistributions);
}

// Uses the first entry for the vehicle and draws once. An unlisted vehicle, an empty draw and a
// drawn template without a `DummyDriver` all end at `DefaultDriver`, which is returned unchecked
// and may be null.
Ref<DummyDriver> VehicleDriversWeight::GetVehicleDriver(const Ref<DrivableVehicle>& vehicle) const
{
    const auto entry = std::ranges::find(VehicleDistributions, vehicle, &VehicleDistribution::Vehicle);
    if (entry != VehicleDistributions.end()) {
        if (const Ref<Object> drawn = entry->Distribution.GetRandomPrefab()) {
            if (const Ref<DummyDriver> driver = drawn->GetComponent<DummyDriver>())
                return driver;
        }
    }
    if (GameManager::ShowDebugs)
        Log::Info("Driver for '{}' not find", vehicle ? vehicle->GetObject().Name() : "None");
    return DefaultDriver;
}

void CivilianWeightObject::Describe(TypeInfo<CivilianWeightObject>& type)
{
    type.Field("IsDebug", &CivilianWeightObject::IsDebug).Field("Distribution", &CivilianWeightObject::Distribution);
}

} // namespace Game
