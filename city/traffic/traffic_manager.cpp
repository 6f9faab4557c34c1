/*
 * Keeps the streets around the viewer filled with cars, police patrols, robot cars and
 * pedestrians. A delayed start files the points of the road and sidewalk maps by sector and gives
 * the sidewalk sectors their mix of pedestrians; nothing spawns before that is done. From then on
 * a slow update adds at most one car and one pedestrian a pass while the counts are under their
 * limits. Bodies come from the pool, and callbacks run before their return undo the lists and
 * counters, so a spawned body has to leave through the pool. The trigger area at the end speeds up
 * robot cars, and the slider writes the density into the quality settings.
 */
#include "city/traffic/traffic_manager.h"

#include "camera/rig/camera_manager.h"
#include "character/managers/player_manager.h"
#include "character/sensors/water_sensor.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/controllers/simple_humanoid_controller.h"
#include "city/npc/controllers/smart_humanoid_controller.h"
#include "city/npc/statuses/base_status_npc.h"
#include "city/traffic/traffic_driver.h"
#include "core/pools/pool_manager.h"
#include "core/quality/quality_manager.h"
#include "core/sectors/sector_manager.h"
#include "navigation/gps/gps_manager.h"
#include "platform/math/random.h"
#include "platform/physics/contact.h"
#include "platform/physics/queries.h"
#include "platform/ui/controls/slider.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/pursuit/autopilot.h"
#include "vehicles/pursuit/dummy_driver.h"
#include "vehicles/transformer/transformer_car.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(TrafficManager, Component);

void TrafficManager::Describe(TypeInfo<TrafficManager>& type)
{
    type.Field("CollisionDetectionLayes", &TrafficManager::CollisionDetectionLayes)
        .Field("RoadLineSize", &TrafficManager::RoadLineSize)
        .Field("OffsetFromCrossRoadPoint", &TrafficManager::OffsetFromCrossRoadPoint)
        .Field("TransformerAutopilotPrefab", &TrafficManager::TransformerAutopilotPrefab)
        .Field("m_CitizenSpawnVehicles", &TrafficManager::m_CitizenSpawnVehicles)
        .Field("m_CopsSpawnList", &TrafficManager::m_CopsSpawnList)
        .Field("TransformerVehiclesPrefab", &TrafficManager::TransformerVehiclesPrefab)
        .Field("OnlyPlayerVehicles", &TrafficManager::OnlyPlayerVehicles)
        .Field("VehicleDriversWeight", &TrafficManager::VehicleDriversWeight)
        .Field("MaxCountVehicles", &TrafficManager::MaxCountVehicles)
        .Field("MaxCountPedestrians", &TrafficManager::MaxCountPedestrians)
        .Field("SideWalkLineSize", &TrafficManager::SideWalkLineSize)
        .Field("DebugShowLines", &TrafficManager::DebugShowLines)
        .Field("m_RoadMapCars", &TrafficManager::m_RoadMapCars)
        .Field("m_RoadMapPedestrian", &TrafficManager::m_RoadMapPedestrian)
        .Field("CiviliansWeightPoints", &TrafficManager::CiviliansWeightPoints)
        .Field("CopsSpawnCooldown", &TrafficManager::CopsSpawnCooldown)
        .Field("CopsPerStar", &TrafficManager::CopsPerStar)
        .Field("TransformerSpawnCooldown", &TrafficManager::TransformerSpawnCooldown)
        .Field("TransformersMaxCountOnHighLevel", &TrafficManager::TransformersMaxCountOnHighLevel)
        .Method("ChangeTrafficDensity", &TrafficManager::ChangeTrafficDensity)
        .Method("EnableTrafficSpawn", &TrafficManager::EnableTrafficSpawn)
        .Method("CalmDownCops", &TrafficManager::CalmDownCops)
        .Property("Awaked", &TrafficManager::awaked)
        .Property("currentVehicleCount", &TrafficManager::currentVehicleCount)
        .Property("currentPedestrianCount", &TrafficManager::currentPedestrianCount)
        .Property("currentCopsVehicleCount", &TrafficManager::currentCopsVehicleCount)
        .Property("currentTransformersCount", &TrafficManager::currentTransformersCount)
        .Property("currStarsCount", &TrafficManager::currStarsCount)
        .Property("SpawnEnabled", &TrafficManager::trafficSpawnEnabled);
}

void TrafficManager::OnCreate()
{
    // The instance is claimed at once so that others can find the manager, while the maps are
    // filed only after the delay.
    ClaimInstance();
    CallAfter(AwakeDelay, [this] { AwakeDeferred(); });
}

void TrafficManager::OnStep()
{
    // Until AwakeDeferred has run the sector tables are empty and the authored cooldown is not
    // saved, so the slow update must not run.
    if (awaked)
        slowUpdateProc.ProceedOnFixedUpdate();
}

