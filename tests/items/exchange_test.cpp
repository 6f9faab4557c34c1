/*
 * Checks the exchange of gems for money, both through the panel and through its calculator alone.
 * The panel takes an offer from the slider, works out the money and the VIP bonus, and moves both
 * counters on Exchange. The calculator part covers offers that do not fill a batch and the offer
 * needed for a given sum.
 */
#include "items/counters/player_info_manager.h"
#include "items/exchange/exchange.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class ExchangeTest : public GameTest {
protected:
    ExchangeTest()
    {
        Make<PlayerInfoManager>("Counters");
        config.rate = 100;
    }

    Ref<ExchangeViewController> Panel()
    {
        const Ref<ExchangeViewController> panel = Make<ExchangeViewController>("Exchange");
        // The panel holds a pointer to the fixture's config, which must outlive it, and gets it
        // before Reset runs.
        panel->m_Processor.m_Config = &config;
        panel->Reset();
        return panel;
    }

    ExchangeConfig config;
};

TEST_F(ExchangeTest, AllTheOfferIsPaidWithTheVipBonusEvenWhenItTakesEveryGem)
{
    PlayerInfoManager::SetVipLevel(2);
    // The pair 7 and 7 empties the purse. VIP level 2 adds 20 %, so 7 gems bring 700 + 140 = 840
    // money.
    for (const auto& [held, offered] : {std::pair{20, 7}, {7, 7}, {12, 10}}) {
        PlayerInfoManager::SetGems(held);
        PlayerInfoManager::SetMoney(0);
        PlayerInfoManager::SetTotalExchangedGems(0);
        const Ref<ExchangeViewController> panel = Panel();
        panel->OnSliderValueChanged(static_cast<float>(offered));
        EXPECT_EQ(panel->m_OutCurrency, offered * 100);
        EXPECT_EQ(panel->m_OutBonusCurrency, offered * 20);
        panel->Exchange();
        EXPECT_EQ(PlayerInfoManager::Gems(), held - offered) << held;
        EXPECT_EQ(PlayerInfoManager::Money(), offered * 120) << held;
        EXPECT_EQ(PlayerInfoManager::TotalExchangedGems(), -offered);
        Destroy(panel->GetObject());
    }
}

TEST_F(ExchangeTest, BatchesAreWholeAndThePresetCoversTheMissingMoney)
{
    config.currencyCount = 10;
    ExchangeCurrency calculator{.m_Config = &config};
    // With batches of 10, an offer of 25 is cut to two batches: 20 gems for 200 money. A negative
    // offer counts as none.
    calculator.SetCurrency(25);
    EXPECT_EQ(calculator.GetCurrency(), 20);
    EXPECT_EQ(calculator.GetExchangeCurrency(), 200);
    calculator.SetCurrency(-5);
    EXPECT_EQ(calculator.GetCurrency(), 0);
    // One batch brings 100 whatever it costs: 450 missing takes 5 of them.
    EXPECT_EQ(calculator.GetCurrencyForSpecificOutCurrencyNumber(450), 5);
    EXPECT_EQ(calculator.GetCurrencyForSpecificOutCurrencyNumber(500), 5);
    EXPECT_EQ(calculator.GetCurrencyForSpecificOutCurrencyNumber(0), 0);
}

} // namespace
} // namespace Game
