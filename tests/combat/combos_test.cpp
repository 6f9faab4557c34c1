/*
 * Drives kill chains by reporting victims straight to a ComboManager. The reports deal no damage,
 * so one victim can be counted again and again. A report raises an overall count and, on foot, a
 * count for the weapon that made the kill. A SpecialWeaponComboController turns the growing count
 * into buffs, on a blade in the first fixture and on the hero in the second. Windows, durations
 * and blocks end by elapsed time, so the tests move time on by hand, and kills with no run between
 * them fall at the same instant.
 */
#include "character/health/hit_entity.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "combat/combos/combo_effects.h"
#include "combat/combos/special_weapon_combo_controller.h"
#include "combat/weapons/melee_weapon.h"
#include "core/quality/quality_manager.h"
#include "tests/support/game_test.h"
#include "vehicles/vehicle_status.h"

namespace Game {
namespace {

using Shop::WeaponNameList;

/// A combo manager with the pedestrian setting at 3 (a 30 s window), six victims, and a blade whose own controller
/// raises its damage from the second kill and ends the chain with a finisher at the fifth.
class ComboTest : public GameTest {
protected:
    // The pedestrian setting goes in before Build, so that it is in place whenever the manager
    // works out its window.
    ComboTest()
    {
        QualityManager::SetCountPedestrians(3);
        // References are relative: "..:MeleeWeapon" is the component on the parent and
        // ".:EnrageCombo" one on the same object, so the controller and its effects must stay on a
        // child of the blade. ComboTriggerMultiplier is a chain count. One stack is worth 20 % of
        // the base 50, so one, two and three stacks make the blade 60, 70 and 80.
        Build(R"({"children": [
            {"name": "Combos", "ComboManager": {"ComboMeterUpdateCooldown": 0}},
            {"name": "Blade", "MeleeWeapon": {"WeaponNameInList": "PlasmaBlades", "Damage": 50}, "children": [
                {"name": "BladeCombos",
                 "SpecialWeaponComboController": {"LinkedWeapon": "..:MeleeWeapon", "comboEffectTriggers": [
                     {"ComboTriggerMultiplier": 2, "ComboEffects": [".:DamageBurstCombo"]},
                     {"ComboTriggerMultiplier": 5, "ComboEffects": [".:EnrageCombo"]}]},
                 "DamageBurstCombo": {"MaxStacks": 3, "EffectDuration": 8, "DamagePercentPerStack": 20},
                 "EnrageCombo": {"EffectDuration": 4, "IsFinisher": true}}]},
            {"name": "V1", "HitEntity": {"ExperienceForAKill": 200}}, {"name": "V2", "HitEntity": {}},
            {"name": "V3", "HitEntity": {}}, {"name": "V4", "HitEntity": {}}, {"name": "V5", "HitEntity": {}},
            {"name": "V6", "HitEntity": {}}]})");
        combos = FindInScenes<ComboManager>();
        blade = FindInScenes<MeleeWeapon>();
        controller = FindInScenes<SpecialWeaponComboController>();
        damage = FindInScenes<DamageBurstCombo>();
        // The experience test takes index 0 to be V1, the victim set up with 200 experience, so
        // the scene's order matters here.
        for (const Ref<HitEntity>& entity : FindAllInScenes<HitEntity>())
            victims.push_back(entity);
        RunSeconds(1);
    }

    /// A kill dealt with `weapon`, as the player's blow reports it.
    void Kill(int victim, WeaponNameList weapon)
    {
        // The weapon is written on the victim first, because ComboCount is handed nothing but the
        // victim and has to learn the weapon from it.
        victims.at(victim)->KilledByAbillity = weapon;
        combos->ComboCount(victims.at(victim));
    }

    Ref<ComboManager> combos;
    Ref<MeleeWeapon> blade;
    Ref<SpecialWeaponComboController> controller;
    // The buff component, not a damage figure. Its stacks show up in blade->Damage.
    Ref<DamageBurstCombo> damage;
    std::vector<Ref<HitEntity>> victims;
};

