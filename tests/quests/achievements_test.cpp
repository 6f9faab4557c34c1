/*
 * Drives the achievements through the manager's event bus and checks their counters, their targets
 * and what survives a restart. Launch() stands in for starting the game: it replaces the manager,
 * while the saved profile stays and is read again by the new one. A bus or achievement fetched
 * before a launch belongs to the old manager, so the tests fetch them anew afterwards.
 */
#include "character/player/player.h"
#include "core/profile/base_profile.h"
#include "quests/achievements/achievement_kinds.h"
#include "quests/bus/game_event_manager.h"
#include "tests/support/game_test.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/vehicle_status.h"
#include "vehicles/vehicle_types.h"

namespace Game {
namespace {

/// A quest manager with no quests and one achievement of each counting kind, made afresh for each launch.
class AchievementTest : public GameTest {
protected:
    // This is not valid JSON until Launch() has put true or false in place of "$reset".
    static constexpr std::string_view scene = R"({"name": "Quests", "GameEventManager": {"AchievmentsReset": $reset},
        "children": [{"name": "Maker", "QwestMaker": {}, "children": [{"name": "Container"}]},
            {"name": "Kills", "KillAchievement": {"achievementName": "Kills"}},
            {"name": "Deaths", "DieAchievment": {"achievementName": "Deaths"}},
            {"name": "Level", "GetLevellAchievement": {"achievementName": "Level"}},
            {"name": "Shopping", "GetStoreAchievement": {"achievementName": "Shopping"}},
            {"name": "Thief", "CarThiefAchievement": {"achievementName": "Thief", "carsYouNeed": ["Taxi", "Taxi", "Police"]}},
            {"name": "Suicide", "SuicideAchievment": {"achievementName": "Suicide", "deathYouNeed": ["Drowing", "Falling"]}},
            {"name": "Taxi", "TaxiDriverAchievement": {"achievementName": "Taxi"}}]})";

    /// Destroys the last launch's manager and makes a new one, as a restart would.
    Ref<GameEventManager> Launch(bool reset = false)
    {
        if (manager)
            Destroy(Ref<Object>(&manager->GetObject()));
        // Gives the old manager a frame to go away before its successor is built.
        RunFrames(1);
        std::string json(scene);
        // 6 is the length of "$reset".
        json.replace(json.find("$reset"), 6, reset ? "true" : "false");
        manager = Build<GameEventManager>(json);
        return manager;
    }

    template <class T>
    Ref<T> Get(std::string_view name) const
    {
        return manager->GetObject().Find(name)->GetComponent<T>();
    }

    static Ref<DrivableVehicle> Car(VehicleList model)
    {
        const Ref<Object> car = Object::Create("Car");
        const Ref<DrivableVehicle> vehicle = car->AddComponent<DrivableVehicle>();
        // The vehicle serves as its own prefab, which is enough for an achievement to read the
        // model from it.
        vehicle->VehicleSpecificPrefab = car->AddComponent<VehicleSpecific>();
        vehicle->VehicleSpecificPrefab->Name = model;
        return vehicle;
    }

    Ref<GameEventManager> manager;
};

TEST_F(AchievementTest, EachKindCountsItsOwnEventsAndCompletesAtItsTarget)
{
    IEvent& bus = Launch()->Event;
    const Ref<HitEntity> hero = Make<Player>("Hero");
    const Ref<HitEntity> stranger = Make<HitEntity>("Stranger");
    const Ref<HitEntity> car = Make<VehicleStatus>("Wreck");
    // The victim comes third and the killer fourth. Of these three kills, the second has a vehicle
    // as its victim and the third has the hero, so the counter stays at 1.
    bus.NpcKilledEvent({}, {}, stranger, hero);
    bus.NpcKilledEvent({}, {}, car, hero);
    bus.NpcKilledEvent({}, {}, hero, stranger);
    EXPECT_EQ(Get<Achievement>("Kills")->achiveParams.achiveCounter, 1) << "only the hero's kills of people count";

    for (int i = 0; i < 9; ++i)
        bus.GetShopEvent();
    EXPECT_FALSE(Get<Achievement>("Shopping")->IsDone());
    bus.GetShopEvent();
    EXPECT_TRUE(Get<Achievement>("Shopping")->IsDone());
    // Shopping is the one achievement done so far, and being done takes it off the active list.
    EXPECT_EQ(manager->activeAchievements.size(), manager->allAchievements.size() - 1);

    // The event carries the level, and the counter goes straight to 7 instead of rising by one.
    bus.GetLevelEvent(7);
    EXPECT_EQ(Get<Achievement>("Level")->achiveParams.achiveCounter, 7);
    bus.GetLevelEvent(21);
    EXPECT_TRUE(Get<Achievement>("Level")->IsDone());

    bus.PlayerDeadEvent(DethType::None);
    EXPECT_EQ(Get<Achievement>("Deaths")->achiveParams.achiveCounter, 1) << "any death counts";
    EXPECT_EQ(Get<Achievement>("Suicide")->achiveParams.achiveCounter, 0) << "an unlisted way of dying does not";
    bus.PlayerDeadEvent(DethType::Falling);
    bus.PlayerDeadEvent(DethType::Falling);
    // Falling twice counts once, since each listed way of dying is struck off when it happens.
    // Drowing is then the last one left.
    EXPECT_EQ(Get<Achievement>("Suicide")->achiveParams.achiveCounter, 1);
    bus.PlayerDeadEvent(DethType::Drowing);
    EXPECT_TRUE(Get<Achievement>("Suicide")->IsDone());
}

