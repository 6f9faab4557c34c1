/*
 * Drops pickups through the pickup manager and checks how many stay placed, which ones count as
 * taken, and what happens when a template is absent. The fixture builds a pool and a manager that
 * is given the money template alone. The tests then judge the result by the pickups found in the
 * scenes.
 */
#include "core/pools/pool_manager.h"
#include "navigation/pickups/pick_up.h"
#include "navigation/pickups/pick_up_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class PickupsTest : public GameTest {
protected:
    PickupsTest()
    {
        Make<PoolManager>("Pool");
        manager = Build<PickUpManager>(R"({"PickUpManager": {"Pickups": ["@templates/pickups/money"]}})");
        RunFrames();
    }

    std::vector<Ref<PickUp>> Placed() const { return FindAllInScenes<PickUp>(); }

    Ref<PickUpManager> manager;
};

TEST_F(PickupsTest, TheTwentyFirstDropSendsTheOldestBack)
{
    for (int drop = 0; drop < PickUpManager::MaxPlacedPickups; ++drop)
        manager->GenerateMoneyOnPoint({static_cast<float>(drop), 0, 0});
    const Ref<PickUp> oldest = FindInScenes<PickUp>();
    ASSERT_TRUE(oldest);
    // The drops differ in x alone, so x equal to 0 shows that this is the first of them.
    EXPECT_EQ(oldest->Position().x, 0);
    manager->GenerateMoneyOnPoint({50, 0, 0});
    EXPECT_EQ(Placed().size(), 20U);
    // Sent back means deactivated, not destroyed: the reference still works, and the manager
    // reports the pickup as taken.
    EXPECT_FALSE(oldest->GetObject().IsActive());
    EXPECT_TRUE(manager->PickupWasTaked(oldest));
}

TEST_F(PickupsTest, APickupPooledByItsSectorCheckLeavesTheCountAndIsFreshWhenReused)
{
    manager->GenerateMoneyOnPoint({});
    const Ref<PickUp> first = FindInScenes<PickUp>();
    PoolManager::Instance()->ReturnToPool(first->GetObject()); // as the sector check does
    for (int drop = 0; drop < PickUpManager::MaxPlacedPickups; ++drop)
        manager->GenerateMoneyOnPoint({static_cast<float>(drop), 0, 0});
    // The pooled one left the list, so twenty fresh drops all stand, the reused copy among them, and none is taken.
    EXPECT_EQ(Placed().size(), 20U);
    for (const Ref<PickUp>& pickup : Placed())
        EXPECT_FALSE(manager->PickupWasTaked(pickup));
}

TEST_F(PickupsTest, AMissingTemplateFailsTheDrop)
{
    // The manager was given no template for either kind, so both calls must throw and leave
    // nothing placed.
    EXPECT_THROW(manager->GenerateBodyArmorOnPoint({}), Error);
    EXPECT_THROW(manager->GenerateHealthPackOnPoint({}, PickUpManager::HealthPackType::Random), Error);
    EXPECT_TRUE(Placed().empty());
}

} // namespace
} // namespace Game
