/*
 * Drives a WeaponController holding a pistol and a shotgun against solid targets, and checks
 * ammunition, reloads, damage and what a ray reports. Tests advance game time with RunSeconds
 * before firing through InvokedAttack, because the delay between shots and the reload are counted
 * in that time. GetRangedAttackState is more than a query: on an empty cartridge, once the delay
 * has passed, it starts the reload, so the order of calls matters. The last two tests add a
 * FactionsManager; the ones before them do without, and there the dummy counts as an enemy.
 */
#include "character/health/hit_entity.h"
#include "character/human/attack_state.h"
#include "city/factions/factions_manager.h"
#include "combat/targeting/target_manager.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "platform/physics/collider.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// A shooter with a pistol of 12 rounds and 30 in reserve, facing three targets down +Z: a sturdy dummy at 5 units
/// and, behind a wall at 8, another one.
class RangedWeaponTest : public GameTest {
protected:
    // The scene has to stand before the look-ups, and the controller is initialised before a test
    // picks a slot. The pistol's 42 spare rounds first fill its cartridge of 12, which leaves the
    // 30 in reserve that the tests count from.
    RangedWeaponTest()
    {
        Build(R"({"children": [
            {"name": "Targets", "TargetManager": {"ShootingLayerMask": ["Default", "Character"]}},
            {"name": "Shooter", "HitEntity": {"Health": {"Max": 100, "Current": 100}},
             "WeaponController": {"WeaponSet": {"Slots": [
                 {"WeaponSlotType": "None", "WeaponInstance": "Gun:RangedWeapon", "Placeholder": "."},
                 {"WeaponSlotType": "Main", "WeaponInstance": "Shotgun:RangedWeapon", "Placeholder": "."}]}},
             "children": [
                {"name": "Gun", "position": [0, 1, 0], "active": false, "RangedWeapon": {"Damage": 10, "AttackDelay": 0.2,
                 "AmmoCartridgeCapacity": 12, "AmmoOutOfCartridgeCount": 42, "RechargeDelay": 1, "AttackDistance": 50},
                 "children": [{"name": "Muzzle", "position": [0, 0, 0.3]}]},
                {"name": "Shotgun", "position": [0, 1, 0], "active": false, "RangedWeapon": {"Damage": 4, "AttackDelay": 1,
                 "RangedWeaponType": "Shotgun", "ShotgunBulletsCount": 8, "ScatterAngle": 2, "AmmoCartridgeCapacity": 6,
                 "AmmoOutOfCartridgeCount": 6, "AttackDistance": 50},
                 "children": [{"name": "Muzzle", "position": [0, 0, 0.3]}]}]},
            {"name": "Dummy", "position": [0, 0, 5], "layer": "Character", "BoxCollider": {"center": [0, 1, 0], "size": [3, 2, 0.5]},
             "HitEntity": {"Health": {"Max": 1000, "Current": 1000}}},
            {"name": "Wall", "position": [0, 1, 8], "BoxCollider": {"size": [4, 4, 0.5]}},
            {"name": "Hidden", "position": [0, 0, 10], "layer": "Character", "BoxCollider": {"center": [0, 1, 0], "size": [1, 2, 0.5]},
             "HitEntity": {"Health": {"Max": 100, "Current": 100}}}]})");
        controller = FindInScenes<WeaponController>();
        // Both guns are built inactive, so the search has to include inactive objects. The tests
        // rely on it finding Gun, with its 12 rounds, and not Shotgun.
        gun = FindInScenes<RangedWeapon>(Inactive::Include);
        targets = FindInScenes<TargetManager>();
        controller->Initialization();
        RunFrames(2);
    }

    /// Fires along +Z from the muzzle as the animation would, once the delay allows.
    void Shoot(int times = 1)
    {
        for (int shot = 0; shot < times; ++shot) {
            // 0.21 seconds just clears the pistol's AttackDelay of 0.2. It would not clear the
            // shotgun's delay of 1, so the shotgun test waits on its own.
            RunSeconds(0.21);
            controller->InvokedAttack();
        }
    }

    Ref<WeaponController> controller;
    Ref<RangedWeapon> gun;
    Ref<TargetManager> targets;
};

