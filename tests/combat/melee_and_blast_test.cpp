/*
 * Checks two ways of hurting several people at once, a melee swing and a blast. A swing goes
 * through the WeaponController and opens a trigger volume for part of its length, and whoever is
 * in it is hit once. A blast does its work inside Init: it measures the distance to the entities
 * in range, leaves out those behind a wall and returns to its pool. Both must count an entity once
 * even when several of its colliders are touched.
 */
#include "character/health/hit_entity.h"
#include "character/human/attack_state.h"
#include "combat/explosions/explosion.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/pools/pool_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// A fighter whose bat swing of 1 s reaches two people standing in its volume.
class MeleeWeaponTest : public GameTest {
protected:
    MeleeWeaponTest()
    {
        // The volume is 3 wide around (0, 1, 1), which takes in Left at x -1 and Right at x 1,
        // while Late waits outside at z 9. Right has a capsule and an arm box, so he would be hit
        // twice if colliders were counted.
        Build(R"({"children": [
            {"name": "Fighter", "HitEntity": {},
             "WeaponController": {"WeaponSet": {"Slots": [{"WeaponSlotType": "None", "WeaponInstance": "Bat:MeleeWeapon", "Placeholder": "."}]}},
             "children": [{"name": "Bat", "active": false,
                "MeleeWeapon": {"Damage": 15, "AttackDelay": 1, "MeleeAnimations": [
                    {"AnimationState": "DoubleArmHit1", "DamageTrigger": "Volume", "AnimationLength": 1}]},
                "children": [{"name": "Volume", "position": [0, 1, 1], "layer": "IgnoreRaycast",
                              "BoxCollider": {"isTrigger": true, "size": [3, 1, 1]}, "MeleeDamageTrigger": {}}]}]},
            {"name": "Left", "position": [-1, 1, 1], "RigidBody": {"isKinematic": true}, "SphereCollider": {"radius": 0.3},
             "HitEntity": {"Health": {"Max": 100, "Current": 100}}},
            {"name": "Right", "position": [1, 1, 1], "RigidBody": {"isKinematic": true}, "CapsuleCollider": {"radius": 0.3},
             "HitEntity": {"Health": {"Max": 100, "Current": 100}},
             "children": [{"name": "Arm", "position": [0.2, 0, 0], "BoxCollider": {"size": [0.2, 0.2, 0.2]}}]},
            {"name": "Late", "position": [0, 1, 9], "RigidBody": {"isKinematic": true}, "SphereCollider": {"radius": 0.3},
             "HitEntity": {"Health": {"Max": 100, "Current": 100}}}]})");
        controller = FindInScenes<WeaponController>();
        // The bat is still switched off here, so the search has to include inactive objects.
        bat = FindInScenes<MeleeWeapon>(Inactive::Include);
        controller->Initialization();
        RunFrames(2);
    }

    float Health(std::string_view name) { return Named<HitEntity>(name)->Health.Current; }

    Ref<WeaponController> controller;
    Ref<MeleeWeapon> bat;
};

TEST_F(MeleeWeaponTest, ASwingHitsEachOneOnceAfterAFifthOfItsLength)
{
    // Past the AttackDelay of 1 s. Until then the weapon answers Idle, and when ready it answers
    // with the swing to use.
    RunSeconds(1.1);
    ASSERT_EQ(bat->GetMeleeAttackState(), MeleeAttackState::DoubleArmHit1);
    controller->MeleeWeaponAttack(static_cast<int>(MeleeAttackState::DoubleArmHit1));
    EXPECT_EQ(bat->GetMeleeAttackState(), MeleeAttackState::Idle);
    // A fifth of the 1 s swing is 0.2 s, so at 0.15 s the volume is not yet live.
    RunSeconds(0.15);
    EXPECT_EQ(Health("Left"), 100) << "nothing in the wind-up";
    // 0.85 s into the swing, well after the volume went live: 100 - 15 = 85.
    RunSeconds(0.7);
    EXPECT_EQ(Health("Left"), 85);
    EXPECT_EQ(Health("Right"), 85) << "once, whichever of its colliders were touched";
}

