/*
 * Follows an offer of help from the question to the caller's answer: the manager asks through the
 * yes/no dialog, shows a rewarded advert on yes, grants the help and reports the outcome. The
 * fixture builds all the parts and waits until an advert may be shown. Answers reach the caller as
 * frames run, so tests run some after each click before they read what was heard.
 */
#include "core/timing/main_thread_executer.h"
#include "items/counters/player_info_manager.h"
#include "platform/services/local/service_screen.h"
#include "platform/ui/canvas.h"
#include "shell/adverts/ads_manager.h"
#include "shell/adverts/helpful_ads.h"
#include "shell/hud/universal_yes_no_panel.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// A manager with two kinds of help under it, a yes/no dialog and the advert controller, its rewarded advert loaded.
class HelpOffersTest : public GameTest {
protected:
    HelpOffersTest()
    {
        Make<MainThreadExecuter>();
        Make<PlayerInfoManager>("Counters");
        Make<AdsController>();
        dialog = Build<UniversalYesNoPanel>(
            R"({"Canvas": {}, "UniversalYesNoPanel": {"Content": "Content"}, "children": [{"name": "Content", "active": false}]})");
        // ByGems makes AddedMoney count as gems, so the second kind gives 5 gems and no money.
        // There is no child for Heal, on which the last test relies.
        manager = Build<HelpfullAdsManager>(R"({"HelpfullAdsManager": {}, "children": [
            {"name": "Money", "MoneyAds": {"Message": "Money?", "AddedMoney": 300}},
            {"name": "Gems", "MoneyAds": {"Message": "Gems?", "AdsType": "FreeGems", "AddedMoney": 5, "ByGems": true}}]})");
        RunSeconds(10.5); // a rewarded advert is refused for the first 10 s
    }

    /// Offers, and returns what the caller has heard so far, or nothing.
    std::optional<bool> Offer(HelpfullAdsType type)
    {
        // Cleared first, so that an empty result means the question is still open, and not that an
        // older answer remains.
        heard.reset();
        // The callback may run long after Offer has returned, so it writes to a member and not to
        // a local.
        manager->OfferAssistance(type, [this](bool given) { heard = given; });
        RunFrames();
        return heard;
    }

    Ref<UniversalYesNoPanel> dialog;
    Ref<HelpfullAdsManager> manager;
    std::optional<bool> heard;
};

TEST_F(HelpOffersTest, ARefusalStartsTheCooldownAndLaterOffersAreRefusedAtOnce)
{
    ASSERT_TRUE(manager->IsReady());
    EXPECT_EQ(Offer(HelpfullAdsType::Money), std::nullopt) << "the caller waits for the answer";
    EXPECT_TRUE(dialog->IsShown());
    dialog->NoClick();
    RunFrames();
    EXPECT_EQ(heard, false);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_FALSE(manager->IsReady());
    EXPECT_EQ(Offer(HelpfullAdsType::Money), false) << "within the cooldown";
    EXPECT_FALSE(dialog->IsShown());
    // The cooldown is 60 s: 59 s after the answer it still holds, and at 60.5 s it is over. The
    // offer refused in between does not prolong it.
    RunSeconds(59);
    EXPECT_FALSE(manager->IsReady()) << "the cooldown runs from the answer";
    RunSeconds(1.5);
    EXPECT_TRUE(manager->IsReady());
}

TEST_F(HelpOffersTest, AWatchedAdvertGrantsTheHelpAndTellsTheCaller)
{
    ASSERT_EQ(Offer(HelpfullAdsType::FreeGems), std::nullopt);
    dialog->YesClick();
    RunSeconds(1); // the simulated advert opens
    const Ref<ServiceScreen> advert = FindInScenes<ServiceScreen>();
    ASSERT_TRUE(advert);
    // Accept stands for an advert watched to its end, which is what earns the help.
    advert->Close(ServiceScreen::Answer::Accept);
    RunSeconds(0.5);
    EXPECT_EQ(heard, true);
    EXPECT_EQ(PlayerInfoManager::Gems(), 5);
    EXPECT_EQ(PlayerInfoManager::Money(), 0) << "gems need no money message";
}

TEST_F(HelpOffersTest, ASecondOfferWhileTheFirstIsOpenIsRefusedAndTheFirstKeepsItsAnswer)
{
    // Each caller has its own variable, so an answer sent to the wrong one would show.
    std::optional<bool> first, second;
    manager->OfferAssistance(HelpfullAdsType::Money, [&](bool given) { first = given; });
    manager->OfferAssistance(HelpfullAdsType::FreeGems, [&](bool given) { second = given; });
    RunFrames();
    EXPECT_EQ(second, false) << "refused at once, while the first question shows";
    EXPECT_EQ(first, std::nullopt);
    dialog->NoClick();
    RunFrames();
    EXPECT_EQ(first, false) << "the first caller hears its own answer";

    // A question put away without an answer lets the next offer through, and its caller hears a refusal.
    RunSeconds(61);
    // The wait above outlasts the cooldown begun by the first refusal, and both answers are
    // cleared for the second part.
    first.reset();
    second.reset();
    manager->OfferAssistance(HelpfullAdsType::Money, [&](bool given) { first = given; });
    dialog->HidePanel();
    manager->OfferAssistance(HelpfullAdsType::FreeGems, [&](bool given) { second = given; });
    RunFrames();
    EXPECT_EQ(first, false);
    // No answer yet means that this offer was let through and its question is the one now showing.
    EXPECT_EQ(second, std::nullopt);
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(HelpOffersTest, OfferingAKindWithoutItsComponentIsAnError)
{
    // The error comes before anything has changed, so neither the cooldown nor the dialog is
    // affected.
    EXPECT_THROW(manager->OfferAssistance(HelpfullAdsType::Heal), std::exception);
    EXPECT_TRUE(manager->IsReady()) << "the cooldown is not touched";
    EXPECT_FALSE(dialog->IsShown());
}

} // namespace
} // namespace Game