// The kills are a second apart, far inside the 30 s window, so a lapse plays no part in the
// counts.
TEST_F(ComboTest, KillsInQuickSuccessionCountOverallAndPerWeapon)
{
    EXPECT_FLOAT_EQ(combos->Window(), 30) << "90 s over 3 pedestrians";
    struct Step {
        WeaponNameList weapon;
        int overall, perWeapon;
    };
    // A change of weapon restarts the second count but not the first: three Glock kills reach 3
    // and 3, then the knife gives 4 and 1, and the kick 5 and 1.
    const Step steps[] = {{WeaponNameList::Glock, 1, 1},
                          {WeaponNameList::Glock, 2, 2},
                          {WeaponNameList::Glock, 3, 3},
                          {WeaponNameList::Knife, 4, 1},
                          {WeaponNameList::SuperKick, 5, 1}};
    int raisedOverall = 0, raisedWeapon = 0;
    // Both handlers are registered against this object. It is declared after the counters they
    // write to, so it is destroyed before them.
    const Tracked listener;
    combos->OverallComboEvent.Add(&listener, [&](const ComboManager::ComboInfo&) { ++raisedOverall; });
    combos->WeaponComboEvent.Add(&listener, [&](const ComboManager::ComboInfo&) { ++raisedWeapon; });
    for (int i = 0; i < 5; ++i) {
        Kill(i, steps[i].weapon);
        EXPECT_EQ(combos->OverallComboInfo().ComboMultiplier, steps[i].overall) << i;
        EXPECT_EQ(combos->WeaponComboInfo().ComboMultiplier, steps[i].perWeapon) << i;
        EXPECT_EQ(combos->WeaponComboInfo().WeaponNameInList, steps[i].weapon) << i;
        EXPECT_EQ(combos->OverallComboInfo().LastVictim, victims[i]);
        RunSeconds(1);
    }
    // One event of either kind per kill: falling back to 1 on a new weapon raises no extra one.
    EXPECT_EQ(raisedOverall, 5);
    EXPECT_EQ(raisedWeapon, 5);
}

// Both kills fall at the same instant, so after 29 s the timer stands at 30 - 29 = 1.
TEST_F(ComboTest, AChainLapsesAfterItsWindowAndTheNextKillStartsAgain)
{
    Kill(0, WeaponNameList::Glock);
    Kill(1, WeaponNameList::Glock);
    RunSeconds(29);
    EXPECT_NEAR(combos->TimeLeft(), 1, 0.05);
    EXPECT_EQ(combos->OverallComboInfo().ComboMultiplier, 2);
    // Now 30.5 s after the last kill. The lapse must clear both chains and the remembered weapon,
    // not just the timer.
    RunSeconds(1.5);
    EXPECT_EQ(combos->TimeLeft(), 0);
    EXPECT_EQ(combos->OverallComboInfo().ComboMultiplier, 0);
    EXPECT_EQ(combos->WeaponComboInfo().WeaponNameInList, WeaponNameList::None);
    // The same weapon as before the lapse, so a count of 1 can come from the lapse alone and not
    // from a change of weapon.
    Kill(2, WeaponNameList::Glock);
    EXPECT_EQ(combos->OverallComboInfo().ComboMultiplier, 1);
    EXPECT_EQ(combos->WeaponComboInfo().ComboMultiplier, 1);
}

// VehicleStatus converts to HitEntity, so a wreck reaches ComboCount like a person would, and it
// is up to ComboCount to leave it out.
TEST_F(ComboTest, AVehicleWreckIsNoKillAndABareHandedBlowCountsUnderFists)
{
    int raised = 0;
    const Tracked listener;
    combos->OverallComboEvent.Add(&listener, [&](const ComboManager::ComboInfo&) { ++raised; });
    const Ref<HitEntity> car = Make<VehicleStatus>("Car");
    combos->ComboCount(car);
    EXPECT_EQ(raised, 0);
    // A victim marked None is credited to the weapon in the player's hand, and Fists is what
    // remains without a player. None itself must not be recorded, as it marks an empty chain.
    Kill(0, WeaponNameList::None); // no player, so nothing in hand
    EXPECT_EQ(combos->OverallComboInfo().WeaponNameInList, WeaponNameList::Fists);
}

