/*
 * Checks the shop, the catalogue, worn clothes, the saved loadout and the superpower slots against
 * small JSON catalogues built afresh for the tests. The fixtures build the managers first, then
 * the tests drive them through calls such as Buy, Give, EquipItem and AddAbility and read the
 * outcome from counters, purchase tables and the current loadout. Much of that state is static:
 * money, gems, purchases and CurrentLoadout are reached without an instance, so the steps within a
 * test build on one another and their order matters. Persistence is checked by loading again after
 * a change and looking at what comes back.
 */
#include "core/profile/base_profile.h"
#include "items/catalogue/item_kinds.h"
#include "items/catalogue/items_manager.h"
#include "items/counters/player_info_manager.h"
#include "items/equipping/player_ability_manager.h"
#include "items/equipping/stuff_manager.h"
#include "items/loadout/loadout.h"
#include "items/shop/shop_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// A small catalogue, its shop and counters, without a screen or a player.
class ShopTest : public GameTest {
protected:
    // The tests name items by id, so an id, price or slot changed here changes the arithmetic in
    // them. Pistol and Twin share 104 on purpose, with Pistol first. Cheap costs 15 so that a
    // tenth off leaves a half. Ammo and Kits differ in MaxAmount, 0 against 3. Shirt, Gloves and
    // Jacket overlap on Body and Arms.
    ShopTest()
    {
        Make<PlayerInfoManager>("Counters");
        Build(R"({"name": "Items", "StuffManager": {}, "children": [
            {"name": "Catalogue", "ItemsManager": {}, "children": [
                {"name": "Pistol", "GameItemWeapon": {"ID": 104, "Type": "Weapon", "ShopVariables": {"price": 500}}},
                {"name": "Cheap", "GameItemClothes": {"ID": 322, "Type": "Clothes",
                 "ShopVariables": {"price": 15}, "OccupiedSlots": ["Foots"]}},
                {"name": "Sniper", "GameItemWeapon": {"ID": 109, "Type": "Weapon", "ShopVariables": {"price": 40, "gemPrice": true, "playerLvl": 3}}},
                {"name": "Ammo", "GameItemAmmo": {"ID": 201, "Type": "PatronContainer",
                 "ShopVariables": {"price": 60, "MaxAmount": 0, "PerStackAmount": 30, "InstantEquip": true}}},
                {"name": "Kits", "GameItemHealth": {"ID": 801, "Type": "HealthKit", "ShopVariables": {"price": 10, "MaxAmount": 3}}},
                {"name": "Shirt", "GameItemClothes": {"ID": 330, "Type": "Clothes", "OccupiedSlots": ["Body"],
                 "StatAttributes": [{"statType": "Health", "value": 5}]}},
                {"name": "Gloves", "GameItemClothes": {"ID": 331, "Type": "Clothes", "OccupiedSlots": ["Arms", "Hands"]}},
                {"name": "Jacket", "GameItemClothes": {"ID": 332, "Type": "Clothes", "OccupiedSlots": ["Body", "Arms"]}},
                {"name": "Vip3", "GameItemBonus": {"ID": 503, "Type": "Bonus", "BonusType": "VIP", "BonusValue": 3}},
                {"name": "Cash", "GameItemBonus": {"ID": 507, "Type": "Bonus", "BonusType": "Money", "BonusValue": 1000}},
                {"name": "Twin", "GameItem": {"ID": 104, "Type": "None"}},
                {"name": "Hidden", "active": false, "GameItem": {"ID": 999, "Type": "None"}}
            ]},
            {"name": "Shop", "ShopManager": {}}
        ]})");
        // Both managers are components of the tree built above, so they can be fetched only after
        // Build.
        shop = ShopManager::Instance();
        catalogue = ItemsManager::Instance();
    }

    // Gives an empty Ref for an id the catalogue does not hold, so a test may dereference the
    // result only for ids listed above.
    Ref<GameItem> Item(int id) const { return catalogue->GetItem(id); }

    Ref<ShopManager> shop;
    Ref<ItemsManager> catalogue;
};

