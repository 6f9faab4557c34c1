/*
 * Checks how a WeaponController fills, empties and locks its slots, and what of that reaches the
 * saved loadout. The constructor saves a loadout first and initialises the controller after it, so
 * the sidearm slot starts with the player's item 104. Tests then equip scene items found by name
 * and compare three things: the slot's weapon, the loadout in memory and the one in the save. The
 * last two may differ on purpose while a weapon is lent.
 */
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/pools/pool_manager.h"
#include "core/profile/base_profile.h"
#include "items/catalogue/item_kinds.h"
#include "items/loadout/loadout.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// A hero's set of fists, a sidearm slot holding the player's own pistol (item 104) and a main slot.
class WeaponSetTest : public GameTest {
protected:
    WeaponSetTest()
    {
        // Both prefabs are mounted before the scene is built, since its items refer to them as
        // @rifle and @club.
        Mount("rifle.json",
              R"({"RangedWeapon": {"Type": "Rifle", "AmmoCartridgeCapacity": 30}, "children": [{"name": "Muzzle"}]})");
        Mount("club.json", R"({"MeleeWeapon": {"Type": "Melee"}})");
        Build(R"({"children": [
            {"name": "Rifle", "GameItemWeapon": {"ID": 106, "Weapon": "@rifle"}},
            {"name": "Club", "GameItemWeapon": {"ID": 101, "Weapon": "@club"}},
            {"name": "Hero", "HitEntity": {},
             "WeaponController": {"WeaponSet": {"Slots": [
                {"WeaponSlotType": "None", "WeaponInstance": "Fists:MeleeWeapon", "Placeholder": "."},
                {"WeaponSlotType": "Melee", "Placeholder": "."},
                {"WeaponSlotType": "Additional", "Placeholder": "."},
                {"WeaponSlotType": "Universal", "Placeholder": "."},
                {"WeaponSlotType": "Main", "Placeholder": "."}]}},
             "children": [{"name": "Fists", "active": false, "MeleeWeapon": {}}]}]})");
        PlayerStoreProfile::LoadLoadout();
        // The loadout is keyed by KeyFromWeaponSlot, not by the bare slot index. Slot 2 is the
        // Additional one in the list above.
        PlayerStoreProfile::CurrentLoadout.Weapons[Loadout::KeyFromWeaponSlot(2)] = 104;
        PlayerStoreProfile::SaveLoadout();
        controller = FindInScenes<WeaponController>();
        controller->Initialization();
    }

    Ref<GameItemWeapon> Item(std::string_view name)
    {
        for (const Ref<GameItemWeapon>& item : FindAllInScenes<GameItemWeapon>())
            if (item->GetObject().Name() == name)
                return item;
        return nullptr;
    }

    // Reads the stored profile and not CurrentLoadout, so a test sees what would survive a
    // restart. -1 stands for no saved loadout, which keeps it apart from 0, an empty slot.
    static int SavedInSlot(int slot)
    {
        const auto saved = BaseProfile::ResolveValueWitoutDefault<Loadout>(PlayerStoreProfile::loadoutSavingKey);
        return saved ? saved->Weapons.At(Loadout::KeyFromWeaponSlot(slot)) : -1;
    }

    Ref<PoolManager> pools = Make<PoolManager>();
    Ref<WeaponController> controller;
};

TEST_F(WeaponSetTest, SlotsAreFoundByTypeAndAUniversalOneTakesAnything)
{
    EXPECT_EQ(controller->GetTargetSlot(Item("Rifle")->Weapon), WeaponSlotTypes::Main);
    EXPECT_EQ(controller->WeaponSet.FirstSlotOfType(WeaponSlotTypes::Main), 4);
    // Slot 3 is universal and comes before the Main slot 4, so the search for an empty place
    // answers 3, where FirstSlotOfType matches the exact type and answers 4.
    EXPECT_EQ(controller->WeaponSet.GetEmptySlotOfTypeInt(WeaponSlotTypes::Main), 3) << "the universal slot is first";
    EXPECT_EQ(controller->WeaponSet.FirstSlotOfType(WeaponSlotTypes::Heavy), -1);
    EXPECT_EQ(controller->CurrentWeapon()->GetObject().Name(), "Fists");
}

TEST_F(WeaponSetTest, EquippingAWeaponSavesItAndAnswersWhatTheSlotHeld)
{
    // The answer is the item the slot held before: 0 for an empty slot, and -1 when nothing was
    // equipped, as for index 9 in a set of five.
    EXPECT_EQ(controller->EquipWeapon(Item("Rifle"), 4, false), 0);
    EXPECT_EQ(SavedInSlot(4), 106);
    EXPECT_EQ(controller->EquipWeapon(Item("Rifle"), 9, false), -1);
    controller->ChooseSlot(4);
    EXPECT_EQ(controller->CurrentWeapon().As<RangedWeapon>()->AmmoCartridgeCapacity, 30);
    // The slot being emptied is the one in hand, so the controller has to fall back to the fists.
    controller->UnEquipWeapon(4);
    EXPECT_EQ(controller->CurrentWeapon()->GetObject().Name(), "Fists");
    EXPECT_EQ(SavedInSlot(4), 0);
}

TEST_F(WeaponSetTest, ALentWeaponNeverReplacesThePlayersOwnInTheSave)
{
    // The third argument marks the rifle as lent. It takes the place of 104 in the hand and in
    // CurrentLoadout.
    EXPECT_EQ(controller->EquipWeapon(Item("Rifle"), 2, true), 104);
    controller->LockWeponSet();
    // Slot 1 is empty and of the club's own type, so the lock alone is the reason for the refusal.
    EXPECT_EQ(controller->EquipWeapon(Item("Club"), 1, false), -1) << "a locked set refuses";
    EXPECT_TRUE(controller->WeaponSet.Slots[2].WeaponInstance.As<RangedWeapon>()->IsFiniteAmmo == false);
    PlayerStoreProfile::SaveLoadout(); // as buying ammunition during the quest does
    // Saving writes the player's own 104 although memory holds the lent 106. Storing
    // CurrentLoadout as it stands would lose the pistol.
    EXPECT_EQ(SavedInSlot(2), 104);
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout.Weapons.At(Loadout::KeyFromWeaponSlot(2)), 106);
}

TEST_F(WeaponSetTest, AnEmptySlotInHandFiresNothingAndPutsNothingAway)
{
    // Choosing an empty slot is allowed and leaves CurrentWeapon null, so each call below has to
    // cope with no weapon. After the lock even ActivateFists leaves the hand empty.
    controller->ChooseSlot(1);
    EXPECT_FALSE(controller->CurrentWeapon());
    controller->Attack();
    controller->InvokedAttack();
    controller->Deinitialization();
    controller->LockWeponSet();
    controller->ActivateFists();
    EXPECT_FALSE(controller->CurrentWeapon());
}

} // namespace
} // namespace Game
