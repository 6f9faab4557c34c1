#pragma once

#include "city/roads/road_lanes.h"
#include "city/traffic/junction_crossings.h"
#include "city/traffic/spawn_lists.h"
#include "core/instance.h"
#include "core/timing/slow_update_proc.h"
#include "platform/physics/contact.h"

namespace Platform {
class Slider;
}

namespace Game {

class Autopilot;
class TransformerAutopilot;
class BaseNPC;
class DrivableVehicle;
class TrafficDriver;
using Traffic::RoadMap;
using Traffic::RoadMapPoint;

/// Keeps the city populated around the viewer: every half second one car on a road point and one passer-by on a
/// pavement point of the active sectors, away from the viewer; police when the wanted level calls for them, and now
/// and then a robot car. It also owns the lane geometry of both road maps.
///
/// It sets itself up 10 s after it is created; until then nothing spawns and the GPS has no graph.
class TrafficManager : public Component, public StrictInstance<TrafficManager>, public Traffic::RoadLanes {
public:
    using SpawnAtPoint = std::function<bool(const RoadMapPoint&)>;
    using SectorPoints = std::unordered_map<int, std::vector<const RoadMapPoint*>>;

    static inline float NodesMaxDistance = 50;
    static constexpr float AwakeDelay = 10; ///< seconds
    /// Patrols start on the nearest road point within this distance of the viewer where there is one.
    static constexpr float PatrolSpawnReach = 110;

    static void Describe(TypeInfo<TrafficManager>& type);

    bool Awaked() const { return awaked; }

    void TakePedestrianSlot(Ref<BaseNPC> npc);
    void FreePedestrianSlot() { currentPedestrianCount--; }
    void TakeCopVehicleSlot() { currentCopsVehicleCount++; }
    void FreeCopVehicleSlot() { currentCopsVehicleCount--; }
    void TakeTransformerVehicleSlot() { currentTransformersCount++; }
    void FreeTransformerVehicleSlot() { currentTransformersCount--; }

    void EnableTrafficSpawn(bool value) { trafficSpawnEnabled = value; }
    void ChangeTrafficDensity(float value);
    /// Police on foot go quiet and the pursuers leave.
    void CalmDownCops();
    void ResetTransformersSpawnTime();
    void TrafficVehicleOutOfRange(Ref<DrivableVehicle> vehicle, Ref<TrafficDriver> trafficDriver);

    /// The nearest pavement point of `pos`'s own sector, or none.
    const RoadMapPoint* FindClosestPedestrianPoint(Vector3 pos) const;
    const RoadMapPoint* FindClosestRoadPointFullSearch(Vector3 pos) const;
    const RoadMapPoint* FindClosestPedestrianPointFullSearch(Vector3 pos) const;

    bool CheckCopsSpawn();
    static int CalculateMaxCopsVehicle(int StarsCount, int copsPerStar = 1);

    /// How many were placed, at most `countToSpawn`.
    int SpawnTraffic(int countToSpawn, const SectorPoints& sectorToPoints, const SpawnAtPoint& spawnAtPoint);
    bool SpawnVehicleAtPoint(const RoadMapPoint& point);
    bool SpawnPedestrtianAtPoint(const RoadMapPoint& point);

    /// Who is crossing which junction, for the right of way of the traffic drivers.
    Traffic::JunctionCrossings& Junctions() { return junctions; }

    int TransformersMaxCount() const { return 3; }
    void SetTransformersMaxCount(int count) { TransformersMaxCountOnHighLevel = count / 3 * 3; }

    int CurrentVehicleCount() const { return currentVehicleCount; }
    int CurrentPedestrianCount() const { return currentPedestrianCount; }
    int CurrentCopsVehicleCount() const { return currentCopsVehicleCount; }
    int CurrStarsCount() const { return currStarsCount; }

    LayerMask CollisionDetectionLayes;
    Ref<TransformerAutopilot> TransformerAutopilotPrefab;
    Ref<SpawnVehicleList> m_CitizenSpawnVehicles;
    CopsSpawnLists m_CopsSpawnList;
    std::vector<Ref<DrivableVehicle>> TransformerVehiclesPrefab;
    std::vector<Ref<DrivableVehicle>> OnlyPlayerVehicles; ///< authored; the game does not read it
    Ref<Game::VehicleDriversWeight> VehicleDriversWeight;
    int MaxCountVehicles = 0;
    int MaxCountPedestrians = 0;
    bool DebugShowLines = false;
    Ref<RoadMap> m_RoadMapCars;
    Ref<RoadMap> m_RoadMapPedestrian;
    Ref<Object> CiviliansWeightPoints;
    float CopsSpawnCooldown = 1;
    int CopsPerStar = 1;
    float TransformerSpawnCooldown = 0;
    int TransformersMaxCountOnHighLevel = 3;
    int currentTransformersCount = 0;

private:
    void OnCreate() override;
    void OnStep() override;
    void AwakeDeferred();
    void SlowUpdate();
    void AddPoints(SectorPoints& sectorToPoint, const RoadMap& map);
    void InitDistribution();
    /// A robot's car takes the health of the robot it carries.
    void TakeRobotsHealth(DrivableVehicle& vehicle) const;
    void SeatVisibleDriver(DrivableVehicle& vehicle, const Ref<DrivableVehicle>& prefab);
    /// A patrol on the nearest free road point within `PatrolSpawnReach` of the viewer; how many were placed.
    int SpawnPatrolNearViewer();
    /// Sends the farthest civilian car out of the camera's sight back to its pool, which frees its place.
    void MakeWayForPatrol();
    /// Of the points linked to `point`, the one nearest the viewer.
    static const RoadMapPoint& TowardsViewer(const RoadMap& map, const RoadMapPoint& point);

    int currentVehicleCount = 0;
    int currentCopsVehicleCount = 0;
    int maxCopsVehicle = 0;
    int currStarsCount = 0;
    float lastTransformerSpawnTime = 0;
    float lastCopsSpawnTime = 0;
    float deffTransformerSpawnTime = 0;
    int currentPedestrianCount = 0;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};
    SectorPoints sectorToRoadPoints;
    SectorPoints sectorToSidewalkPoints;
    std::unordered_map<int, PrefabDistribution> sectorToPedestrianDestribution;
    std::vector<Ref<CivilianWeightObject>> civilianWeightObjects;
    std::vector<int> currentActiveSectors;
    std::vector<Ref<BaseNPC>> spawnedNpcs;
    std::vector<Ref<DrivableVehicle>> spawnedVehicle;
    bool awaked = false;
    bool trafficSpawnEnabled = true;
    Traffic::JunctionCrossings junctions;
};

/// While the player stays inside, robot cars come on every spawn.
class FastSpawnArea : public Component, public TriggerListener {
public:
    static constexpr float dt = 1;
    static constexpr std::string_view PlayerTag = "Player";

    static void Describe(TypeInfo<FastSpawnArea>& type);

    static bool PlayerInArea();

    bool DebugLog = false;

private:
    void OnTriggerStay(Collider& other) override;

    static inline float lastTimeTriggerStay = 0;
};

/// The density slider of the settings: the number of cars and of passers-by.
class TrafficSlider : public Component {
public:
    static void Describe(TypeInfo<TrafficSlider>& type);

    static void UpdteValue();
    void ChangeDensity(float density);

private:
    void OnCreate() override;
    void OnEnable() override;

    static inline Ref<Slider> DensitySlider;
    static inline bool updateOnStart = false;
};

} // namespace Game