TEST_F(RangedWeaponTest, ShotsTakeACartridgeEachAndAnEmptyOneReloadsFromTheReserveAfterTheDelay)
{
    controller->Attack(Vector3(0, 0, 1));
    EXPECT_EQ(gun->AmmoCountText(), "12 / 30");
    Shoot(12);
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 0);
    EXPECT_EQ(Named<HitEntity>("Dummy")->Health.Current, 1000 - 12 * 10);
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::Idle) << "within the delay of the last shot";
    RunSeconds(0.21);
    // This call starts the reload of one second. The shot below comes 0.5 + 0.21 = 0.71 seconds
    // into it and is refused; 0.6 more makes 1.31, and the 12 rounds moved leave 30 - 12 = 18.
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::Recharge);
    RunSeconds(0.5);
    Shoot();
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 0) << "nothing fires during the reload";
    RunSeconds(0.6);
    EXPECT_EQ(gun->AmmoCountText(), "12 / 18");
}

TEST_F(RangedWeaponTest, PuttingAwayInTheMiddleOfAReloadReturnsTheCartridgeAndRefillsNothing)
{
    controller->Attack(Vector3(0, 0, 1));
    Shoot(12);
    RunSeconds(0.21);
    // Called for its effect: the returned state is dropped, but the reload begins here, as the
    // assertion below confirms.
    gun->GetRangedAttackState();
    ASSERT_TRUE(gun->IsRecharging);
    controller->ChooseSlot(1);
    // 1.5 seconds outlast the whole reload, so one that went on in the put-away gun would show as
    // a reserve of 18 instead of 30.
    RunSeconds(1.5);
    EXPECT_FALSE(gun->IsRecharging);
    EXPECT_EQ(gun->Reserve(), 30) << "the whole reserve is back, as saved";

    controller->ChooseSlot(0);
    EXPECT_EQ(gun->AmmoCountText(), "12 / 18") << "taking it up again reloads at once";
}

TEST_F(RangedWeaponTest, AShotgunShotSpendsOneRoundOnEightSeparateHits)
{
    controller->ChooseSlot(1);
    controller->Attack(Vector3(0, 0, 1));
    const auto shotgun = controller->CurrentWeapon().As<RangedWeapon>();
    int hits = 0;
    const Tracked listener;
    // The event fires once per pellet with that pellet's damage, not once per shot with the sum of
    // 32. The muzzle is 4.45 units from a dummy 3 wide and 2 high, so the slight scatter carries
    // no pellet past it.
    Named<HitEntity>("Dummy")->DamageEvent.Add(&listener, [&](float damage, Ref<HitEntity>) {
        EXPECT_EQ(damage, 4);
        ++hits;
    });
    RunSeconds(1.1);
    controller->InvokedAttack();
    EXPECT_EQ(shotgun->AmmoInCartridgeCount(), 5);
    EXPECT_EQ(hits, 8);
}