void TrafficManager::AwakeDeferred()
{
    ClaimInstance();
    if (m_RoadMapCars) {
        // The road table has to be filled first, because the GPS is initialised from that same
        // table.
        AddPoints(sectorToRoadPoints, *m_RoadMapCars);
        if (GPS::GPSManager::HasInstance())
            GPS::GPSManager::Instance()->Init(sectorToRoadPoints, *m_RoadMapCars);
    } else {
        Log::Error("Missing SerializedMapForVehicle");
    }
    if (m_RoadMapPedestrian)
        AddPoints(sectorToSidewalkPoints, *m_RoadMapPedestrian);
    else
        Log::Error("Missing SerializedMapForPedestrian");
    if (CiviliansWeightPoints)
        civilianWeightObjects = CiviliansWeightPoints->GetComponentsInChildren<CivilianWeightObject>();
    InitDistribution();
    // SlowUpdate overwrites TransformerSpawnCooldown as it runs, so the authored value is kept
    // here to be restored from.
    deffTransformerSpawnTime = TransformerSpawnCooldown;
    // Integer division rounds the limit down to a multiple of three: 7 becomes 6, and 2 becomes 0.
    TransformersMaxCountOnHighLevel = TransformersMaxCountOnHighLevel / 3 * 3;
    awaked = true;
}

// The table keeps pointers into the map rather than copies, so the map must outlive it and its
// points must not move. Filing the same map twice would list its points twice.
void TrafficManager::AddPoints(SectorPoints& sectorToPoint, const RoadMap& map)
{
    const SectorManager& sectors = *SectorManager::Instance();
    for (const RoadMapPoint& point : map)
        sectorToPoint[sectors.GetSector(point.Point)].push_back(&point);
}

// Works in two passes. First the weight objects hand their mixes to the sidewalk sectors around
// them; then sidewalk sectors still without one get a blend of the nearest weight objects. The
// sidewalk table must be filled beforehand, as both passes decide by it.
void TrafficManager::InitDistribution()
{
    SectorManager& sectors = *SectorManager::Instance();
    const auto hasSidewalk = [this](int sector) { return sectorToSidewalkPoints.contains(sector); };
    for (const Ref<CivilianWeightObject>& weight : civilianWeightObjects) {
        const int sector = sectors.GetSector(weight->Position());
        // With several weight objects in one such sector the first one's mix stays, since
        // try_emplace does not replace an entry.
        if (!hasSidewalk(sector))
            sectorToPedestrianDestribution.try_emplace(sector, weight->Distribution);
        // A template that cannot walk would fail its every spawn, so it leaves the mix here.
        PrefabDistribution mix = weight->Distribution;
        std::erase_if(mix.Chances, [&](const PrefabDistribution::Chance& chance) {
            if (chance.Prefab && chance.Prefab->GetComponent<BaseNPC>())
                return false;
            Log::Error("Weight object '{}' contains not suitable prefab = {}", weight->GetObject().Name(),
                       chance.Prefab ? chance.Prefab->Name() : "None");
            return true;
        });
        // Comes after the filter, so that only templates carrying a BaseNPC are pooled.
        for (const PrefabDistribution::Chance& chance : mix.Chances)
            PoolManager::Instance()->InitPoolingPrefab(chance.Prefab, 2);
        for (const int around : sectors.GetAroundSectors(sector)) {
            if (!hasSidewalk(around))
                continue;
            // Where weight objects overlap, their mixes are folded in one by one: a third is
            // averaged with the result of the first two, so the order of the objects can matter.
            const auto existing = sectorToPedestrianDestribution.find(around);
            if (existing == sectorToPedestrianDestribution.end()) {
                sectorToPedestrianDestribution.emplace(around, mix);
            } else {
                const PrefabDistribution both[] = {existing->second, mix};
                existing->second = PrefabDistribution::AverageDistribution(both);
            }
        }
    }
    for (const auto& [sector, points] : sectorToSidewalkPoints) {
        // Without weight objects there is nothing to blend. The sector then stays without a mix,
        // and SpawnPedestrtianAtPoint gives up on its points.
        if (sectorToPedestrianDestribution.contains(sector) || civilianWeightObjects.empty())
            continue;
        std::vector<float> distances;
        for (const Ref<CivilianWeightObject>& weight : civilianWeightObjects)
            distances.push_back(sectors.DistanceInSectors(sector, sectors.GetSector(weight->Position())));
        // Limits the blend to the three nearest weight objects. Distances 1, 4, 2 and 6 sort to 1,
        // 2, 4 and 6, so the cut-off is 4 and the last is dropped. Ties at the cut-off all stay
        // in, and with one or two objects the infinite cut-off keeps them all.
        float cutOff = infinity;
        if (distances.size() > 2) {
            std::vector<float> sorted = distances;
            std::ranges::sort(sorted);
            cutOff = sorted[2];
        }
        std::vector<std::pair<PrefabDistribution, float>> blend;
        for (size_t index = 0; index < distances.size(); ++index) {
            if (distances[index] <= cutOff) {
                PrefabDistribution mix = civilianWeightObjects[index]->Distribution;
                // The filter is repeated because the first pass cleaned only its own copy; the
                // weight objects still hold the authored mix.
                std::erase_if(mix.Chances, [](const PrefabDistribution::Chance& chance) {
                    return !chance.Prefab || !chance.Prefab->GetComponent<BaseNPC>();
                });
                blend.emplace_back(std::move(mix), distances[index]);
            }
        }
        PrefabDistribution mix = PrefabDistribution::AverageDistanceDistribution(blend);
        if (DebugShowLines)
            Log::Info("Sector #{}\n{}", sector, mix.GetStatusForLog());
        sectorToPedestrianDestribution.emplace(sector, std::move(mix));
    }
}