TEST_F(ShopTest, TheCatalogueKeepsTheFirstOfTwoIdsAndLeavesOutWhatIsInactive)
{
    EXPECT_EQ(Item(104)->GetObject().Name(), "Pistol");
    // The new id of the later item is not fixed, so it is looked up by name. The sum is 1 only if
    // Twin is still in the catalogue, once, under an id other than 104.
    int twins = 0;
    for (const auto& [id, item] : catalogue->Items())
        twins += item->GetObject().Name() == "Twin" && id != 104;
    EXPECT_EQ(twins, 1) << "the later one gets an ID of its own";
    // 999 belongs to the inactive object, and 0 is the value the loadout uses for an empty slot.
    EXPECT_FALSE(Item(999));
    EXPECT_FALSE(Item(0));
}

TEST_F(ShopTest, TheShownPriceIsTruncatedAndTheChargeRoundedHalfToEven)
{
    const GameItem& cheap = *Item(322);
    // 15 less 10% is 13.5. Truncating shows 13, while rounding the half to the even neighbour
    // charges 14. With 500 the discount leaves 450 exactly, so no rounding comes in.
    EXPECT_EQ(ShopManager::ShownPrice(cheap, 10), 13);
    EXPECT_EQ(ShopManager::ChargedPrice(cheap, 10), 14);
    EXPECT_EQ(ShopManager::ShownPrice(*Item(104), 10), 450);

    // 13 is the shown price and one less than the charge. The purchase goes through, so the shown
    // price is the one that decides whether the money is enough.
    PlayerInfoManager::SetMoney(13);
    shop->Buy(Item(322), 10); // a one-off discount is a percentage, like the sale
    EXPECT_TRUE(ShopManager::BoughtAlredy(*Item(322)));
    EXPECT_EQ(PlayerInfoManager::Money(), 0) << "14 charged from 13 stops at 0";
    // Spending is kept as a negative total and counts the full charge of 14, not the 13 that was
    // there to take.
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), -14);
}

TEST_F(ShopTest, BuyingChargesTheRightCurrencyOnceAndShortMoneyBuysNothing)
{
    // One short of the price of 500: nothing is bought and nothing is deducted.
    PlayerInfoManager::SetMoney(499);
    shop->Buy(Item(104));
    EXPECT_FALSE(ShopManager::BoughtAlredy(104));
    EXPECT_EQ(PlayerInfoManager::Money(), 499);

    // 1200 - 500 = 700. A second charge would leave 200, so the balance below proves that the
    // repeated Buy took nothing.
    PlayerInfoManager::SetMoney(1200);
    shop->Buy(Item(104));
    shop->Buy(Item(104));
    EXPECT_FALSE(shop->ItemAvailableForBuy(*Item(104)));
    // The last argument picks the table: false for purchases with money, true for those with gems.
    EXPECT_EQ(ShopManager::GetBIValue(104, false), 1);
    EXPECT_EQ(PlayerInfoManager::Money(), 700) << "what is owned once is not paid for twice";

    PlayerInfoManager::SetGems(50);
    EXPECT_FALSE(shop->ItemAvailableForBuy(*Item(109))) << "level 3 is needed for the first purchase";
    // The level decides ItemAvailableForBuy, not Buy: the call goes through and 50 - 40 = 10 gems
    // remain. A caller that wants the level respected has to ask ItemAvailableForBuy first.
    shop->Buy(Item(109));
    EXPECT_EQ(PlayerInfoManager::Gems(), 10);
    EXPECT_EQ(PlayerInfoManager::TotalSpentGems(), -40);
    EXPECT_EQ(ShopManager::GetBIValue(109, true), 1);
    EXPECT_EQ(ShopManager::GetBIValue(109, false), 0) << "a gem item lives in the gem table only";
    // An empty reference is reported as an error instead of being dereferenced.
    shop->Buy({});
    EXPECT_TRUE(TakeError("ShopManager: Buy fail!"));
}