TEST_F(AchievementTest, ListsAndProgressSurviveARestartAndADoneOneStaysDone)
{
    IEvent& bus = Launch()->Event;
    bus.GetIntoVehicleEvent(Car(VehicleList::Taxi));
    bus.GetIntoVehicleEvent(Car(VehicleList::Cervo));
    for (int i = 0; i < 10; ++i)
        bus.GetShopEvent();
    manager->SaveAchievements();
    // The list holds what is still to be stolen. One Taxi is struck off the three entries and the
    // Cervo is not among them, which leaves a Taxi and a Police car.
    EXPECT_EQ(BaseProfile::ResolveArray<VehicleList>("ThiefCarsList").size(), 2u);

    IEvent& again = Launch()->Event;
    const Ref<CarThiefAchievement> thief = Get<CarThiefAchievement>("Thief");
    EXPECT_EQ(thief->achiveParams.achiveCounter, 1);
    again.GetIntoVehicleEvent(Car(VehicleList::Taxi));
    EXPECT_FALSE(thief->IsDone()) << "a model listed twice needs two thefts";
    again.GetIntoVehicleEvent(Car(VehicleList::Police));
    EXPECT_TRUE(thief->IsDone());
    EXPECT_TRUE(Get<Achievement>("Shopping")->IsDone());
    EXPECT_EQ(std::ranges::count(manager->activeAchievements, Get<Achievement>("Shopping")), 0);
    // The counter stopped at its target of 10, and an eleventh visit must not raise it.
    again.GetShopEvent();
    EXPECT_EQ(Get<Achievement>("Shopping")->achiveParams.achiveCounter, 10) << "a done one hears nothing";

    Launch(true);
    EXPECT_FALSE(Get<Achievement>("Shopping")->IsDone()) << "the developers' reset starts everything afresh";
}

TEST_F(AchievementTest, ASavedTargetWinsOverTheOneTheKindSets)
{
    // Stored under the achievement's name before the launch that loads it: not done, 4 counted,
    // target 5. One more kill therefore completes it.
    BaseProfile::StoreValue(Achievement::SaveLoadAchievmentStruct{false, 4, 5}, "Kills");
    IEvent& bus = Launch()->Event;
    EXPECT_EQ(Get<Achievement>("Kills")->achiveParams.achiveTarget, 5);
    bus.NpcKilledEvent({}, {}, Make<HitEntity>("Stranger"), Make<Player>("Hero"));
    EXPECT_TRUE(Get<Achievement>("Kills")->IsDone());
}

TEST_F(AchievementTest, TaxiTimeCountsWhileDrivingAndIsSavedInWholeSeconds)
{
    IEvent& bus = Launch()->Event;
    const Ref<TaxiDriverAchievement> taxi = Get<TaxiDriverAchievement>("Taxi");
    bus.GetIntoVehicleEvent(Car(VehicleList::Cervo));
    RunSeconds(1);
    // Driving another model leaves the time untouched.
    EXPECT_EQ(taxi->timeLeft, TaxiDriverAchievement::StartTime);
    // The player changes cars here without an event for getting out of the first one.
    bus.GetIntoVehicleEvent(Car(VehicleList::Taxi));
    RunSeconds(30.5);
    // With the time scale at 0 these 20 seconds must not count, nor must the 5 after getting out.
    // That leaves 30.5 seconds, saved as 30.
    Time::SetScale(0);
    RunSeconds(20);
    Time::SetScale(1);
    bus.GetOutVehicleEvent(nullptr);
    RunSeconds(5);
    manager->SaveAchievements();
    Launch();
    EXPECT_EQ(Get<TaxiDriverAchievement>("Taxi")->achiveParams.achiveCounter, 30);
    // The time left is rebuilt from the saved counter, so the half second is lost here too.
    EXPECT_EQ(Get<TaxiDriverAchievement>("Taxi")->timeLeft, TaxiDriverAchievement::StartTime - 30);
}

} // namespace
} // namespace Game