void TrafficManager::SlowUpdate()
{
    // A count below zero would let in more pedestrians than the limit: at -2 with a limit of 10
    // there would be room for 12.
    currentPedestrianCount = std::max(currentPedestrianCount, 0);
    // Switching spawning off only stops new arrivals; what is already out stays.
    if (!trafficSpawnEnabled)
        return;
    // The streets never hold more cars than the limit, not even a patrol. The police come before civilians, though:
    // in full streets a civilian car out of sight makes way for a patrol that is due, which starts near the viewer.
    const bool patrolDue = CheckCopsSpawn();
    // Returning a car to the pool runs its callback, which lowers currentVehicleCount, so the
    // check below sees the freed place in this same pass.
    if (patrolDue && MaxCountVehicles - currentVehicleCount < 1)
        MakeWayForPatrol();
    if (MaxCountVehicles - currentVehicleCount >= 1) {
        // A patrol that finds no free point yields its place to ordinary traffic at once. The
        // count is raised here from the returned number, and lowered by the callback set in
        // SpawnVehicleAtPoint.
        const int spawned = patrolDue ? SpawnPatrolNearViewer() : 0;
        currentVehicleCount +=
            spawned > 0 ? spawned : SpawnTraffic(1, sectorToRoadPoints, [this](const RoadMapPoint& point) {
                return SpawnVehicleAtPoint(point);
            });
    }
    if (MaxCountPedestrians - currentPedestrianCount >= 1)
        currentPedestrianCount += SpawnTraffic(
            1, sectorToSidewalkPoints, [this](const RoadMapPoint& point) { return SpawnPedestrtianAtPoint(point); });
    // Inside the fast-spawn area the wait shrinks to 1; outside it the saved value comes back.
    TransformerSpawnCooldown = FastSpawnArea::PlayerInArea() ? 1 : deffTransformerSpawnTime;
}

// Starts at a random sector and, within each sector, at a random point, then goes round the list,
// so every choice is tried at most once and the search ends even if all attempts fail. With five
// points and a start at 3 the order is 3, 4, 0, 1, 2. The callback must return true only for a
// body really placed, since the callers add the result to their counters.
int TrafficManager::SpawnTraffic(int countToSpawn, const SectorPoints& sectorToPoints, const SpawnAtPoint& spawnAtPoint)
{
    if (countToSpawn <= 0)
        return 0;
    const SectorManager& sectors = *SectorManager::Instance();
    // The buffer is a member shared with SpawnPatrolNearViewer, so the callback must not refill it
    // while the loop below is reading it.
    sectors.GetAllActiveSectorsNonAlloc(currentActiveSectors);
    const Vector3 center = sectors.DynamicWorldCenter();
    const float nearest = sectors.DynamicSectorSize();
    int spawned = 0;
    const int sectorCount = static_cast<int>(currentActiveSectors.size());
    // An empty list has to leave here, as the wrap-around below takes a remainder by sectorCount.
    if (sectorCount == 0)
        return 0;
    const int firstSector = Random::Range(0, sectorCount);
    for (int sectorStep = 0; sectorStep < sectorCount && spawned < countToSpawn; ++sectorStep) {
        const auto found = sectorToPoints.find(currentActiveSectors[(firstSector + sectorStep) % sectorCount]);
        if (found == sectorToPoints.end() || found->second.empty())
            continue;
        const std::vector<const RoadMapPoint*>& points = found->second;
        const int pointCount = static_cast<int>(points.size());
        const int firstPoint = Random::Range(0, pointCount);
        for (int pointStep = 0; pointStep < pointCount; ++pointStep) {
            const RoadMapPoint& point = *points[(firstPoint + pointStep) % pointCount];
            // Points within one sector size of the centre are passed over, so nothing appears
            // right beside the viewer. The order of the conditions matters: the counter rises only
            // after a successful spawn.
            if (Distance(point.Point, center) > nearest && spawnAtPoint(point) && ++spawned >= countToSpawn)
                return spawned;
        }
    }
    return spawned;
}

namespace {

// Without a camera every point counts as out of sight.
bool InView(Vector3 point)
{
    const Ref<CameraManager> camera = CameraManager::Instance();
    return camera && camera->IsInCameraFrustrum(point);
}

} // namespace