// The SuperKick mark must not outlive the victim's first life. The second report calls ComboCount
// directly, because Kill would write a fresh mark and hide a stale one.
TEST_F(ComboTest, AVictimKickedToDeathCountsUnderTheWeaponInHandInItsNextLife)
{
    Kill(0, WeaponNameList::SuperKick);
    victims[0]->Initialization(true, false); // back from the pool
    combos->ComboCount(victims[0]);
    EXPECT_EQ(combos->WeaponComboInfo().WeaponNameInList, WeaponNameList::Fists);
}

// No time passes until the finisher has run, so the buff's 8 s cannot end by itself in the first
// part, and changes in damage come from the kills alone.
TEST_F(ComboTest, BladeKillsRaiseItsDamageAndTheFinisherEndsTheChain)
{
    Kill(0, WeaponNameList::PlasmaBlades);
    EXPECT_FLOAT_EQ(blade->Damage, 50) << "below the threshold";
    Kill(1, WeaponNameList::PlasmaBlades);
    EXPECT_FLOAT_EQ(blade->Damage, 60);
    // The blade's chain falls back to zero kills here, yet the stack it has earned stays.
    Kill(2, WeaponNameList::Glock); // another weapon breaks the blade's own chain, not the buff
    EXPECT_FLOAT_EQ(blade->Damage, 60);
    // These are blade counts 1 and 2, so just the second reaches the threshold and adds a stack:
    // 50 + 2 * 10 = 70.
    for (int i = 3; i < 5; ++i)
        Kill(i, WeaponNameList::PlasmaBlades);
    EXPECT_EQ(damage->CurrStacks(), 2);
    EXPECT_FLOAT_EQ(blade->Damage, 70);

    // Two kills started a new blade chain after the pistol; three more reach the finisher.
    Kill(0, WeaponNameList::PlasmaBlades);
    // This is blade count 4. Counts 3 and 4 are both past the threshold of 2, so the buff is at
    // its most of 3 stacks, and a further start adds nothing.
    Kill(1, WeaponNameList::PlasmaBlades);
    // Tells restoring from subtracting: taking three stacks of 10 off again would leave 969, while
    // putting back the stored value gives 50.
    blade->Damage = 999; // something else changed it meanwhile
    Kill(2, WeaponNameList::PlasmaBlades);
    EXPECT_EQ(combos->WeaponComboInfo().ComboMultiplier, 5);
    EXPECT_FALSE(damage->IsActive()) << "the finisher stops the other buffs";
    EXPECT_FLOAT_EQ(blade->Damage, 50) << "back to the damage it had when the buff was set up";
    EXPECT_FALSE(controller->ComboAllowed());

    // Still the same instant as the finisher, so the block is in full force and the kill must not
    // start the damage buff again.
    Kill(3, WeaponNameList::PlasmaBlades);
    EXPECT_FALSE(damage->IsActive()) << "blocked while the finisher runs";
    // Just past the finisher's 4 s but well inside the 30 s window, so the count of 1 below comes
    // from the block and not from a lapse.
    RunSeconds(4.1);
    EXPECT_TRUE(controller->ComboAllowed());
    Kill(4, WeaponNameList::PlasmaBlades);
    EXPECT_EQ(combos->WeaponComboInfo().ComboMultiplier, 1) << "the weapon chain starts again after the block";
}

