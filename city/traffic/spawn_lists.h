#pragma once

#include "city/traffic/prefab_distribution.h"
#include "core/toolkit/base_list_scriptable.h"

namespace Game {

class DrivableVehicle;
class DummyDriver;

/// Vehicle templates to draw from.
class CarList : public BaseListScriptable<Ref<DrivableVehicle>> {
public:
    /// Empty for an empty list.
    Ref<DrivableVehicle> GetRandomVehicle() const;
};

/// Vehicles and the driver that goes with them: a `TrafficDriver` for traffic, an `Autopilot` or a
/// `TransformerAutopilot` for the police.
class SpawnVehicleList : public Asset {
public:
    static void Describe(TypeInfo<SpawnVehicleList>& type);

    Ref<Object> m_AutoPilotPrefab;
    Ref<CarList> m_VehicleList;
};

/// The police lists, one for each wanted star from the first.
struct CopsSpawnLists {
    static void Describe(TypeInfo<CopsSpawnLists>& type);

    /// Clamped: no star takes the first list, too many take the last.
    Ref<SpawnVehicleList> GetListByStar(int starCount) const;

    std::vector<Ref<SpawnVehicleList>> m_Details;
};

/// Which visible drivers sit in which vehicle.
class VehicleDriversWeight : public Component {
public:
    struct VehicleDistribution {
        static void Describe(TypeInfo<VehicleDistribution>& type);

        Ref<DrivableVehicle> Vehicle;
        PrefabDistribution Distribution;
    };

    static void Describe(TypeInfo<VehicleDriversWeight>& type);

    /// Drawn from the vehicle's mix, or `DefaultDriver`.
    Ref<DummyDriver> GetVehicleDriver(const Ref<DrivableVehicle>& vehicle) const;

    Ref<DummyDriver> DefaultDriver;
    std::vector<VehicleDistribution> VehicleDistributions;
};

/// A point in the city whose mix of passers-by spreads over the sectors around it.
class CivilianWeightObject : public Component {
public:
    static void Describe(TypeInfo<CivilianWeightObject>& type);

    bool IsDebug = false;
    PrefabDistribution Distribution;
};

} // namespace Game
