/*
 * Checks how the traffic manager fills streets and pavements: the lane a new car starts in, how it
 * stops behind an obstacle, how a patrol gets a place in full streets, and which passers-by are
 * drawn. The fixture builds a camera, the managers and one straight street. Some tests then spawn
 * a car directly at a point, while others let time run until the manager has done so itself. Tests
 * that need other roads replace the maps on the manager before anything is spawned.
 */
#include "city/factions/factions_manager.h"
#include "city/traffic/traffic_driver.h"
#include "city/traffic/traffic_manager.h"
#include "core/pools/pool_manager.h"
#include "core/sectors/sector_manager.h"
#include "tests/support/game_test.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/pursuit/autopilot.h"

namespace Game {
namespace {

/// A street along z beside the viewer, in sectors of 50 as in the city, with the city's cars and police.
class TrafficTest : public GameTest {
protected:
    TrafficTest()
    {
        Build(R"({"name": "Ground", "layer": "Terrain", "position": [0, -0.5, 0], "scale": [400, 1, 400],
                  "BoxCollider": {}})");
        // Both maps are set before the first step runs, so the manager never steps without them.
        traffic->m_RoadMapCars = Street();
        traffic->m_RoadMapPedestrian = Assets::Create<RoadMap>(); // nobody walks here
        RunSteps();
    }

    /// Five points 35 apart at x = 20, one lane each way, linked in a row.
    static Ref<RoadMap> Street()
    {
        // The points lie at z = -45, -10, 25, 60 and 95. Links are indices into the map, so those
        // to i + 1 name a point that is added only on the next pass.
        Ref<RoadMap> map = Assets::Create<RoadMap>();
        for (int i = 0; i < 5; ++i) {
            RoadMapPoint point{.Point = {20, 0, -45 + 35.0f * static_cast<float>(i)}};
            if (i > 0)
                point.links.push_back({i - 1, 1});
            if (i < 4)
                point.links.push_back({i + 1, 1});
            map->Add(point);
        }
        return map;
    }

    std::vector<Ref<DrivableVehicle>> Cars() const
    {
        // Looks only beneath the manager's own object. The tests take the last entry as the newest
        // car.
        return traffic->GetObject().GetComponentsInChildren<DrivableVehicle>();
    }

    Ref<Object> viewer = Build(R"({"tag": "MainCamera", "position": [25, 2, 25], "Camera": {}})");
    Ref<SectorManager> sectors =
        Build<SectorManager>(R"({"SectorManager": {"SectorSize": 50, "SectorLineCount": 24}})");
    Ref<PoolManager> pools = Make<PoolManager>("Pools");
    Ref<FactionsManager> factions =
        Build<FactionsManager>(R"({"FactionsManager": {"m_RelationManager": "@tables/city/relations"}})");
    // Fields are built in the order they are declared, so the camera, sectors, pools and factions
    // already exist when the manager is made. Keep it last.
    Ref<TrafficManager> traffic = Build<TrafficManager>(R"({"TrafficManager": {
        "CollisionDetectionLayes": ["Character", "BigDynamic", "SmallDynamic"], "RoadLineSize": 3,
        "MaxCountVehicles": 2, "MaxCountPedestrians": 0, "CopsSpawnCooldown": 4,
        "m_CitizenSpawnVehicles": "@tables/city/civilian_traffic",
        "m_CopsSpawnList": {"m_Details": ["@tables/city/police_star1"]}}})");
};

TEST_F(TrafficTest, ACarFromAWideJunctionIntoANarrowRoadStartsInThatRoadsLane)
{
    // A junction of two lanes each way, and the road of one lane that leaves it northwards.
    Ref<RoadMap> map = Assets::Create<RoadMap>();
    map->Add({.Point = {0, 0, 60}, .links = {{1, 1}}, .LineCount = 2});
    map->Add({.Point = {0, 0, 100}, .links = {{0, 1}}, .LineCount = 1});
    traffic->m_RoadMapCars = map;
    // Spawned many times over, because a single car could land in the right lane by luck.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(traffic->SpawnVehicleAtPoint((*map)[0]));
        const Ref<DrivableVehicle> car = Cars().back();
        // The one lane lies 1 + 1.5 beside the centre line; the junction's second one would be 3 further out.
        EXPECT_NEAR(std::abs(car->Position().x), 2.5f, 0.5f) << "spawn " << i;
        // Clears the road, so that the next car does not start where this one still stands.
        pools->ReturnToPool(car);
        RunSteps();
    }
}

