/*
 * Buys products in the simulated store and checks which counter each one raises. The fixture
 * brings up the counters and the store, binds the grants from a small pack list and waits for the
 * store to answer; Buy then takes a purchase through its window. Counters add up within a test, so
 * each expected value includes the purchases before it.
 */
#include "core/timing/main_thread_executer.h"
#include "items/counters/player_info_manager.h"
#include "platform/services/local/service_screen.h"
#include "shell/purchases/iap_manager.h"
#include "tests/support/game_test.h"

namespace Game {

namespace {

/// The store up, with grants bound from packs that have no `Gems2` and give 5 upgrade points for `Money100`.
class PurchasesTest : public GameTest {
protected:
    PurchasesTest()
    {
        Make<MainThreadExecuter>();
        Make<PlayerInfoManager>("Counters");
        Make<IAPManager>();
        Build(R"({"IAPKorvelManager": {"m_GemPacks": {"type": "GemPacks", "SpToAdd": 5,
                  "m_Details": [{"Item": "Gems1", "GemValue": 20}]}}})");
        RunSeconds(1); // the store answers
    }

    /// Buys and accepts in the simulated store's window.
    void Buy(IAPController::Item item)
    {
        IAPController::Buy(item);
        // The window appears only once a frame has run.
        RunFrames();
        const Ref<ServiceScreen> window = FindInScenes<ServiceScreen>();
        // A failed assertion here leaves only Buy and not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(window);
        window->Close(ServiceScreen::Answer::Accept);
        RunFrames(3);
    }
};

TEST_F(PurchasesTest, EachProductGrantsItsOwnCounterAndAOneTimeHandlerStandsInOnce)
{
    ASSERT_TRUE(IAPManager::IsInitialized());
    EXPECT_EQ(IAPController::Items()[IAPController::Item::Gems1].FormattedPrice, "1.99 USD");
    Buy(IAPController::Item::Gems1);
    EXPECT_EQ(PlayerInfoManager::Gems(), 20);
    Buy(IAPController::Item::Gems2);
    EXPECT_EQ(PlayerInfoManager::Gems(), 20) << "a pack the asset lacks grants nothing";
    Buy(IAPController::Item::Money100);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 5);
    EXPECT_EQ(PlayerInfoManager::Money(), 0) << "the points pack grants no money";

    std::string heard;
    // The callback given to BuyIAP takes the place of the bound grant for this one purchase and
    // hears the product's id and outcome.
    IAPManager::BuyIAP("com.iap.money200", [&heard](const std::string& id, const std::string&, bool ok) {
        heard = id + (ok ? " bought" : " failed");
    });
    RunFrames();
    FindInScenes<ServiceScreen>()->Close(ServiceScreen::Answer::Accept);
    RunFrames(3);
    EXPECT_EQ(heard, "com.iap.money200 bought");
    EXPECT_EQ(PlayerInfoManager::Gems(), 20) << "the one-time handler replaced the grant";
    // The bound grant is back: 20 gems from before and 20 more make 40.
    Buy(IAPController::Item::Gems1);
    EXPECT_EQ(PlayerInfoManager::Gems(), 40) << "and only once";
    // The controller has no product under this item, although the store sold its id above, so the
    // call only logs and opens no purchase.
    IAPController::Buy(IAPController::Item::Money200);
    EXPECT_TRUE(Logged("No product is sold as Money200"));
}

} // namespace
} // namespace Game