TEST_F(ShopTest, StacksAddUpAndAPurchaseNeverReachesTheCap)
{
    // A purchase adds PerStackAmount, so two of 30 make 60. MaxAmount 0 means no cap, which is why
    // more can still be bought.
    shop->Give(Item(201), false);
    shop->Give(Item(201), false);
    EXPECT_EQ(ShopManager::GetBIValue(201, false), 60);
    EXPECT_TRUE(shop->ItemAvailableForBuy(*Item(201)));

    const GameItem& kits = *Item(801);
    EXPECT_TRUE(shop->ItemAvailableForBuy(kits));
    // Kits name no PerStackAmount and go up by one. With a cap of 3, a count of 1 allows another
    // because 1 + 1 stays below 3, but at 2 the next would reach 3 and is refused.
    shop->Give(Item(801), false);
    EXPECT_TRUE(shop->ItemAvailableForBuy(kits));
    shop->Give(Item(801), false);
    EXPECT_FALSE(shop->ItemAvailableForBuy(kits)) << "3 stops at 2";

    // Being bought depends on the id having an entry in the table, not on its value, so writing 0
    // does not undo a purchase.
    ShopManager::SetBIValue(801, 0, false);
    EXPECT_TRUE(ShopManager::BoughtAlredy(kits)) << "a count of 0 still counts as bought";

    // The player already has the level that Vip3 would give, so it has nothing left to offer.
    PlayerInfoManager::SetVipLevel(3);
    EXPECT_FALSE(shop->ItemAvailableForBuy(*Item(503)));
    // The bonus is worth 1000. From the maximum less 1000 it lands exactly on the maximum and is
    // allowed; with one more coin it would pass it and is refused.
    PlayerInfoManager::SetMoney(PlayerInfoManager::MoneyMaxValue - 1000);
    EXPECT_TRUE(shop->ItemAvailableForBuy(*Item(507)));
    PlayerInfoManager::SetMoney(PlayerInfoManager::MoneyMaxValue - 999);
    EXPECT_FALSE(shop->ItemAvailableForBuy(*Item(507)));
}

TEST_F(ShopTest, TheStoreComesBackWholeAndADamagedOneLoadsWhatItCan)
{
    shop->Give(Item(201), false);
    shop->Give(Item(109), false);
    // Nothing was saved explicitly, so finding both purchases after loading shows that Give stores
    // them itself, the gem item in its own table.
    ShopManager::LoadBI();
    EXPECT_EQ(ShopManager::GetBIValue(201, false), 30);
    EXPECT_EQ(ShopManager::GetBIValue(109, true), 1);

    // Keys 7, 8, 7 with two values: the repeat and the key without a value are skipped.
    BaseProfile::StoreArray(std::vector<int>{7, 8, 7}, "BoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int>{70}, "BoughtItemsValues");
    ShopManager::LoadBI();
    // Comparing the whole map also shows that loading replaces what was in memory: item 201 from
    // the first half is gone.
    EXPECT_EQ(ShopManager::BoughtItemsCoins(), (std::map<int, int>{{7, 70}}));

    ShopManager::ClearBI(true);
    // Loading again after the clear shows that the stored copy was emptied too; otherwise 7 with
    // its 70 would come back.
    ShopManager::LoadBI();
    EXPECT_TRUE(ShopManager::BoughtItemsCoins().empty());
    EXPECT_EQ(ShopManager::GetBIValue(109, true), 1) << "gem purchases outlive clearing the money ones";
}

TEST_F(ShopTest, ClothesPushOutWhatTheyCoverAndTheirBonusCountsOnce)
{
    const Ref<StuffManager> stuff = StuffManager::Instance();
    // The shirt takes Body and the gloves take Arms and Hands, so the two can be worn together.
    stuff->EquipItem(Item(330), true);
    stuff->EquipItem(Item(331), true);
    EXPECT_EQ(StuffManager::IDInSkinSlot(SkinSlot::Hands), 331);
    // The jacket needs Body and Arms, which removes the shirt and the gloves. A removed garment
    // gives up its slots as a whole, so Hands empties although the jacket does not cover it.
    stuff->EquipItem(Item(332), true);
    EXPECT_EQ(StuffManager::IDInSkinSlot(SkinSlot::Body), 332);
    EXPECT_EQ(StuffManager::IDInSkinSlot(SkinSlot::Arms), 332);
    EXPECT_TRUE(StuffManager::SkinSlotIsEmpty(SkinSlot::Hands)) << "the gloves leave all their slots";
    // The jacket fills two slots but is listed once.
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout.GetEquipedSkinIDs(), std::vector<int>{332});

    stuff->EquipItem(Item(332), false);
    EXPECT_TRUE(StuffManager::SkinSlotIsEmpty(SkinSlot::Body)) << "equipping a worn garment takes it off";

    UpgradeList list;
    // The list has to hold a Health entry beforehand, since that is the one read back below. The
    // jacket is already off, so the 5 comes from the shirt alone.
    list.Add({.stat = StatsList::Health});
    stuff->EquipItem(Item(330), true);
    stuff->CalculateBonusStats(&list);
    EXPECT_EQ(list.GetStatMas(StatsList::Health)->bonusvalue, 5);
}

