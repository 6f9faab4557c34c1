/*
 * Builds a small city from JSON and checks how collection points are placed, counted, rewarded and
 * saved. Enter builds the scene and hands back the manager, while Placed reads through the city it
 * stored, so Enter has to come first. The tests compare two records of the same state: the
 * manager's live counts, and the "Collections" array in the profile, which holds one flag per
 * point in the order A, B, Gun. Flags meant to be loaded must therefore be stored before Enter
 * runs.
 */
#include "core/pools/pool_manager.h"
#include "core/profile/base_profile.h"
#include "core/stashing/object_respawner.h"
#include "navigation/collections/collection_pick_ups_manager.h"
#include "navigation/collections/collection_pickup.h"
#include "tests/support/game_test.h"

namespace Game::GlobalComponent {
namespace {

using Types = CollectionPickUpsManager::CollectionTypes;

/// Two statuette points and a pistol point under one container, and the manager after them.
class CollectionsTest : public GameTest {
protected:
    static constexpr std::string_view scene = R"({"name": "City", "children": [
        {"name": "Points", "children": [
          {"name": "A", "ObjectRespawner": {"ObjectPrefab": "@templates/pickups/collection_statuette"}},
          {"name": "B", "position": [10, 0, 0], "ObjectRespawner": {"ObjectPrefab": "@templates/pickups/collection_statuette"}},
          {"name": "Gun", "position": [20, 0, 0], "ObjectRespawner": {"ObjectPrefab": "@templates/pickups/weapon_pistol"}}]},
        {"name": "Collections", "CollectionPickUpsManager": {"collectionsContainer": "/Points"}}]})";

    CollectionsTest() { Make<PoolManager>("Pool"); }

    Ref<CollectionPickUpsManager> Enter()
    {
        city = Build(scene);
        RunFrames();
        return city->GetComponentInChildren<CollectionPickUpsManager>();
    }

    // Goes from the point's name to its respawner and returns the item that respawner holds. The
    // reference is empty when the item was already taken, which the tests read as false.
    Ref<Object> Placed(std::string_view point) const
    {
        return city->Find("Points")->Find(point)->GetComponent<ObjectRespawner>()->GetControlledObject();
    }

    Ref<Object> city;
};

TEST_F(CollectionsTest, AFirstRunSavesNothingTakenAndEveryPointPlacesItsItem)
{
    const Ref<CollectionPickUpsManager> collections = Enter();
    // Three flags for three points: the pistol has one too, although it adds to no total.
    EXPECT_EQ(BaseProfile::ResolveArray<bool>("Collections"), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Placed("A") && Placed("B") && Placed("Gun"));
    EXPECT_EQ(collections->Total(Types::Statuette), 2);
    EXPECT_EQ(collections->Total(Types::Fist), 0);
}

TEST_F(CollectionsTest, TakingTheLastOfATypeCompletesItOnceAndTheFlagsWaitForTheSave)
{
    const Ref<CollectionPickUpsManager> collections = Enter();
    std::vector<Types> taken;
    int completed = 0;
    collections->OnElementTakenEvent.Add(collections.Get(), [&](Types type) { taken.push_back(type); });
    // The loop variable has to be a reference, so that the action is set on the manager's own
    // entry and not on a copy.
    for (CollectionPickUpsManager::Reward& reward : collections->RewardList)
        if (reward.collectionType == Types::Statuette)
            reward.Action = [&] { ++completed; };
    Placed("A")->GetComponent<CollectionPickup>()->TakePickUp();
    // One statuette of two is taken, so the set is still open; the second one brings the reward.
    EXPECT_EQ(completed, 0);
    Placed("B")->GetComponent<CollectionPickup>()->TakePickUp();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(taken, (std::vector<Types>{Types::Statuette, Types::Statuette}));
    // The gun counts as a point but belongs to no set.
    collections->ElementWasTaken(Placed("Gun"));
    EXPECT_EQ(collections->TakenCount(), 3);
    // The count of taken points went up to 3 with the gun, but the event did not fire for it.
    EXPECT_EQ(taken.size(), 2u);
    EXPECT_EQ(BaseProfile::ResolveArray<bool>("Collections"), (std::vector<bool>{false, false, false}));
    collections->SaveCollections();
    EXPECT_EQ(BaseProfile::ResolveArray<bool>("Collections"), (std::vector<bool>{true, true, true}));
}

TEST_F(CollectionsTest, SavedFlagsKeepTakenItemsAwayAndAChangedNumberOfPointsWipesThem)
{
    // The first flag belongs to A, so A stays empty while B is still filled.
    BaseProfile::StoreArray(std::vector<bool>{true, false, false}, "Collections");
    const Ref<CollectionPickUpsManager> collections = Enter();
    EXPECT_FALSE(Placed("A"));
    EXPECT_TRUE(Placed("B"));
    EXPECT_EQ(collections->Taken(Types::Statuette), 1);
    Destroy(city);
    RunFrames();
    // Two flags cannot be matched to three points, so the manager starts again with three false
    // ones and neither true survives.
    BaseProfile::StoreArray(std::vector<bool>{true, true}, "Collections");
    Enter();
    EXPECT_EQ(BaseProfile::ResolveArray<bool>("Collections"), (std::vector<bool>{false, false, false}));
}

} // namespace
} // namespace Game::GlobalComponent