int TrafficManager::SpawnPatrolNearViewer()
{
    // The nearest road points beyond the viewer's surroundings first, out of sight before in view, so that the patrol
    // reaches the hero while he is still wanted and seldom appears before his eyes.
    const SectorManager& sectors = *SectorManager::Instance();
    sectors.GetAllActiveSectorsNonAlloc(currentActiveSectors);
    const Vector3 viewer = sectors.DynamicWorldCenter();
    const float nearest = sectors.DynamicSectorSize();
    std::vector<std::pair<float, const RoadMapPoint*>> candidates;
    for (const int sector : currentActiveSectors) {
        const auto found = sectorToRoadPoints.find(sector);
        if (found == sectorToRoadPoints.end())
            continue;
        for (const RoadMapPoint* point : found->second) {
            const float distance = Distance(point->Point, viewer);
            // Adding the whole reach puts points in view behind all the hidden ones, since no
            // accepted distance exceeds it. Were the reach 100, a hidden point at 90 would keep
            // the key 90 and a visible one at 30 would get 130.
            if (distance > nearest && distance <= PatrolSpawnReach)
                candidates.emplace_back(distance + (InView(point->Point) ? PatrolSpawnReach : 0), point);
        }
    }
    // Sorting serves two ends: it sets the order of trial, and it brings equal pairs together,
    // which unique needs in order to find repeats.
    std::ranges::sort(candidates);
    // The viewer's own sector is listed twice among the active ones.
    const auto repeats = std::ranges::unique(candidates);
    candidates.erase(repeats.begin(), repeats.end());
    for (const auto& [order, point] : candidates) {
        // SpawnVehicleAtPoint chooses the kind of car itself, so a robot car whose turn has come
        // can take the place found here.
        if (SpawnVehicleAtPoint(*point))
            return 1;
    }
    return 0;
}

// Gives up the farthest car that a TrafficDriver is in control of, that has no controller and that
// is out of view. If there is none, nothing is removed and the patrol waits for a later pass.
void TrafficManager::MakeWayForPatrol()
{
    const Vector3 viewer = SectorManager::Instance()->DynamicWorldCenter();
    Ref<DrivableVehicle> farthest;
    // Starts below zero so that the first suitable car is accepted at any distance.
    float farthestDistance = -1;
    for (const Ref<DrivableVehicle>& vehicle : spawnedVehicle) {
        const Ref<TrafficDriver> driver = vehicle ? vehicle->GetComponentInChildren<TrafficDriver>() : nullptr;
        if (!driver || !driver->IsControlled || vehicle->controller || InView(vehicle->Position()))
            continue;
        if (const float distance = Distance(vehicle->Position(), viewer); distance > farthestDistance) {
            farthest = vehicle;
            farthestDistance = distance;
        }
    }
    // The car is returned only after the loop, because its callback erases it from spawnedVehicle,
    // the list being walked above.
    if (farthest)
        TrafficVehicleOutOfRange(farthest, nullptr);
}

// Besides answering, it refreshes the star count and the police limit, even when the answer is no;
// SpawnVehicleAtPoint relies on both. A relation of -5 gives 2.5, cut to two stars, and so a limit
// of two cars.
bool TrafficManager::CheckCopsSpawn()
{
    const float value = FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police);
    currStarsCount = static_cast<int>(std::abs(value) * 0.5f);
    maxCopsVehicle = CalculateMaxCopsVehicle(currStarsCount, CopsPerStar);
    // The stars come from the size of the relation whatever its sign, so this is what keeps police
    // away from a player on good terms. At -2 the first star is reached.
    if (value > -2)
        return false;
    if (Time::Now() - lastCopsSpawnTime < CopsSpawnCooldown)
        return false;
    // Three robot cars on the streets hold the police back even below their own limit.
    return currentCopsVehicleCount < maxCopsVehicle && currentTransformersCount < 3;
}

// Up to five stars the table decides and copsPerStar plays no part; beyond that the limit grows in
// proportion. With copsPerStar at 2, five stars give 5 cars and six give 12.
int TrafficManager::CalculateMaxCopsVehicle(int StarsCount, int copsPerStar)
{
    constexpr int byStars[] = {0, 1, 2, 2, 3, 5};
    if (StarsCount < 0)
        return 0;
    return StarsCount < static_cast<int>(std::size(byStars)) ? byStars[StarsCount] : StarsCount * copsPerStar;
}