TEST_F(ComboTest, ABuffStacksUpToItsMostAndItsDurationRestartsOrExtends)
{
    // Handed straight to the effect, so neither the manager's count nor the controller's
    // thresholds take part. Four starts add a stack each until the third, and the fourth finds the
    // buff full.
    const ComboManager::ComboInfo two{WeaponNameList::PlasmaBlades, 2, victims[0]};
    for (int i = 0; i < 4; ++i)
        damage->StartEffect(two);
    EXPECT_EQ(damage->CurrStacks(), 3);
    EXPECT_FLOAT_EQ(blade->Damage, 80);

    // The restart comes at 6 s of 8. Without it the buff would end 2 s into the next wait, so
    // being active 7.5 s later proves that the time began anew.
    RunSeconds(6);
    damage->StartEffect(two); // 2 s before its end: 8 s from now
    RunSeconds(7.5);
    EXPECT_TRUE(damage->IsActive());
    RunSeconds(1);
    EXPECT_FALSE(damage->IsActive());
    // The end takes all three stacks off together, 80 back to 50, not one at a time.
    EXPECT_FLOAT_EQ(blade->Damage, 50);

    // With this on, a second start adds its time to what is left: 2 s + 8 s = 10 s. A plain
    // restart would be over after 8 s, so the check at 9.5 s tells the two apart.
    damage->StackableDuration = true;
    damage->StartEffect(two);
    RunSeconds(6);
    damage->StartEffect(two); // 8 s beyond the first end: 10 s from now
    RunSeconds(9.5);
    EXPECT_TRUE(damage->IsActive());
    RunSeconds(1);
    EXPECT_FALSE(damage->IsActive());

    // Zero means no end, not an instant one.
    damage->EffectDuration = 0;
    damage->StartEffect(two);
    RunSeconds(60);
    EXPECT_TRUE(damage->IsActive()) << "no duration runs until stopped";
}

TEST_F(ComboTest, TheComboCountCanSetTheStacks)
{
    // The count now decides the stacks in place of the number of starts. A single start at count 2
    // gives 3 stacks, one more than the count, and 50 + 3 * 10 = 80.
    damage->MultAsStackCount = true;
    damage->MaxStacks = 5;
    damage->StartEffect({WeaponNameList::PlasmaBlades, 2, victims[0]});
    EXPECT_EQ(damage->CurrStacks(), 3);
    EXPECT_FLOAT_EQ(blade->Damage, 80);
    // CurrStacks takes on the 7 although MaxStacks is 5, and the damage stays where it was. Past
    // the most, the damage cannot be worked out from CurrStacks.
    damage->StartEffect({WeaponNameList::PlasmaBlades, 7, victims[0]});
    EXPECT_EQ(damage->CurrStacks(), 7);
    EXPECT_FLOAT_EQ(blade->Damage, 80) << "at or above the most, nothing new is applied";
}

TEST_F(ComboTest, ExperienceGrowsWithTheCountUpToItsCap)
{
    // Bonus is asked directly, without a manager or a kill. A count of 4 earns 0.2, or 0.05 a
    // count. At that rate 30 would earn 300, and the cap holds it at the victim's own 200.
    const Ref<ExperienceBurstCombo> experience = Make<ExperienceBurstCombo>("Experience");
    EXPECT_EQ(experience->Bonus({WeaponNameList::Glock, 4, victims[0]}), 40) << "0.2 of 200";
    EXPECT_EQ(experience->Bonus({WeaponNameList::Glock, 30, victims[0]}), 200);
}

} // namespace
} // namespace Game

namespace Game {
namespace {

/// The hero on record as the player, with a chain that heals him and makes him hard to knock down from the second kill.
class ComboHeroTest : public GameTest {
protected:
    ComboHeroTest()
    {
        // WeaponDependent is off and no LinkedWeapon is given, so the rewards are not tied to one
        // weapon. The hero starts at 150 of 200, which lets the healing test see both the way up
        // to the maximum and the way past it.
        Build(R"({"children": [
            {"name": "PlayerManager", "PlayerManager": {}},
            {"name": "PlayerInteractionsManager", "PlayerInteractionsManager": {}},
            {"name": "Hero", "Player": {"Faction": "Player", "Health": {"Max": 200, "Current": 150}}},
            {"name": "Combos", "ComboManager": {"ComboMeterUpdateCooldown": 0}, "children": [
                {"name": "Rewards",
                 "SpecialWeaponComboController": {"WeaponDependent": false, "comboEffectTriggers": [
                     {"ComboTriggerMultiplier": 2, "ComboEffects": [".:ImuneToFallCombo", ".:HPRegenCombo"]}]},
                 "ImuneToFallCombo": {"MaxStacks": 3, "CollisionInvul": true},
                 "HPRegenCombo": {}}]},
            {"name": "V1", "HitEntity": {}}, {"name": "V2", "HitEntity": {}}, {"name": "V3", "HitEntity": {}}]})");
        hero = FindInScenes<Player>();
        combos = FindInScenes<ComboManager>();
        immunity = FindInScenes<ImuneToFallCombo>();
        // The hero is a HitEntity too. Left in the list, he would be counted as a victim and
        // KillAll would add four to the chain instead of three.
        for (const Ref<HitEntity>& entity : FindAllInScenes<HitEntity>())
            if (entity != hero)
                victims.push_back(entity);
        RunSeconds(1);
    }

