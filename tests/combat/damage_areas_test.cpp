/*
 * Checks areas that hurt whoever stands in them, and a grenade that leaves such an area behind. An
 * area keeps a list of the entities inside it and takes health from them once per tick, whatever
 * number of colliders they have. The first fixture switches the area's object on or calls
 * Activate, moves people in and out, and reads their loss. The second throws a pooled grenade and
 * follows contact, blast and fire until the pool has everything back. Waits run slightly past a
 * tick, so that the tick itself is surely included.
 */
#include "character/health/hit_entity.h"
#include "combat/areas/effect_area.h"
#include "combat/areas/effect_area_projectile.h"
#include "core/pools/pool_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// A permanent fire of radius 2 at the origin that burns 100 a second, with a sturdy man in it and, far off, a
/// passer-by of 250.
class DamageAreaTest : public GameTest {
protected:
    DamageAreaTest()
    {
        // The fire starts switched off, so a test chooses the moment of the first tick. The arm
        // has a collider of its own and passes damage to its parent, "..", which puts one man in
        // the fire with two colliders. His 10000 health outlasts the tests here.
        Build(R"({"children": [
            {"name": "Fire", "active": false, "SphereCollider": {"radius": 2},
             "DamageOverTimeArea": {"AffectedLayers": ["Character"], "TicPeriod": 1, "DamagePerTic": 100}},
            {"name": "Sturdy", "position": [0, 0, 1], "layer": "Character", "RigidBody": {"isKinematic": true},
             "BoxCollider": {"size": [0.5, 0.5, 0.5]}, "HitEntity": {"Health": {"Max": 10000, "Current": 10000}},
             "children": [{"name": "Arm", "position": [0.3, 0, 0], "layer": "Character", "BoxCollider": {"size": [0.2, 0.2, 0.2]},
                           "BodyPartDamageReciever": {"RerouteEntity": ".."}}]},
            {"name": "Passer", "position": [20, 0, 0], "layer": "Character", "RigidBody": {"isKinematic": true},
             "BoxCollider": {"size": [0.5, 0.5, 0.5]}, "HitEntity": {"Health": {"Max": 250, "Current": 250}}}]})");
        // The fire's object is off at this point, and a plain search would skip it.
        fire = FindInScenes<DamageOverTimeArea>(Inactive::Include);
        RunSeconds(0.5);
    }

    // The loss is measured from the maximum, which works because both people start at full health.
    float Lost(std::string_view name) const
    {
        const Ref<HitEntity> entity = Named<HitEntity>(name);
        return entity->Health.Max - entity->Health.Current;
    }

    Ref<DamageOverTimeArea> fire;
};

TEST_F(DamageAreaTest, APermanentFireBurnsWhileItsObjectIsOnAndHitsAnEntityOncePerTick)
{
    RunSeconds(2);
    EXPECT_EQ(Lost("Sturdy"), 0) << "nothing while switched off";
    fire->GetObject().SetActive(true);
    EXPECT_TRUE(fire->IsActive());
    // Ticks fall at 0, 1 and 2 s, and the extra 0.05 s makes sure of the last: 3 * 100 = 300.
    // Counting the arm separately would give 600.
    RunSeconds(2.05);
    EXPECT_EQ(Lost("Sturdy"), 300) << "at once and twice more, its arm rerouted to it and counted once";
    fire->GetObject().SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(Lost("Sturdy"), 300);
}

TEST_F(DamageAreaTest, AnEntityKilledOnTheThirdTickLeavesTheList)
{
    fire->GetObject().SetActive(true);
    // The fire is already going when the passer-by is put into it, so he enters a running area.
    RunSteps(1);
    Named<HitEntity>("Passer")->GetObject().SetPosition({0, 0, -1});
    // Time for three ticks. After two of them he has 250 - 200 = 50 left, and the third kills him.
    RunSeconds(3.05);
    EXPECT_TRUE(Named<HitEntity>("Passer")->IsDead());
    // Nobody moves him out again, so it is his death that takes him off the list.
    EXPECT_EQ(fire->AffectedHitEntitiesCount(), 1) << "only the sturdy one is left";
}

TEST_F(DamageAreaTest, SomeoneSwitchedOffInsideIsNotBurnedWhereverHeComesBack)
{
    fire->GetObject().SetActive(true);
    RunSeconds(1.05);
    Object& sturdy = Named<HitEntity>("Sturdy")->GetObject();
    // He is switched off first and moved afterwards, so he does not cross the edge of the fire
    // while he is on. The area has to drop him for being off, or it would go on burning him from
    // 30 units away.
    sturdy.SetActive(false);
    RunSteps(2);
    sturdy.SetPosition({30, 0, 0});
    sturdy.SetActive(true);
    const float before = Lost("Sturdy");
    RunSeconds(3);
    EXPECT_EQ(Lost("Sturdy"), before);
    sturdy.SetPosition({0, 0, 1});
    RunSeconds(1.05);
    EXPECT_GT(Lost("Sturdy"), before) << "walking back in lists him again";
}