// Chooses the kind of car, then a free lane, then takes car and driver from the pool and ties
// their return together. The caller counts the car as a vehicle, while the police and robot
// counters are raised here.
bool TrafficManager::SpawnVehicleAtPoint(const RoadMapPoint& point)
{
    // Choosing a destination needs at least one link, and choosing a lane at least one line.
    if (point.links.empty() || point.LineCount <= 0 || !m_RoadMapCars)
        return false;
    const RoadMap& map = *m_RoadMapCars;
    const RoadMapPoint* destination = &BestDestinationPoint(map, point);

    // In the fast-spawn area a robot car is due at once. Elsewhere the wait must have passed, and
    // an authored cooldown below 1 turns these timed robot cars off.
    const bool transformerTurn =
        FastSpawnArea::PlayerInArea() ||
        (deffTransformerSpawnTime >= 1 && Time::Now() - lastTransformerSpawnTime > TransformerSpawnCooldown);
    const bool copsDue = CheckCopsSpawn();
    Ref<DrivableVehicle> prefab;
    Ref<Object> driverPrefab;
    enum class Kind { Civilian, Police, Transformer, PoliceTransformer } kind = Kind::Civilian;
    // A robot car without any authored falls back to the police or a civilian.
    if (transformerTurn && currentTransformersCount <= 2 && !TransformerVehiclesPrefab.empty()) {
        prefab = Random::Pick(TransformerVehiclesPrefab);
        driverPrefab = TransformerAutopilotPrefab ? Ref<Object>(TransformerAutopilotPrefab->GetObject()) : nullptr;
        kind = Kind::Transformer;
    } else if (copsDue) {
        if (const Ref<SpawnVehicleList> list = m_CopsSpawnList.GetListByStar(currStarsCount);
            list && list->m_VehicleList) {
            prefab = list->m_VehicleList->GetRandomVehicle();
            driverPrefab = list->m_AutoPilotPrefab;
            // A list driven by robots sends robot cars, which count as robots and not as police.
            const bool robots = driverPrefab && driverPrefab->GetComponent<TransformerAutopilot>();
            kind = robots ? Kind::PoliceTransformer : Kind::Police;
        }
    }
    // Also reached when the police list is missing or yields no car. Car, driver and kind are
    // replaced together, so a civilian car never gets a police driver or a police slot.
    if (!prefab && m_CitizenSpawnVehicles && m_CitizenSpawnVehicles->m_VehicleList) {
        prefab = m_CitizenSpawnVehicles->m_VehicleList->GetRandomVehicle();
        driverPrefab = m_CitizenSpawnVehicles->m_AutoPilotPrefab;
        kind = Kind::Civilian;
    }
    if (!prefab || !driverPrefab)
        return false;
    if (kind != Kind::Civilian)
        destination = &TowardsViewer(map, point);

    const float clearance = prefab->VehicleSpecificPrefab ? prefab->VehicleSpecificPrefab->MaxLength : 3;
    // A junction takes the lanes of its widest road: a car bound into a narrower one starts in one of that road's own
    // lanes, as a driver turning there keeps to them, and not on its pavement.
    const int lines = std::max(1, std::min(point.LineCount, destination->LineCount));
    // With a junction of three lines and a road of one, lines is 1 and only the innermost number
    // is tried.
    const int firstLine = Random::Range(0, lines);
    int line = 0;
    Vector3 start;
    Vector3 end;
    // Lines are numbered from 1, which leaves 0 to mean that none is free. With three lines and a
    // first draw of 2 the order is 3, 1, 2. The loop stops at the first free lane, so start and
    // end still belong to it afterwards.
    for (int step = 0; step < lines && line == 0; ++step) {
        const int candidate = (firstLine + step) % lines + 1;
        CalcTargetPoint(map, point, *destination, candidate, start, end);
        if (Physics::OverlapSphere(start, clearance, CollisionDetectionLayes).empty())
            line = candidate;
    }
    if (line == 0)
        return false;

    PoolManager& pools = *PoolManager::Instance();
    const Ref<DrivableVehicle> vehicle = pools.GetFromPool<DrivableVehicle>(prefab, start);
    if (!vehicle)
        return false;
    Object& body = vehicle->GetObject();
    body.SetParent(GetObject());
    // The car stands unrotated while its driver is placed; once the driver is its child, both are
    // turned into the lane together by SetForward below.
    body.SetRotation(noRotation);
    spawnedVehicle.push_back(vehicle);
    const Ref<Object> driverPlace = vehicle->VehiclePoints.TrafficDriverPosition;
    const Vector3 driverPosition = driverPlace ? driverPlace->Position() : body.Position();
    const Ref<Object> driver =
        pools.GetFromPool(driverPrefab, driverPosition, driverPlace ? driverPlace->Rotation() : noRotation);
    if (!driver) {
        pools.ReturnToPool(vehicle);
        return false;
    }
    const Ref<Autopilot> autopilot = driver->GetComponent<Autopilot>();
    const Ref<TrafficDriver> trafficDriver = driver->GetComponent<TrafficDriver>();
    const bool robotCar = kind == Kind::Transformer || kind == Kind::PoliceTransformer;
    if (robotCar) {
        TakeRobotsHealth(*vehicle);
        currentTransformersCount++;
        // The robot slot hangs on the driver's return rather than the car's.
        pools.AddBeforeReturnEvent(driver, this, [this, autopilot] {
            FreeTransformerVehicleSlot();
            if (autopilot)
                autopilot->DeInit();
        });
        // Only robot cars sent on their own turn restart the wait; a police list of robots leaves
        // it alone.
        if (kind == Kind::Transformer)
            lastTransformerSpawnTime = Time::Now();
    } else if (kind == Kind::Police) {
        currentCopsVehicleCount++;
        pools.AddBeforeReturnEvent(driver, this, [this, autopilot] {
            if (!autopilot)
                return;
            // Decides who frees the police slot. A driver still in the car frees it here, one who
            // got out goes through ChangeDropedCopKillEvent instead, and for one who was killed
            // this callback frees nothing. The flags are read before DeInit.
            if (!autopilot->DriverWasKilled) {
                if (autopilot->DriverExit)
                    autopilot->ChangeDropedCopKillEvent();
                else
                    FreeCopVehicleSlot();
            }
            autopilot->DeInit();
        });
    } else if (trafficDriver) {
        pools.AddBeforeReturnEvent(driver, this, [trafficDriver] {
            if (trafficDriver)
                trafficDriver->DeInit();
        });
    }
    pools.AddBeforeReturnEvent(vehicle, this, [this, vehicle] {
        std::erase(spawnedVehicle, vehicle);
        currentVehicleCount--;
    });
    driver->SetParent(body);

    if (!robotCar)
        SeatVisibleDriver(*vehicle, prefab);

    pools.AddBeforeReturnEvent(vehicle, this, [vehicle, driver] {
        if (!vehicle)
            return;
        // A car leaving without a driver drops its faction, so that it does not carry the old one
        // into its next use from the pool.
        if (!vehicle->CurrentDriver && vehicle->GetVehicleStatus())
            vehicle->GetVehicleStatus()->SetNoneFaction();
        // The driver goes back with the car only while he is still its child; one who has been
        // moved elsewhere is left alone.
        if (driver && driver->Parent() == Ref<Object>(vehicle->GetObject()) && PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(driver);
    });
    body.SetForward(end - start);

    if (autopilot) {
        autopilot->InitChase(vehicle->MainRigidbody());
        // The wait between patrols begins only when the limit is reached. With a limit of two the
        // first car leaves the time untouched, so the second can follow on the next pass, and only
        // then does the cooldown run.
        if (kind == Kind::Police && currentCopsVehicleCount >= maxCopsVehicle)
            lastCopsSpawnTime = Time::Now();
        // A robot car fights for the police whenever they were due at this spawn, even if it came
        // on the robots' own turn.
        if (const Ref<VehicleStatus> status = vehicle->GetVehicleStatus(); status && robotCar)
            status->Faction = copsDue ? Faction::Police : Faction::Transformer;
    } else if (trafficDriver) {
        // The driver gets the same point, destination and line from which the start was worked
        // out, so he carries on along the lane the car stands in.
        trafficDriver->Init(m_RoadMapCars, vehicle->MainRigidbody(), driverPlace, &point, destination, line);
    }
    return true;
}

// Compares only the directly linked points, not whole routes, and on equal distances keeps the
// earlier link. The point must have at least one link.
const RoadMapPoint& TrafficManager::TowardsViewer(const RoadMap& map, const RoadMapPoint& point)
{
    // A pursuer enters its street heading for the hero, not away from him into a turn it has no room for.
    const Vector3 viewer = SectorManager::Instance()->DynamicWorldCenter();
    const RoadMapPoint* best = &point.Linked(map, 0);
    for (int link = 1; link < static_cast<int>(point.links.size()); ++link) {
        const RoadMapPoint& next = point.Linked(map, link);
        if (Distance(next.Point, viewer) < Distance(best->Point, viewer))
            best = &next;
    }
    return *best;
}

// The car gets the full health of the robot it turns into, read from the robot's template. If the
// car has no CarTransformer mark, or either status is missing, it keeps its own health.
void TrafficManager::TakeRobotsHealth(DrivableVehicle& vehicle) const
{
    const Ref<CarTransformer> mark = vehicle.GetComponent<CarTransformer>();
    const Ref<Object> robot = mark ? mark->NPCRobotPrefab : nullptr;
    const Ref<HumanoidStatusNPC> robotStatus = robot ? robot->GetComponent<HumanoidStatusNPC>() : nullptr;
    const Ref<VehicleStatus> status = vehicle.GetVehicleStatus();
    if (robotStatus && status)
        status->Health.Setup(robotStatus->Health.Max, robotStatus->Health.Max);
}

// Adds the figure seen at the wheel, apart from the driver that steers. Having none configured for
// this car is no failure: the car simply drives without one.
void TrafficManager::SeatVisibleDriver(DrivableVehicle& vehicle, const Ref<DrivableVehicle>& prefab)
{
    if (!VehicleDriversWeight)
        return;
    const Ref<DummyDriver> driverPrefab = VehicleDriversWeight->GetVehicleDriver(prefab);
    if (!driverPrefab)
        return;
    PoolManager& pools = *PoolManager::Instance();
    Object& body = vehicle.GetObject();
    const Ref<DummyDriver> driver = pools.GetFromPool<DummyDriver>(driverPrefab, body.Position(), body.Rotation());
    if (!driver)
        return;
    pools.AddBeforeReturnEvent(driver, this, [driver] {
        if (driver)
            driver->DeInitDriver();
    });
    const Ref<DrivableVehicle> owner = vehicle;
    pools.AddBeforeReturnEvent(vehicle, this, [owner, driver] {
        // The figure is returned only if it still sits in this car. The check for an instance
        // covers the pool manager being gone already.
        if (owner && driver && driver->GetObject().Parent() == Ref<Object>(owner->GetObject()) &&
            PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(driver);
    });
    driver->GetObject().SetParent(body);
    driver->InitDriver(owner);
    // The car takes the side of whoever is seen driving it.
    if (const Ref<VehicleStatus> status = vehicle.GetVehicleStatus(); status && driver->DriverStatus)
        status->Faction = driver->DriverStatus->Faction;
}

// Tries the lanes from a random one on and places one pedestrian in the first free lane. The
// caller raises the count on success, and the return callback gives the slot back.
bool TrafficManager::SpawnPedestrtianAtPoint(const RoadMapPoint& point)
{
    if (point.links.empty() || point.LineCount <= 0 || !m_RoadMapPedestrian)
        return false;
    const RoadMap& map = *m_RoadMapPedestrian;
    const RoadMapPoint& destination = BestDestinationPoint(map, point);
    const int firstLine = Random::Range(0, point.LineCount);
    for (int step = 0; step < point.LineCount; ++step) {
        const int line = (firstLine + step) % point.LineCount + 1;
        Vector3 start;
        Vector3 end;
        CalcTargetSidewalkPoint(map, point, destination, line, start, end);
        if (!Physics::OverlapSphere(start, 2, CollisionDetectionLayes).empty())
            continue;
        // A missing mix ends the whole attempt, since it depends on the sector of the point and
        // would be the same for every lane.
        const auto mix = sectorToPedestrianDestribution.find(SectorManager::Instance()->GetSector(point.Point));
        if (mix == sectorToPedestrianDestribution.end())
            return false;
        const Ref<Object> prefab = mix->second.GetRandomPrefab();
        if (!prefab)
            return false;
        const Ref<BaseNPC> npc = PoolManager::Instance()->GetFromPool<BaseNPC>(prefab, start);
        if (!npc)
            return false;
        spawnedNpcs.push_back(npc);
        PoolManager::Instance()->AddBeforeReturnEvent(npc, this, [this, npc] {
            std::erase(spawnedNpcs, npc);
            FreePedestrianSlot();
        });
        // A body from the pool may have been in use before, so its sensor starts afresh at the new
        // place.
        if (npc->WaterSensor)
            npc->WaterSensor->Reset();
        npc->GetObject().SetParent(GetObject());
        npc->GetObject().SetRotation(noRotation);

        const Faction faction = npc->StatusNpc ? npc->StatusNpc->Faction : Faction::NoneFaction;
        // Those hostile to the player start with the smart controller and have him as a target
        // from the first moment; the rest walk the sidewalk. A body without a status counts as
        // having no faction.
        if (FactionsManager::Instance()->GetPlayerRelations(faction) == Relations::Hostile) {
            Ref<BaseControllerNPC> controller;
            npc->ChangeController(BaseNPC::NPCControllerType::Smart, controller);
            if (const auto smart = controller.As<SmartHumanoidController>()) {
                if (const Ref<PlayerManager> players = PlayerManager::Instance())
                    smart->AddTarget(players->PlayerAsTarget(), false);
                smart->InitBackToDummyLogic();
            }
        } else {
            Ref<BaseControllerNPC> controller;
            npc->ChangeController(BaseNPC::NPCControllerType::Pedestrian, controller);
            // CalmDownCops returns police to this type of controller, so it has to name the
            // walking one.
            npc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
            if (const auto walker = controller.As<PedestrianHumanoidController>())
                walker->InitPedestrianPath(m_RoadMapPedestrian, &point, &destination, line);
        }
        return true;
    }
    return false;
}

// Counts a pedestrian that was placed elsewhere, even when none is passed. Unlike in
// SpawnPedestrtianAtPoint, the callback only takes the body off the list and leaves the count, so
// the slot has to be given back separately.
void TrafficManager::TakePedestrianSlot(Ref<BaseNPC> npc)
{
    currentPedestrianCount++;
    if (!npc)
        return;
    spawnedNpcs.push_back(npc);
    PoolManager::Instance()->AddBeforeReturnEvent(npc, this, [this, npc] { std::erase(spawnedNpcs, npc); });
}

// One number sets both limits, with any fraction cut off: 24.9 becomes 24. Lowering it removes
// nobody; SlowUpdate just adds none until the counts have fallen below it.
void TrafficManager::ChangeTrafficDensity(float value)
{
    MaxCountVehicles = static_cast<int>(value);
    MaxCountPedestrians = static_cast<int>(value);
}

void TrafficManager::CalmDownCops()
{
    const std::vector<Ref<BaseNPC>> npcs = spawnedNpcs;
    for (const Ref<BaseNPC>& npc : npcs) {
        if (npc && npc->StatusNpc && npc->StatusNpc->Faction == Faction::Police)
            npc->ChangeController(npc->QuietControllerType);
    }
    // Works on a copy, because returning a car erases it from spawnedVehicle in the middle of the
    // loop.
    const std::vector<Ref<DrivableVehicle>> vehicles = spawnedVehicle;
    for (const Ref<DrivableVehicle>& vehicle : vehicles) {
        if (!vehicle || !PoolManager::HasInstance())
            continue;
        // SpawnVehicleAtPoint makes the driver a child of the car, so returning the parent returns
        // the car, and its callback takes the driver along. This catches each car with an
        // Autopilot inside, robot cars included.
        if (const Ref<Autopilot> autopilot = vehicle->GetObject().GetComponentInChildren<Autopilot>())
            if (const Ref<Object> parent = autopilot->GetObject().Parent())
                PoolManager::Instance()->ReturnToPool(parent);
    }
}

// Makes the next timed robot car wait a full cooldown from now; the fast-spawn area ignores this.
void TrafficManager::ResetTransformersSpawnTime()
{
    lastTransformerSpawnTime = Time::Now();
}

// The counters, the list and the driver are all settled by the callbacks set at the spawn, so
// nothing else needs undoing here.
void TrafficManager::TrafficVehicleOutOfRange(Ref<DrivableVehicle> vehicle, Ref<TrafficDriver> /*trafficDriver*/)
{
    if (PoolManager::HasInstance() && vehicle)
        PoolManager::Instance()->ReturnToPool(vehicle);
}

namespace {

// Gives null for an empty list, and the earlier of two points equally far away.
const RoadMapPoint* ClosestOf(const std::vector<const RoadMapPoint*>& points, Vector3 position)
{
    const RoadMapPoint* closest = nullptr;
    float closestDistance = infinity;
    for (const RoadMapPoint* point : points) {
        const float distance = Distance(point->Point, position);
        if (distance < closestDistance) {
            closest = point;
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace

// Looks only in the sector of the position: the result is null if that sector has no sidewalk, and
// a nearer point just across its border is not considered.
const RoadMapPoint* TrafficManager::FindClosestPedestrianPoint(Vector3 pos) const
{
    const auto found = sectorToSidewalkPoints.find(SectorManager::Instance()->GetSector(pos));
    return found == sectorToSidewalkPoints.end() ? nullptr : ClosestOf(found->second, pos);
}

const RoadMapPoint* TrafficManager::FindClosestRoadPointFullSearch(Vector3 pos) const
{
    return FindClosestPointFullSearch(m_RoadMapCars.Get(), pos);
}

const RoadMapPoint* TrafficManager::FindClosestPedestrianPointFullSearch(Vector3 pos) const
{
    return FindClosestPointFullSearch(m_RoadMapPedestrian.Get(), pos);
}

// The fast-spawn area and the density slider.

REGISTER_CLASS(FastSpawnArea, Component);
REGISTER_CLASS(TrafficSlider, Component);

void FastSpawnArea::Describe(TypeInfo<FastSpawnArea>& type)
{
    type.Field("DebugLog", &FastSpawnArea::DebugLog);
}

// Zero means that the player has not been in an area yet; without that check the first moments of
// the clock, while it is below dt, would count as a visit.
bool FastSpawnArea::PlayerInArea()
{
    return lastTimeTriggerStay != 0 && Time::Now() - lastTimeTriggerStay < dt;
}

// There is no need to notice the player leaving: each call while he stays renews the time, and
// once the calls stop it grows older than dt.
void FastSpawnArea::OnTriggerStay(Collider& other)
{
    Object& object = other.BodyObject();
    if (DebugLog)
        Log::Info("FastSpawnArea {}", object.Name());
    if (object.HasTag(PlayerTag)) {
        if (DebugLog)
            Log::Info("Игрок в зоне.");
        lastTimeTriggerStay = Time::Now();
    }
}

void TrafficSlider::Describe(TypeInfo<TrafficSlider>& type)
{
    type.Method("ChangeDensity", &TrafficSlider::ChangeDensity);
}

void TrafficSlider::OnCreate()
{
    DensitySlider = GetComponent<Slider>();
}

// The flag is up while the slider takes its stored value, so that a change reported meanwhile does
// not mark the quality settings as custom.
void TrafficSlider::OnEnable()
{
    updateOnStart = true;
    UpdteValue();
}

void TrafficSlider::UpdteValue()
{
    // The pedestrian count can stand for both, as ChangeDensity writes the same number to
    // pedestrians and vehicles.
    if (DensitySlider)
        DensitySlider->SetValueSilently(static_cast<float>(QualityManager::CountPedestrians()));
    updateOnStart = false;
}

void TrafficSlider::ChangeDensity(float density)
{
    // Only a change made after the slider was filled switches the quality settings to custom.
    if (!updateOnStart)
        QualityManager::SetCustomQualitySettings(true);
    QualityManager::SetCountPedestrians(static_cast<int>(density));
    QualityManager::SetCountVehicles(static_cast<int>(density));
}

} // namespace Game