    // Adds three to both counts, all under one weapon. Calls made without running time in between
    // carry the same chain on: 3, 6, 9 and so on.
    void KillAll()
    {
        for (const Ref<HitEntity>& victim : victims) {
            victim->KilledByAbillity = Shop::WeaponNameList::Glock;
            combos->ComboCount(victim);
        }
    }

    Ref<Player> hero;
    Ref<ComboManager> combos;
    Ref<ImuneToFallCombo> immunity;
    std::vector<Ref<HitEntity>> victims;
};

TEST_F(ComboHeroTest, KnockDownImmunityIsHeldOnceAndGivenBackWhole)
{
    // Counts 1, 2 and 3 against a threshold of 2 start the effect twice, hence two stacks.
    KillAll();
    EXPECT_EQ(immunity->CurrStacks(), 2);
    EXPECT_TRUE(hero->RDCollInvul());
    immunity->StopEffect();
    EXPECT_FALSE(hero->RDCollInvul()) << "one stop ends it, however many stacks";
    immunity->StopEffect();
    // Requests for this immunity balance against releases. Had the second stop released once more,
    // this request would merely level it out and the hero would still be open to knock-downs.
    hero->SetRDCollInvul(true); // another source asks for it
    EXPECT_TRUE(hero->RDCollInvul()) << "a second stop took nothing that was not held";
}

TEST_F(ComboHeroTest, HealingGrowsWithTheCountPastTheMaximum)
{
    // The shares are taken of the maximum, not of the current health: 20 and 30 bring him from 150
    // to exactly 200.
    KillAll(); // counts 2 and 3: 10 % and 15 % of 200
    EXPECT_FLOAT_EQ(hero->Health.Current, 150 + 20 + 30);
    for (int i = 0; i < 3; ++i)
        KillAll(); // up to count 12, at most half the maximum a kill
    EXPECT_GT(hero->Health.Current, hero->Health.Max);
    // Read at count 12. At 5 % a count the half is reached at 10, so the next three kills, 13 to
    // 15, heal a flat 100 each.
    const float before = hero->Health.Current;
    KillAll();
    EXPECT_FLOAT_EQ(hero->Health.Current, before + 3 * 100);
}

TEST_F(ComboHeroTest, GettingIntoACarEndsTheBuffsAndKillsFromItCountOnlyOverall)
{
    KillAll();
    // Stops the test if the buff did not start, since the check after getting in would otherwise
    // pass without showing anything.
    ASSERT_TRUE(immunity->IsActive());
    hero->PlayerGetInOutVehicleEvent(true);
    EXPECT_FALSE(immunity->IsActive());

    int weaponEvents = 0;
    const Tracked listener;
    combos->WeaponComboEvent.Add(&listener, [&] { ++weaponEvents; });
    // The event above was raised by hand with no car in the scene, so the state that marks him as
    // driving is set by hand as well.
    PlayerInteractionsManager::Instance()->inVehicle = true;
    KillAll();
    EXPECT_EQ(weaponEvents, 0);
    // 3 on foot and 3 from the car: getting in ends the buffs but not the overall chain.
    EXPECT_EQ(combos->OverallComboInfo().ComboMultiplier, 6);
}

} // namespace
} // namespace Game