TEST_F(TrafficTest, ACarSpawnedBehindAStandingOneDrawsUpBehindItRatherThanRunIntoIt)
{
    // The street's first lane northwards starts at (22.5, -45); something stands in it, its back at z = -39.
    Build(
        R"({"name": "Standing", "layer": "BigDynamic", "position": [22.5, 1, -37], "BoxCollider": {"size": [2, 2, 4]}})");
    ASSERT_TRUE(traffic->SpawnVehicleAtPoint((*traffic->m_RoadMapCars)[0]));
    const Ref<DrivableVehicle> car = Cars().back();
    float nearest = car->Position().z;
    // Six seconds in quarters. Keeping the furthest z shows a car that ran too far and then rolled
    // or bounced back, which its last position would hide.
    for (int step = 0; step < 24; ++step) {
        RunSeconds(0.25f);
        nearest = std::max(nearest, car->Position().z);
    }
    // With the middle at -41.5, a nose 2 metres ahead would be at -39.5, half a metre short of the
    // back at -39.
    EXPECT_LT(nearest, -41.5f) << "its nose, over two metres ahead of its middle, never reaches the other";
    EXPECT_LT(Length(car->MainRigidbody()->Velocity()), 0.1f);
    // Tells a car that is waiting behind something from one that merely fails to drive.
    EXPECT_TRUE(car->GetComponentInChildren<TrafficDriver>()->RoadBlocked());
}

TEST_F(TrafficTest, InFullStreetsACarOutOfSightMakesWayForAPatrolThatIsDue)
{
    // Long enough after the delay for both places to be taken by civilian cars, which the two
    // checks below make sure of. Otherwise the patrol could simply take a free place.
    RunSeconds(TrafficManager::AwakeDelay + 3);
    ASSERT_EQ(traffic->CurrentVehicleCount(), 2);
    ASSERT_EQ(traffic->CurrentCopsVehicleCount(), 0);
    factions->CommitedACrime();
    factions->CommitedACrime();
    // The limit is checked every half second, not just at the end, so that a patrol added before
    // another car has gone would be noticed.
    for (int half = 0; half < 4; ++half) {
        RunSeconds(0.5);
        EXPECT_LE(traffic->CurrentVehicleCount(), 2) << "never more cars than the limit";
    }
    EXPECT_EQ(traffic->CurrentCopsVehicleCount(), 1);
    int patrols = 0;
    // Counts the patrols a second time from the cars themselves, by their autopilot, so that the
    // manager's own counter is not the only witness.
    for (const Ref<DrivableVehicle>& car : Cars())
        patrols += car->GetComponentInChildren<Autopilot>() ? 1 : 0;
    EXPECT_EQ(patrols, 1);
}

TEST_F(TrafficTest, APasserByMixKeepsOnlyTheTemplatesThatCanWalk)
{
    // A pavement west of the viewer, outside his own surroundings, whose mix is mostly street bins.
    Ref<RoadMap> pavement = Assets::Create<RoadMap>();
    for (int i = 0; i < 4; ++i) {
        RoadMapPoint point{.Point = {-45, 0, -20 + 15.0f * static_cast<float>(i)}, .LineCount = 1};
        if (i > 0)
            point.links.push_back({i - 1, 1});
        if (i < 3)
            point.links.push_back({i + 1, 1});
        pavement->Add(point);
    }
    // The fixture starts with an empty pavement map and a limit of no pedestrians, so both have to
    // be replaced before the manager's delay is over.
    traffic->m_RoadMapPedestrian = pavement;
    traffic->MaxCountPedestrians = 3;
    // With weights of 1 and 9, nine draws in ten would be a bin if bins stayed in the mix, and
    // three passers-by in a row would be one chance in a thousand.
    traffic->CiviliansWeightPoints = Build(R"({"name": "Crowds", "children": [{"name": "Bins", "position": [-45, 0, 0],
        "CivilianWeightObject": {"Distribution": {"Chances": [{"Prefab": "@templates/city/npc/clerk", "Percent": 1},
                                                              {"Prefab": "@templates/props/street_bin", "Percent": 9}]}}}]})");
    RunSeconds(TrafficManager::AwakeDelay + 0.1f);
    // The error is expected and names the weight object that holds the unsuitable template.
    EXPECT_TRUE(TakeError("Weight object 'Bins' contains not suitable prefab = "));
    RunSeconds(2);
    EXPECT_EQ(traffic->CurrentPedestrianCount(), 3) << "every draw is a passer-by, and none fails";
}

} // namespace
} // namespace Game