TEST_F(ShopTest, TheLoadoutIsSavedWholeAndKeepsTheOwnWeaponUnderALentOne)
{
    EXPECT_EQ(Loadout::KeyFromWeaponSlot(12), "WeaponSlot12");
    EXPECT_EQ(Loadout::WeaponSlotFromKey("WeaponSlot12"), 12);
    // A key needs both the prefix and a number after it. The first of these two fails on the
    // number, the second on the prefix, and both give nullopt rather than a slot.
    EXPECT_EQ(Loadout::WeaponSlotFromKey("WeaponSlotX"), std::nullopt);
    EXPECT_EQ(Loadout::WeaponSlotFromKey("Other3"), std::nullopt);
    EXPECT_EQ(Loadout().Skin.size(), 23u);

    PlayerStoreProfile::LoadLoadout();
    EXPECT_TRUE(Logged("Cant find saved loadout. Creating new one."));
    PlayerStoreProfile::CurrentLoadout.Weapons["WeaponSlot2"] = 104;
    PlayerStoreProfile::SaveLoadout();
    // The search text is compact JSON without spaces, so a change in how the loadout is written
    // breaks this line even when the data is right.
    EXPECT_NE(Preferences::GetString("v1_3_Loadout").find(R"("Weapons":{"WeaponSlot2":104})"), std::string::npos);

    // Once the slot is marked, 777 is the lent weapon in it and saving writes 104 in its place.
    // The reload is needed for the check, because the current loadout still holds 777 until then.
    PlayerStoreProfile::MarkTemporaryWeapon("WeaponSlot2", 104);
    PlayerStoreProfile::CurrentLoadout.Weapons["WeaponSlot2"] = 777;
    PlayerStoreProfile::SaveLoadout();
    PlayerStoreProfile::LoadLoadout();
    EXPECT_EQ(*PlayerStoreProfile::CurrentLoadout.Weapons.Find("WeaponSlot2"), 104);

    // Clearing has to reach the saved copy as well, or the reload would bring 104 back.
    PlayerStoreProfile::ClearLoadout();
    PlayerStoreProfile::LoadLoadout();
    EXPECT_TRUE(PlayerStoreProfile::CurrentLoadout.Weapons.empty());
}

} // namespace
} // namespace Game