TEST_F(RangedWeaponTest, ARayTellsWhatItMet)
{
    const Ref<HitEntity> shooter = Named<HitEntity>("Shooter");
    const Ref<HitEntity> dummy = Named<HitEntity>("Dummy");
    struct Case {
        const char* what;
        Ray ray;
        TargetType type;
        Ref<HitEntity> entity;
        float length;
    };
    // Lengths run to the near face: 5 - 0.25 = 4.75 for the dummy and 8 - 0.25 = 7.75 for the
    // wall, which reaches up to 3 while the dummy ends at 2. A miss reports the full range of 20.
    const Case cases[] = {
        {"the dummy", {{0, 1, 0}, {0, 0, 1}}, TargetType::Enemy, dummy, 4.75f},
        {"nothing", {{0, 1, 0}, {0, 0, -1}}, TargetType::None, nullptr, 20},
        {"the wall, above the dummy", {{0, 2.5f, 0}, {0, 0, 1}}, TargetType::Default, nullptr, 7.75f},
        {"the shooter itself, in front of the dummy", {{0, 1, -3}, {0, 0, 1}}, TargetType::Default, nullptr, 2.5f},
    };
    // Being a child of the shooter makes this body the shooter's own: it stops a ray at z -0.5,
    // 2.5 units from -3, but is not named as an entity. The first two rays start inside it and
    // leave it unhindered.
    const Ref<Object> body = Object::Create("Body", &shooter->GetObject());
    body->SetPosition({0, 1, 0});
    body->AddComponent<BoxCollider>();
    for (const Case& c : cases) {
        const CastResult& result = targets->CastWithRay(shooter, c.ray, 20);
        EXPECT_EQ(result.TargetType, c.type) << c.what;
        EXPECT_EQ(result.HitEntity, c.entity) << c.what;
        EXPECT_NEAR(result.RayLength, c.length, 1e-3) << c.what;
    }
    // A dead target still stops the ray and is still named, but it no longer counts as an enemy.
    dummy->Die();
    const CastResult& dead = targets->CastWithRay(shooter, {{0, 1, 0}, {0, 0, 1}}, 20);
    EXPECT_EQ(dead.TargetType, TargetType::Default);
    EXPECT_EQ(dead.HitEntity, dummy);
}

TEST_F(RangedWeaponTest, AFriendInTheLineOfFireHoldsTheShotAndIsNeverReportedAsHit)
{
    Build(R"({"FactionsManager": {"m_RelationManager": {"type": "RelationManager",
        "m_DefaultPlayerRaltions": {"type": "PlayerRelationsList"}, "m_DefaultNPCRelations": {"type": "NpcRelationsList"}}}})");
    Named<HitEntity>("Shooter")->Faction = Faction::Police;
    Named<HitEntity>("Dummy")->Faction = Faction::Police;
    controller->Attack(Vector3(0, 0, 1));
    // Fired without any wait, and refused: the cartridge is still full below. The friend is
    // reported ahead of Idle, so the state does not depend on the delay.
    controller->InvokedAttack();
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::ShootInFriendly) << "also during the delay";
    Shoot(3);
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 12);
    const CastResult& result = targets->CastWithRay(Named<HitEntity>("Shooter"), {{0, 1, 0}, {0, 0, 1}}, 20);
    EXPECT_EQ(result.TargetType, TargetType::Default);
    EXPECT_EQ(result.HitEntity, Named<HitEntity>("Dummy"));

    Named<HitEntity>("Dummy")->Faction = Faction::Civilian;
    Shoot();
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 11) << "a neutral one may be shot";
}

TEST_F(RangedWeaponTest, TheShootersOwnBodyInTheAimIsNoFriendAndAnEmptyCartridgeStillReloads)
{
    Build(R"({"FactionsManager": {"m_RelationManager": {"type": "RelationManager",
        "m_DefaultPlayerRaltions": {"type": "PlayerRelationsList"}, "m_DefaultNPCRelations": {"type": "NpcRelationsList"}}}})");
    const Ref<HitEntity> shooter = Named<HitEntity>("Shooter");
    shooter->Faction = Faction::Police;
    // The shooter's body leans into the aim, as a staggering hero does before the camera.
    shooter->GetObject().SetLayer(Layers::Number("Character"));
    // The box reaches from z 0.5 to 1.5, in front of the muzzle at 0.3 and at its height. The aim
    // has to pass through it to find the dummy at 4.75, and its Character layer makes it part of
    // the shooting mask.
    shooter->GetObject().AddComponent<BoxCollider>()->SetCenter({0, 1, 1});
    Named<HitEntity>("Dummy")->Faction = Faction::Police;
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::ShootInFriendly) << "a friend beyond the body";

    Named<HitEntity>("Dummy")->Faction = Faction::Civilian;
    // The body stays in the aim during the reload. If it were taken for a friend, the state would
    // remain ShootInFriendly and the empty cartridge would never be refilled.
    gun->SetAmmoInCartridgeCount(0);
    RunSeconds(0.21);
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::Recharge);
    RunSeconds(1.1);
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 12);
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::Shoot);
}

} // namespace
} // namespace Game
