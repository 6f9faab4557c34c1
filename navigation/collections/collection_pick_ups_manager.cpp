/*
 * Keeps a taken flag for each collection point and derives the totals, taken counts and rewards
 * from those flags. Set-up runs once: it gathers the points, loads their flags, removes items from
 * points already taken, then counts and builds the rewards. During play, OnPickupCreate ties a
 * placed item to its point, and ElementWasTaken follows that tie back to set the flag, recount and
 * raise the events. A newly set flag stays in memory until SaveCollections stores it.
 */
#include "navigation/collections/collection_pick_ups_manager.h"

#include "core/feed/in_game_log_manager.h"
#include "core/game_manager.h"
#include "core/pools/pool_manager.h"
#include "core/profile/base_profile.h"
#include "core/stashing/object_respawner.h"
#include "navigation/collections/collection_pickup.h"
#include "quests/bus/game_event_manager.h"

namespace Game::GlobalComponent {

REGISTER_CLASS(CollectionPickUpsManager, Component);

namespace {

using Types = CollectionPickUpsManager::CollectionTypes;
// The sets that get counted. BuildRewards lists the sets again for itself, so a new type has to be
// added in both places; left out here, Total and Taken answer 0 for it.
constexpr std::array allTypes{Types::Statuette, Types::Hammer, Types::Fist};

} // namespace

void CollectionPickUpsManager::Describe(TypeInfo<CollectionPickUpsManager>& type)
{
    type.Field("restart", &CollectionPickUpsManager::restart)
        .Field("collectionsContainer", &CollectionPickUpsManager::collectionsContainer)
        .Method("SaveCollections", &CollectionPickUpsManager::SaveCollections)
        .Method("ResetCollections", &CollectionPickUpsManager::ResetCollections)
        .Property("TakenCount", &CollectionPickUpsManager::TakenCount)
        .Property("PointCount",
                  [](const CollectionPickUpsManager& m) { return static_cast<int>(m.collectionRespauners.size()); })
        .Property("Statuettes", [](const CollectionPickUpsManager& m) { return m.Taken(Types::Statuette); })
        .Property("Hammers", [](const CollectionPickUpsManager& m) { return m.Taken(Types::Hammer); })
        .Property("Fists", [](const CollectionPickUpsManager& m) { return m.Taken(Types::Fist); });
}

Ref<CollectionPickUpsManager> CollectionPickUpsManager::Instance()
{
    if (!instance)
        instance = FindInScenes<CollectionPickUpsManager>(Inactive::Include);
    return instance;
}

void CollectionPickUpsManager::OnCreate()
{
    ClaimInstance();
    SetUp();
}

void CollectionPickUpsManager::SetUp()
{
    // `exchange` hands back the old value, so a second call leaves here instead of loading stored
    // flags over those set during play.
    if (std::exchange(initialized, true))
        return;
    collectionRespauners.clear();
    if (collectionsContainer)
        collectionRespauners = collectionsContainer->GetComponentsInChildren<ObjectRespawner>();
    // Has to follow the gathering of points, since the reset stores one flag per point, and
    // precede LoadFlags, which then reads the cleared flags.
    if (restart)
        ResetCollections();
    LoadFlags();
    for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
        ObjectRespawner& point = *collectionRespauners[i];
        point.SetCollectionRespawner();
        point.SetIsTaken(collectinBools[i]);
        const Ref<Object> placed = point.GetControlledObject();
        if (placed && collectinBools[i]) {
            if (PoolManager::HasInstance())
                PoolManager::Instance()->ReturnToPool(placed);
            // Switched off even when there is no pool to take it back, so a taken point shows no
            // item.
            placed->SetActive(false);
        } else if (placed) {
            // A point that filled itself before it was known to be a collection point.
            OnPickupCreate(collectionRespauners[i], placed);
        }
    }
    // The order counts: the rewards copy totals that the recount fills in, and listeners to the
    // init event find both ready.
    RefreshAmmount();
    BuildRewards();
    OnManagerInitAction();
}

void CollectionPickUpsManager::LoadFlags()
{
    const std::size_t points = collectionRespauners.size();
    std::vector<bool> saved = BaseProfile::ResolveArray<bool>(SaveKey);
    // Flags belong to points by position alone, so a list of another length cannot be matched up:
    // 29 saved flags against 30 points become 30 false ones, stored at once.
    if (saved.size() != points) {
        saved.assign(points, false);
        BaseProfile::StoreArray(saved, SaveKey);
    }
    collectinBools = std::move(saved);
    flagsLoaded = true;
}

// Looks at the prefab rather than the placed item, so a point whose item is gone still counts
// towards its set.
std::optional<Types> CollectionPickUpsManager::TypeOf(const ObjectRespawner& point) const
{
    if (!point.ObjectPrefab)
        return std::nullopt;
    const Ref<CollectionPickup> item = point.ObjectPrefab->GetComponentInChildren<CollectionPickup>(Inactive::Include);
    return item ? std::optional(item->CollectionType) : std::nullopt;
}