namespace Game {
namespace {

class AbilityTest : public GameTest {
protected:
    // Fly and Kick are active superpowers that both need the suit; Land has no IsActive and goes
    // into the passive slots.
    AbilityTest()
    {
        Build(R"({"name": "Catalogue", "ItemsManager": {}, "children": [
            {"name": "Suit", "GameItemClothes": {"ID": 10, "Type": "Clothes", "OccupiedSlots": ["Body"]}},
            {"name": "Fly", "GameItemWallClimb": {"ID": 20, "Type": "Ability", "IsActive": true, "RelatedSkins": ["#Suit"]}},
            {"name": "Kick", "GameItemWallClimb": {"ID": 21, "Type": "Ability", "IsActive": true, "RelatedSkins": ["#Suit"]}},
            {"name": "Land", "GameItemWallClimb": {"ID": 30, "Type": "Ability"}}
        ]})");
        ItemsManager::Instance()->Init();
        // LoadAbilities fills the slots from CurrentLoadout, so the loadout must be emptied first
        // for a test to start with empty slots.
        PlayerStoreProfile::CurrentLoadout = {};
        PlayerAbilityManager::LoadAbilities();
    }

    // The result is dereferenced unchecked, so the id must be that of a superpower; the suit's 10
    // would not do.
    static GameItemAbility& Ability(int id) { return *ItemsManager::Instance()->GetItem<GameItemAbility>(id); }
};

TEST_F(AbilityTest, ASuperpowerHoldsOneSlotOfItsGroupAndTheLoadoutFollows)
{
    // Adding 20 again elsewhere moves it: {20, 0, 0} becomes {0, 0, 20}, where 0 marks an empty
    // slot. One removal is then enough to be rid of it.
    PlayerAbilityManager::AddAbility(Ability(20), 0);
    PlayerAbilityManager::AddAbility(Ability(20), 2);
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout.ActiveSuperpowers, (std::vector<int>{0, 0, 20}));
    PlayerAbilityManager::RemoveAbility(Ability(20));
    EXPECT_FALSE(PlayerAbilityManager::IsAbilityAdded(Ability(20))) << "moved, not copied";

    PlayerAbilityManager::AddAbility(Ability(30), 3);
    // The passive group has five slots, 0 to 4. An index outside them changes nothing, so 30 keeps
    // slot 3 instead of being taken out first.
    PlayerAbilityManager::AddAbility(Ability(30), 9); // no such passive slot
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout.PasiveSuperpowers, (std::vector<int>{0, 0, 0, 30, 0}));
    PlayerAbilityManager::RemoveAbility(Ability(30));
    // Five zeros, not an empty list: the number of slots stays the same when nothing is in them.
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout.PasiveSuperpowers, std::vector<int>(5));

    PlayerAbilityManager::AddAbility(Ability(20), 0);
    PlayerAbilityManager::AddAbility(Ability(21), 1);
    const GameItemSkin& suit = *ItemsManager::Instance()->GetItem<GameItemSkin>(10);
    // Asks whether the suit may go along with Fly. While Kick is in a slot it still needs the
    // suit, so the answer is no; once Kick is removed, Fly is the last one that names it.
    EXPECT_FALSE(PlayerAbilityManager::SkinCanBeRemoved(suit, Ability(20)));
    PlayerAbilityManager::RemoveAbility(Ability(21));
    EXPECT_TRUE(PlayerAbilityManager::SkinCanBeRemoved(suit, Ability(20)));
}

TEST_F(AbilityTest, ASavedLoadoutFillsOnlyTheSlotsThatNameSuperpowers)
{
    // A slot takes the entry of the same index. 0 leaves slot 0 empty, 21 goes to slot 1, 10 is
    // clothing and leaves slot 2 empty, and 20 has index 3 where the last slot is 2.
    PlayerStoreProfile::CurrentLoadout.ActiveSuperpowers = {0, 21, 10, 20}; // the suit is no superpower
    PlayerStoreProfile::CurrentLoadout.PasiveSuperpowers = {30};
    PlayerAbilityManager::LoadAbilities();
    EXPECT_EQ(PlayerAbilityManager::GetSlotIndex(Ability(21)), 1);
    EXPECT_FALSE(PlayerAbilityManager::ActiveAbilities()[2]);
    EXPECT_FALSE(PlayerAbilityManager::IsAbilityAdded(Ability(20))) << "an entry past the slots is ignored";
    EXPECT_EQ(PlayerAbilityManager::GetSlotIndex(Ability(30)), 0);
}

} // namespace
} // namespace Game
