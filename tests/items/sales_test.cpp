/*
 * Checks which items the daily sales may pick, how long a draw lasts and which badge goes with a
 * discount. The fixture builds a small catalogue, loads the owned items and marks one as used up.
 * Each Draw makes a new SalesManager, as a restart of the game would, and what it finds in the
 * profile decides whether it draws again.
 */
#include "core/profile/base_profile.h"
#include "items/catalogue/items_manager.h"
#include "items/counters/player_info_manager.h"
#include "items/shop/sales_manager.h"
#include "items/shop/shop_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class SalesTest : public GameTest {
protected:
    SalesTest()
    {
        Make<PlayerInfoManager>("Counters");
        Build(R"({"name": "Catalogue", "ItemsManager": {}, "children": [
            {"name": "First", "GameItem": {"ID": 1, "ShopVariables": {"price": 10}}},
            {"name": "Owned", "GameItem": {"ID": 2, "ShopVariables": {"price": 10}}},
            {"name": "Free", "GameItem": {"ID": 3}},
            {"name": "Hidden", "GameItem": {"ID": 4, "ShopVariables": {"price": 10, "HideInShop": true}}},
            {"name": "Division", "GameItem": {"ID": 5, "ShopVariables": {"price": 10, "isDivision": true}}},
            {"name": "A", "GameItem": {"ID": 6, "ShopVariables": {"price": 10}}},
            {"name": "B", "GameItem": {"ID": 7, "ShopVariables": {"price": 10}}}
        ]})");
        ItemsManager::Instance()->Init();
        ShopManager::LoadBI();
        ShopManager::SetBIValue(2, 0, false); // a used-up consumable is still owned
    }

    // The three badge texts give the percentages that can be drawn: 10, 20 and 30. They and the
    // count must be set before Init.
    static OrderedMap<int, int> Draw(int count = 2)
    {
        const Ref<SalesManager> sales = Make<SalesManager>("Sales");
        sales->SalesText = {"-10%", "-20%", "-30%"};
        sales->SalesCount = count;
        sales->Init();
        return SalesManager::CurrentSales();
    }
};

TEST_F(SalesTest, OnlyListedPricedUnownedItemsGoOnSaleAndTheDayKeepsThem)
{
    const OrderedMap<int, int> today = Draw();
    ASSERT_EQ(today.size(), 2u);
    // Items 2 to 5 each fail one condition: owned, without a price, hidden, or a division. Two
    // different IDs are drawn, so they must be 6 and 7.
    for (const auto& [id, percent] : today) {
        EXPECT_TRUE(id == 6 || id == 7) << id;
        EXPECT_TRUE(percent == 10 || percent == 20 || percent == 30) << percent;
    }
    EXPECT_EQ(Draw(), today) << "a restart on the same day";

    Calendar::Set(*DateTime::Parse("2030-06-14T12:00:00Z"));
    EXPECT_EQ(Draw(), today) << "setting the clock back draws nothing";

    // A later day replaces the saved sales even when none are drawn. The first 14 characters of
    // the stored text are enough to show an empty list.
    Calendar::Set(*DateTime::Parse("2030-06-16T09:00:00Z"));
    EXPECT_TRUE(Draw(0).empty()) << "a new day with no sales saves none";
    EXPECT_EQ(Preferences::GetString("v1_3_CurrentSales").substr(0, 14), R"({"$content":[])");
}

TEST_F(SalesTest, TheBadgeNamesItsPercentage)
{
    // With today's date stored, Init keeps the sales given here and draws none of its own.
    BaseProfile::StoreValue(DateTime::Today().ToFileTime(), SalesManager::lastSalesUpdateKey);
    BaseProfile::StoreValue(OrderedMap<int, int>{{6, 30}, {7, 15}}, SalesManager::currentSalesKey);
    Draw();
    std::string text;
    const Ref<SalesManager> sales = SalesManager::Instance();
    EXPECT_EQ(sales->GetSale(6, text), 30);
    EXPECT_EQ(text, "-30%");
    // 15 matches none of the three badges, so the text left from item 6 must be emptied while the
    // discount still holds.
    EXPECT_EQ(sales->GetSale(7, text), 15);
    EXPECT_EQ(text, "") << "a percentage without a badge text still discounts";
    EXPECT_EQ(sales->GetSale(1, text), 0);
    EXPECT_EQ(SalesManager::GetSale(7), 15);
}

} // namespace
} // namespace Game