TEST_F(MeleeWeaponTest, AFighterKnockedDownInMidSwingLeavesNoLiveVolume)
{
    RunSeconds(1.1);
    controller->MeleeWeaponAttack(static_cast<int>(MeleeAttackState::DoubleArmHit1));
    // Half-way through the swing the volume is live, the moment at which being switched off
    // matters.
    RunSeconds(0.5);
    // Switching off cuts the swing short, so closing the volume cannot be left to the swing's
    // normal end. Coming back on must not find it still open.
    controller->GetObject().SetActive(false);
    controller->GetObject().SetActive(true);
    const Ref<HitEntity> passerBy = Named<HitEntity>("Late");
    // The very centre of the volume, so a live one would surely hit him. The 2 s that follow
    // outlast what was left of the swing.
    passerBy->GetObject().SetPosition({0, 1, 1});
    RunSeconds(2);
    EXPECT_EQ(passerBy->Health.Current, 100) << "walking into the bat afterwards hurts nobody";
}

/// A blast of range 10 and 100 damage at the origin, with people and a wall around it.
class ExplosionTest : public GameTest {
protected:
    ExplosionTest()
    {
        Mount("blast.json",
              R"({"Explosion": {"AffectedLayerMask": ["Character"], "ExplosionBlockerLayerMask": ["Default"],
                                 "ExplosionRange": 10, "MaxDamage": 100}})");
        // Near's box begins 2 units from the blast, and his head gives him a second collider in
        // range. Shielded is within range but has the wall between him and the origin. Far stands
        // beyond the range of 10.
        Build(R"({"children": [
            {"name": "Near", "position": [0, 0, 2.5], "layer": "Character", "BoxCollider": {"size": [1, 1, 1]},
             "HitEntity": {"Health": {"Max": 1000, "Current": 1000}},
             "children": [{"name": "Head", "position": [0, 1, 0], "layer": "Character", "BoxCollider": {}}]},
            {"name": "Shielded", "position": [-5.5, 0, 0], "layer": "Character", "BoxCollider": {},
             "HitEntity": {"Health": {"Max": 1000, "Current": 1000}}},
            {"name": "Wall", "position": [-3, 0, 0], "BoxCollider": {"size": [0.5, 4, 4]}},
            {"name": "Far", "position": [0, 0, 12], "layer": "Character", "BoxCollider": {},
             "HitEntity": {"Health": {"Max": 1000, "Current": 1000}}}]})");
        RunFrames(1);
    }

    // Init sets the blast off and gives it back to the pool, so the result is for that one call
    // and should not be kept.
    Ref<Explosion> Take() { return pools->GetFromPool(Assets::Load<Explosion>("blast")); }
    float Lost(std::string_view name) { return 1000 - Named<HitEntity>(name)->Health.Current; }

    Ref<PoolManager> pools = Make<PoolManager>();
};

TEST_F(ExplosionTest, DamageFallsOffToTheNearestPointOfEachEntityOnceAndWallsShield)
{
    Take()->Init(nullptr);
    // Damage falls in a straight line with distance: 100 * (1 - 2 / 10) = 80. Measuring to the
    // centre at 2.5 would give 75.
    EXPECT_NEAR(Lost("Near"), 80, 1e-3) << "2 units to its box, once for both colliders";
    EXPECT_EQ(Lost("Shielded"), 0);
    EXPECT_EQ(Lost("Far"), 0);
    EXPECT_EQ(pools->ItemInUseCount(), 0) << "back in its pool at once";
}

TEST_F(ExplosionTest, APooledBlastKeepsTheDamageAndRangeItWasLastGiven)
{
    // 50 * (1 - 2 / 4) = 25 for the box 2 units away.
    Take()->Init(nullptr, 50, 4);
    EXPECT_NEAR(Lost("Near"), 25, 1e-3);
    // The same blast comes out of the pool, still with 50 and 4, and takes another 25. With the
    // prefab's own figures the total would be 105. A caller that needs certain values must pass
    // them on each use.
    Take()->Init(nullptr);
    EXPECT_NEAR(Lost("Near"), 50, 1e-3);
}

} // namespace
} // namespace Game
