/*
 * Checks which target TargetManager settles on when something else is hit first: a car's hull
 * before its driver, or the hero's own body before a gangster. The first fixture casts a ray
 * directly with CastWithRay, while the second lets frames run and reads the AutoAimTarget that the
 * manager has picked by itself. Distances decide the outcomes, so the positions and collider sizes
 * in the scenes belong to the expected values.
 */
#include "character/health/hit_entity.h"
#include "character/player/player.h"
#include "city/factions/factions_manager.h"
#include "combat/targeting/target_manager.h"
#include "tests/support/game_test.h"
#include "vehicles/vehicle_status.h"

namespace Game {
namespace {

/// A hostile car 8 units down +Z, 4 long, with its driver's hit box near the front seat; a ray is cast at it from
/// the origin.
class VehiclePierceTest : public GameTest {
protected:
    // The hull spans z 8 to 12. The driver sits at 10 - 0.5 = 9.5 with a box 0.5 deep, so the
    // driver's near face is at 9.25, 1.25 units behind the hull's.
    VehiclePierceTest()
    {
        Build(R"({"children": [
            {"name": "Targets", "TargetManager": {"ShootingLayerMask": ["BigDynamic", "Character"]}},
            {"name": "Shooter", "HitEntity": {"Faction": "Player"}},
            {"name": "Car", "position": [0, 0, 10], "layer": "BigDynamic", "BoxCollider": {"size": [2, 1.5, 4]},
             "VehicleStatus": {"Faction": "Gangster"},
             "children": [{"name": "Driver", "position": [0, 0, -0.5], "layer": "Character",
                           "BoxCollider": {"size": [0.5, 1, 0.5]}, "HitEntity": {"Faction": "Gangster"}}]}]})");
        targets = FindInScenes<TargetManager>();
        RunFrames(2);
    }

    const CastResult& Cast()
    {
        return targets->CastWithRay(Named<HitEntity>("Shooter"), Ray{{0, 0, 0}, {0, 0, 1}}, 50);
    }

    // Member initialisers run before the constructor's body, so the relations that make a Gangster
    // hostile to the Player are in place before the car and the shooter are built.
    Ref<FactionsManager> factions =
        Build<FactionsManager>(R"({"FactionsManager": {"m_RelationManager": "@tables/city/relations"}})");
    Ref<TargetManager> targets;
};

TEST_F(VehiclePierceTest, ARayIntoAnEnemyCarGoesOnToTheDriverWithinFourUnits)
{
    const CastResult& result = Cast();
    EXPECT_EQ(result.TargetType, TargetType::Enemy);
    EXPECT_EQ(result.HitEntity, Named<HitEntity>("Driver"));
    // The result mixes two hits: entity and position belong to the driver, the length to the hull.
    // Code that needs the distance to the driver can't take it from RayLength.
    EXPECT_NEAR(result.HitPosition.z, 9.25f, 1e-3) << "the driver's own hit point";
    EXPECT_NEAR(result.RayLength, 8, 1e-3) << "the ray's length is that to the hull";
}

TEST_F(VehiclePierceTest, ADriverFartherInLeavesTheCarAsTheTarget)
{
    // Now the driver's near face is at 10 + 3 - 0.25 = 12.75, which is 4.75 units past the hull
    // and beyond the reach of four.
    Named<HitEntity>("Driver")->GetObject().SetLocalPosition({0, 0, 3});
    // The physics has to take a step before a cast can meet the driver's collider at its new
    // place.
    RunSteps();
    const CastResult& result = Cast();
    EXPECT_EQ(result.TargetType, TargetType::Enemy);
    EXPECT_TRUE(result.HitEntity.As<VehicleStatus>());
    EXPECT_NEAR(result.HitPosition.z, 8, 1e-3);
}

/// The camera pressed up behind the hero, whose body stands across the ray through the crosshair, with a gangster
/// further down that ray.
class CloseBehindTest : public GameTest {
protected:
    CloseBehindTest()
    {
        // The eye is at z -1.2 and height 1.5, and the hero's capsule begins at z -0.4, so it is
        // met after 0.8 units. The gangster's begins at 7.6 on the same line.
        Build(R"({"children": [
            {"name": "PlayerManager", "PlayerManager": {}},
            {"name": "PlayerInteractionsManager", "PlayerInteractionsManager": {}},
            {"name": "Eye", "tag": "MainCamera", "position": [0, 1.5, -1.2], "Camera": {}},
            {"name": "Hud", "Canvas": {}, "children": [
                {"name": "Rest", "Widget": {"anchor": "Center", "pivot": 0.5, "size": 4}},
                {"name": "Crosshair", "Widget": {"anchor": "Center", "pivot": 0.5, "size": 40}, "Image": {}}]},
            {"name": "Targets", "TargetManager": {"AimingLayerMask": ["Default", "Character"],
                                                  "CrosshairImage": "../Hud/Crosshair", "CrosshairStart": "../Hud/Rest"}},
            {"name": "Hero", "layer": "Character", "CapsuleCollider": {"center": [0, 1, 0], "height": 2, "radius": 0.4},
             "Player": {"Faction": "Player"}},
            {"name": "Gangster", "layer": "Character", "position": [0, 0, 8],
             "CapsuleCollider": {"center": [0, 1, 0], "height": 2, "radius": 0.4}, "HitEntity": {"Faction": "Gangster"}}]})");
        targets = FindInScenes<TargetManager>();
        RunSeconds(0.6);
    }

    Ref<TargetManager> targets;
};

TEST_F(CloseBehindTest, AutoAimLooksPastTheHerosOwnBody)
{
    ASSERT_TRUE(targets->AutoAimTarget) << "the gangster behind him is found";
    EXPECT_EQ(targets->AutoAimTarget->Name(), "Gangster") << "never the hero himself";

    // The crate fills z 3.5 to 4.5, between hero and gangster. The second wait gives the manager
    // time to drop a target it already holds.
    Build(R"({"name": "Crate", "position": [0, 1, 4], "BoxCollider": {"size": [1, 1, 1]}})");
    RunSeconds(0.6);
    EXPECT_FALSE(targets->AutoAimTarget) << "but whatever else stands between them hides him";
}

} // namespace
} // namespace Game