// The bounds are set before Activate, which puts the radius at MinRadius. From 1 at one unit a
// second it reaches 4 after 3 s.
TEST_F(DamageAreaTest, AGrowingAreaStopsJustPastItsBoundAndStartsSmallAgainWhenReused)
{
    fire->MinRadius = 1;
    fire->MaxRadius = 4;
    fire->GrowPerSecond = 1;
    fire->EffectDuration = 5;
    fire->GetObject().SetActive(true);
    fire->Activate();
    RunSeconds(4);
    // Growth ends once the radius has passed the bound, and it is not cut back to it. The
    // overshoot is less than 0.05, so code that reads the radius must not expect exactly 4.
    EXPECT_GT(fire->Radius(), 4);
    EXPECT_LT(fire->Radius(), 4.05f);
    RunSeconds(1.1);
    EXPECT_FALSE(fire->IsActive());

    // At 3 units he is inside the grown radius of 4 but outside the first one of 1. The step lets
    // physics take in his move before the area is reused, so the count of 1 is the sturdy man
    // alone.
    Named<HitEntity>("Passer")->GetObject().SetPosition({0, 0, -3});
    RunSteps(1);
    fire->Activate();
    EXPECT_EQ(fire->Radius(), 1);
    EXPECT_EQ(fire->AffectedHitEntitiesCount(), 1) << "counted at the first radius, not the grown one";
}

/// A fire grenade thrown at a civilian by the hero's side.
class AreaProjectileTest : public GameTest {
protected:
    AreaProjectileTest()
    {
        // The grenade names the blast and the fire by their mounted names. The thrower has no
        // collider, so his own grenade cannot touch him.
        Mount("blast.json",
              R"({"Explosion": {"AffectedLayerMask": ["Character"], "ExplosionRange": 1, "MaxDamage": 10}})");
        Mount("fire.json", R"({"SphereCollider": {"radius": 2},
            "DamageOverTimeArea": {"AffectedLayers": ["Character"], "EffectDuration": 3, "TicPeriod": 1, "DamagePerTic": 5}})");
        Mount("incendiary.json", R"({"RigidBody": {"mass": 1, "useGravity": false}, "SphereCollider": {"radius": 0.15},
            "EffectAreaProjectile": {"ExplosionPrefab": "@blast", "ExplosionRange": 1, "ExplosionDamage": 10,
                                     "ProjectileDamage": 20, "AreaEffectPrefab": "@fire"}})");
        Build(R"({"children": [
            {"name": "Thrower", "HitEntity": {"Faction": "Player", "Health": {"Max": 100, "Current": 100}}},
            {"name": "Civilian", "position": [0, 0, 4], "layer": "Character", "BoxCollider": {"size": [1, 2, 1]},
             "HitEntity": {"Faction": "Civilian", "Health": {"Max": 1000, "Current": 1000}}}]})");
        RunFrames(2);
    }

    // Built as a member, so the pool exists before the constructor body mounts and builds
    // anything.
    Ref<PoolManager> pools = Make<PoolManager>();
};

TEST_F(AreaProjectileTest, ItStrikesExplodesAndLeavesAFireOwnedByTheThrowerThatGoesBackLater)
{
    const Ref<EffectAreaProjectile> grenade = pools->GetFromPool(Assets::Load<EffectAreaProjectile>("incendiary"));
    // Thrown by hand, without a weapon. At 10 units a second it meets the civilian's face at z 3.5
    // after about a third of a second, so 0.5 s later the fire is already burning.
    grenade->GetObject().GetComponent<RigidBody>()->SetVelocity({0, 0, 10});
    grenade->Init(Named<HitEntity>("Thrower"), -1, -1, DamageType::Explosion, 0);
    RunSeconds(0.5);
    const Ref<DamageOverTimeArea> fire = FindInScenes<DamageOverTimeArea>();
    ASSERT_TRUE(fire);
    EXPECT_TRUE(fire->IsActive());
    EXPECT_EQ(fire->Initiator(), Named<HitEntity>("Thrower"));
    const float struck = 1000 - Named<HitEntity>("Civilian")->Health.Current;
    EXPECT_GE(struck, 20) << "the contact, then the blast";
    // The fire was lit about 0.34 s after the throw and lasts 3 s, so it is out shortly before the
    // 3.5 s reached here.
    RunSeconds(3);
    EXPECT_FALSE(fire->IsActive());
    EXPECT_GT(1000 - Named<HitEntity>("Civilian")->Health.Current, struck) << "the fire burned meanwhile";
    // The grenade and its blast have gone back already. The fire does so some time after it stops
    // burning, so being inactive and being returned are two separate states.
    EXPECT_EQ(pools->ItemInUseCount(), 1) << "the spent fire waits";
    RunSeconds(5);
    EXPECT_EQ(pools->ItemInUseCount(), 0);
}

} // namespace
} // namespace Game
