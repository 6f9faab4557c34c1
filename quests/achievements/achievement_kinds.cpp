/*
 * Turns events of play into achievement progress: kills, deaths, levels, purchases, thefts, taxi
 * time and collections. The simple counters set a fixed target in Init and leave it to CountUp to
 * complete them, while the two list kinds cross entries off and complete when nothing remains.
 * Progress lives in achiveParams, but each list is stored beside it under a key of its own, and
 * the taxi time is turned into the count on saving and back again on loading.
 */
#include "quests/achievements/achievement_kinds.h"

#include "character/player/player.h"
#include "core/game_manager.h"
#include "core/profile/base_profile.h"
#include "navigation/collections/collection_pick_ups_manager.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/tank/drivable_tank.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/vehicle_status.h"
#include "vehicles/vehicle_types.h"

namespace Game {

REGISTER_CLASS(KillAchievement, Achievement);
REGISTER_CLASS(DieAchievment, Achievement);
REGISTER_CLASS(GetLevellAchievement, Achievement);
REGISTER_CLASS(GetStoreAchievement, Achievement);
REGISTER_CLASS(DrownTankAchievement, Achievement);
REGISTER_CLASS(CarThiefAchievement, Achievement);
REGISTER_CLASS(SuicideAchievment, Achievement);
REGISTER_CLASS(TaxiDriverAchievement, Achievement);
REGISTER_CLASS(CollectionAchievement, Achievement);
REGISTER_CLASS(CollectionKindAchievement, Achievement);
REGISTER_CLASS(GetStatuetteCollectionAchievement, CollectionKindAchievement);
REGISTER_CLASS(GetHammerCollectionAchievement, CollectionKindAchievement);
REGISTER_CLASS(GetFistCollectionAchievement, CollectionKindAchievement);

namespace {

// The progress itself is stored under the bare name and a list under the name plus a suffix, so
// "Thief" keeps its models at "ThiefCarsList". Changing the name or the suffix cuts players off
// from the list they have saved.
std::string ListKey(const Achievement& achievement, std::string_view list)
{
    return achievement.achievementName + std::string(list);
}

/// Takes one of `wanted` off the list; false when the list lacks it.
template <class T>
bool TakeOne(std::vector<T>& list, T wanted)
{
    // Only the first match is erased, so a list naming Taxi twice gives up one entry per call.
    const auto found = std::ranges::find(list, wanted);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

// Counting kinds.

void KillAchievement::Init()
{
    // The values fill isDone, achiveCounter and achiveTarget in that order: not done, none
    // counted, 100 to reach.
    achiveParams = {false, 0, ACHIEVTARGERT};
}

void KillAchievement::NpcKilledEvent(Vector3, Faction, Ref<HitEntity> victim, Ref<HitEntity> killer)
{
    if (killer.As<Player>() && !victim.As<VehicleStatus>())
        CountUp();
}

void DieAchievment::Init()
{
    achiveParams = {false, 0, ACHIEVTARGERT};
}

void DieAchievment::PlayerDeadEvent(DethType)
{
    CountUp();
}

void GetLevellAchievement::Init()
{
    achiveParams = {false, 0, ACHIEVTARGERT};
}

void GetLevellAchievement::GetLevelEvent(int level)
{
    // The level replaces the count instead of adding to it, so a jump from 18 to 21 shows 21 and
    // still passes the target of 20.
    achiveParams.achiveCounter = level;
    if (level >= achiveParams.achiveTarget)
        AchievComplite();
}

void GetStoreAchievement::Init()
{
    achiveParams = {false, 0, ACHIEVTARGERT};
}

void GetStoreAchievement::GetShopEvent()
{
    CountUp();
}

void DrownTankAchievement::VehicleDrawingEvent(Ref<DrivableVehicle> vehicle)
{
    if (vehicle.As<DrivableTank>())
        AchievComplite();
}

// Stealing vehicles.

void CarThiefAchievement::Describe(TypeInfo<CarThiefAchievement>& type)
{
    type.Field("carsYouNeed", &CarThiefAchievement::carsYouNeed);
}

void CarThiefAchievement::Init()
{
    // The target is the length of the list at this moment, so Init has to run before thefts or a
    // load shorten it. Five models give a target of 5.
    achiveParams = {false, 0, static_cast<int>(carsYouNeed.size())};
}

void CarThiefAchievement::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle)
{
    // The model is read from the specific prefab, so a vehicle without one cannot be matched
    // against the list.
    if (!vehicle || !vehicle->VehicleSpecificPrefab)
        return;
    const VehicleList kind = vehicle->VehicleSpecificPrefab->Name;
    if (!TakeOne(carsYouNeed, kind))
        return;
    if (GameManager::ShowDebugs)
        Log::Info("Dude, You stole my {}", EnumName(kind));
    ++achiveParams.achiveCounter;
    // The empty list decides completion here, not a comparison of count and target.
    if (carsYouNeed.empty())
        AchievComplite();
}

void CarThiefAchievement::SaveAchiev()
{
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(carsYouNeed, ListKey(*this, "CarsList"));
}

void CarThiefAchievement::LoadAchiev()
{
    LoadParams(GameManager::ShowDebugs);
    if (achiveParams.isDone)
        return;
    // An empty result leaves the present list alone, so a player with no stored list still has
    // every model to steal.
    if (std::vector<VehicleList> saved = BaseProfile::ResolveArray<VehicleList>(ListKey(*this, "CarsList"));
        !saved.empty())
        carsYouNeed = std::move(saved);
}

// Dying in every way.

void SuicideAchievment::Describe(TypeInfo<SuicideAchievment>& type)
{
    type.Field("deathYouNeed", &SuicideAchievment::deathYouNeed);
}

void SuicideAchievment::Init()
{
    achiveParams = {false, 0, static_cast<int>(deathYouNeed.size())};
}

void SuicideAchievment::PlayerDeadEvent(DethType type)
{
    Log::Info("deth = {}", EnumName(type));
    // A way of dying that was crossed off is no longer found, so repeating it does not raise the
    // count.
    if (!TakeOne(deathYouNeed, type))
        return;
    ++achiveParams.achiveCounter;
    if (deathYouNeed.empty())
        AchievComplite();
}

void SuicideAchievment::SaveAchiev()
{
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(deathYouNeed, ListKey(*this, "deathYouNeed"));
}

void SuicideAchievment::LoadAchiev()
{
    LoadParams(true);
    if (std::vector<DethType> saved = BaseProfile::ResolveArray<DethType>(ListKey(*this, "deathYouNeed"));
        !saved.empty())
        deathYouNeed = std::move(saved);
    else
        Log::Info("Oops, No dethYouNeed");
}

// Driving a taxi.

void TaxiDriverAchievement::Describe(TypeInfo<TaxiDriverAchievement>& type)
{
    type.Property("timeLeft", &TaxiDriverAchievement::timeLeft)
        .Property("isTimerOn", &TaxiDriverAchievement::isTimerOn);
}

void TaxiDriverAchievement::Init()
{
    // The target is 600, the whole time in seconds, so the progress bar runs on seconds driven.
    achiveParams = {false, 0, static_cast<int>(StartTime)};
    timeLeft = StartTime;
}

void TaxiDriverAchievement::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle)
{
    if (vehicle && vehicle->VehicleSpecificPrefab && vehicle->VehicleSpecificPrefab->Name == VehicleList::Taxi)
        isTimerOn = true;
}

void TaxiDriverAchievement::OnLateFrame()
{
    if (!isTimerOn || achiveParams.isDone)
        return;
    // Leaving the taxi stops the timer but keeps timeLeft, which is how separate rides add up.
    timeLeft -= Time::Delta();
    if (timeLeft > 0)
        return;
    isTimerOn = false;
    AchievComplite();
}

void TaxiDriverAchievement::SaveAchiev()
{
    // The count is derived from the time left, dropping the fraction: with 479.5 seconds left,
    // 120.5 have passed and 120 is saved. Loading then gives 480 seconds left.
    achiveParams.achiveCounter = static_cast<int>(StartTime - timeLeft);
    Achievement::SaveAchiev();
}

void TaxiDriverAchievement::LoadAchiev()
{
    LoadParams(true);
    timeLeft = StartTime - static_cast<float>(achiveParams.achiveCounter);
}

// Collections.

void CollectionKindAchievement::Init()
{
    Achievement::Init();
    using Collections = GlobalComponent::CollectionPickUpsManager;
    const Ref<Collections> collections = Collections::Instance();
    if (!collections)
        return;
    // Only the progress bar reads these: the collections complete the achievement themselves. The city sets the
    // collections up after the bus, so their counts arrive once they know their points.
    const auto type = static_cast<Collections::CollectionTypes>(CollectionType());
    collections->OnManagerInitAction.Add(this, [this, type] {
        // The manager is looked up again when the callback runs, which may be long after Init
        // returned.
        if (const Ref<Collections> counts = Collections::Instance()) {
            achiveParams.achiveTarget = counts->Total(type);
            achiveParams.achiveCounter = counts->Taken(type);
        }
    });
    collections->OnElementTakenEvent.Add(this, [this, type](Collections::CollectionTypes taken) {
        if (taken == type)
            ++achiveParams.achiveCounter;
    });
}

void CollectionKindAchievement::PickUpCollectionEvent(const std::string& collectionName)
{
    if (collectionName == CollectionName())
        AchievComplite();
}

} // namespace Game