// Counts afresh on each call, so repeating it is harmless. Three hammer points flagged true,
// false, true give a total of 3 and 2 taken; a point without a type adds to no set. It indexes
// both lists together and so needs LoadFlags to have matched their lengths.
void CollectionPickUpsManager::RefreshAmmount()
{
    for (const Types type : allTypes) {
        int total = 0;
        int taken = 0;
        for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
            if (collectinBools[i])
                collectionRespauners[i]->SetIsTaken(true);
            if (TypeOf(*collectionRespauners[i]) == type) {
                ++total;
                taken += collectinBools[i] ? 1 : 0;
            }
        }
        totalAmmount[type] = total;
        countAmmount[type] = taken;
    }
}

void CollectionPickUpsManager::BuildRewards()
{
    RewardList.clear();
    const auto complete = [](Types type) {
        return [type] {
            if (type == Types::Statuette && GameManager::ShowDebugs)
                Log::Info("You Have Collected All Tavrin.");
            if (GameEventManager::HasInstance())
                GameEventManager::Instance()->Event.PickUpCollectionEvent(std::string(EnumName(type)));
        };
    };
    // The count is the set's full size at this moment: with 10 fists, the reward fires on the
    // tenth. An empty set gets 0, which is never reached, because taking an item makes its set's
    // count at least 1.
    for (const Types type : {Types::Fist, Types::Statuette, Types::Hammer})
        RewardList.push_back({type, totalAmmount[type], complete(type)});
}

void CollectionPickUpsManager::OnPickupCreate(Ref<ObjectRespawner> respawner, Ref<Object> placed)
{
    if (!placed || !respawner)
        return;
    // Keeps the two maps mirrored, one item to one point. If point A held X and now gets Y, X's
    // entry goes; if Y was tied to point B, B's entry goes too. A leftover entry could credit the
    // wrong point.
    if (const auto earlier = respawnerPickUpDict.find(respawner); earlier != respawnerPickUpDict.end())
        pickUpRespawnerDict.erase(earlier->second);
    if (const auto earlier = pickUpRespawnerDict.find(placed); earlier != pickUpRespawnerDict.end())
        respawnerPickUpDict.erase(earlier->second);
    pickUpRespawnerDict[placed] = respawner;
    respawnerPickUpDict[respawner] = placed;
}

void CollectionPickUpsManager::ElementWasTaken(const Ref<Object>& taken)
{
    const auto found = pickUpRespawnerDict.find(taken);
    if (found == pickUpRespawnerDict.end() || !found->second)
        return;
    const Ref<ObjectRespawner> point = found->second;
    const auto index = std::ranges::find(collectionRespauners, point);
    if (index == collectionRespauners.end())
        return;
    // Set before the recount, so the message and the reward check below include this item.
    collectinBools[static_cast<std::size_t>(index - collectionRespauners.begin())] = true;
    RefreshAmmount();
    const std::optional<Types> type = TypeOf(*point);
    if (!type)
        return;
    // Needs no null check: TypeOf gave a type only because this same lookup succeeded.
    const Ref<CollectionPickup> item = point->ObjectPrefab->GetComponentInChildren<CollectionPickup>(Inactive::Include);
    const std::string shown = item->m_ShowedName.empty() ? std::string(EnumName(*type)) : item->m_ShowedName;
    if (InGameLogManager::HasInstance())
        InGameLogManager::Instance()->RegisterNewMessage(
            MessageType::Collect,
            fmt::format("You have collected {} / {} of {}", countAmmount[*type], totalAmmount[*type], shown));
    OnElementTakenEvent(*type);
    // Iterates over a copy, so an action that changes RewardList cannot invalidate the loop.
    const std::vector<Reward> rewards = RewardList;
    for (const Reward& reward : rewards)
        if (reward.collectionType == *type && reward.count == countAmmount[*type] && reward.Action)
            reward.Action();
}

void CollectionPickUpsManager::SaveCollections() const
{
    // Until LoadFlags has run the list is empty, and storing it would overwrite the saved flags.
    if (flagsLoaded)
        BaseProfile::StoreArray(collectinBools, SaveKey);
}

void CollectionPickUpsManager::ResetCollections() const
{
    // Changes the stored flags only; the flags and counts in memory stay as they are.
    BaseProfile::StoreArray(std::vector<bool>(collectionRespauners.size(), false), SaveKey);
}

int CollectionPickUpsManager::Total(CollectionTypes type) const
{
    const auto found = totalAmmount.find(type);
    return found == totalAmmount.end() ? 0 : found->second;
}

int CollectionPickUpsManager::Taken(CollectionTypes type) const
{
    const auto found = countAmmount.find(type);
    return found == countAmmount.end() ? 0 : found->second;
}

int CollectionPickUpsManager::TakenCount() const
{
    // Counts flags whatever their type, so a taken point without a collection item is included
    // here but in no set's count.
    return static_cast<int>(std::ranges::count(collectinBools, true));
}

} // namespace Game::GlobalComponent
