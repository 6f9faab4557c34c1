/*
 * Checks how the people of the city behave from the first hit to calm or death: whom they fight or
 * flee, how they move, aim, strike, fall and hold their weapons. Most tests take an NPC from the
 * pool, hit it through its status, which swaps its pedestrian controller for the smart one, and
 * then run time and look at the action state, position, animator or health. NPCs, controllers and
 * weapons come from pools, so several tests check that nothing of one use leaks into the next.
 * Distances and waits are tuned to each other: changing one usually means changing the checks
 * after it.
 */
#include "character/health/hit_entity.h"
#include "city/entities/entity_manager.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/controllers/smart_humanoid_animation_controller.h"
#include "city/npc/controllers/smart_humanoid_controller.h"
#include "city/npc/controllers/smart_humanoid_weapon_controller.h"
#include "city/npc/specific_npc_links.h"
#include "city/npc/statuses/base_status_npc.h"
#include "combat/targeting/target_manager.h"
#include "combat/weapons/ranged_weapon.h"
#include "core/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/humanoid.h"
#include "platform/physics/rigid_body.h"
#include "tests/support/game_test.h"
#include "tests/support/nav_ground.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_status.h"

namespace Game {
namespace {

using ControllerType = BaseNPC::NPCControllerType;
using ActionState = SmartHumanoidController::ActionState;

/// People of the city on bare ground, and somebody who hits them.
class NpcTest : public GameTest {
protected:
    // The members declared further down are made before this body runs, so the attacker is already
    // there. The ground's box is one high and centred at -0.5, which puts its top at 0. The
    // attacker waits six metres towards -z, so fleeing from him at the origin means running
    // towards +z.
    NpcTest()
    {
        Build(R"({"name": "Ground", "layer": "Terrain", "position": [0, -0.5, 0], "scale": [200, 1, 200],
                  "BoxCollider": {}})");
        attacker->Faction = Faction::Player;
        attacker->Health.Setup(1000, 1000);
        attacker->GetObject().SetPosition({0, 0, -6});
        RunSteps();
    }

    Ref<BaseNPC> Spawn(std::string_view who, Vector3 at = {})
    {
        const Ref<BaseNPC> npc =
            pools->GetFromPool<BaseNPC>(Assets::Load<Object>(fmt::format("templates/city/npc/{}", who)), at);
        RunSteps();
        return npc;
    }

    // To be used once the NPC has been roused: the callers go on to use the result without
    // checking it.
    static Ref<SmartHumanoidController> Smart(const Ref<BaseNPC>& npc)
    {
        return npc->CurrentController().As<SmartHumanoidController>();
    }

    /// A gunman's quarry standing ten metres north of the origin, where the NPCs stand, with rounds to take.
    Ref<HitEntity> ShooterTenMetresNorth()
    {
        // The gunman's shots need this manager and its mask, which names both the target's layer
        // and the ground's.
        Build(R"({"TargetManager": {"ShootingLayerMask": ["Character", "Terrain"]}})");
        const Ref<Object> target = Build(R"({"name": "Target", "layer": "Character", "position": [0, 0, -10],
            "CapsuleCollider": {"center": [0, 0.9, 0], "height": 1.8, "radius": 0.3}})");
        const Ref<HitEntity> shooter = target->AddComponent<HitEntity>();
        shooter->Faction = Faction::Player;
        shooter->Health.Setup(1000, 1000);
        // The aim point, 1.2 above the feet, lies inside the capsule, which reaches from 0 to 1.8.
        shooter->NpcShootVectorOffset = {0, 1.2f, 0};
        return shooter;
    }

    // Strikes as the attacker and then lets 1.1 seconds pass, so that the NPC has made up its mind
    // when this returns. Those seconds count in any test that measures time from the hit; such
    // tests call OnHit themselves where the difference matters.
    void Hit(const Ref<BaseNPC>& npc, float damage)
    {
        npc->StatusNpc->OnHit(DamageType::MeleeHit, attacker, damage, npc->Position(), {0, 0, 1}, 0);
        RunSeconds(1.1);
    }

    Ref<PoolManager> pools = Make<PoolManager>("Pools");
    Ref<FactionsManager> factions =
        Build<FactionsManager>(R"({"FactionsManager": {"m_RelationManager": "@tables/city/relations"}})");
    Ref<HitEntity> attacker = Make<HitEntity>("Attacker");
};

TEST_F(NpcTest, APasserByWalksUntilHitAndThenACowardRunsFromTheAttacker)
{
    const Ref<BaseNPC> clerk = Spawn("clerk");
    EXPECT_EQ(clerk->CurrentControllerType(), ControllerType::Pedestrian);
    Hit(clerk, 10);
    EXPECT_EQ(clerk->CurrentControllerType(), ControllerType::Smart);
    EXPECT_EQ(Smart(clerk)->currentActionState, ActionState::RunOut);
    // The player's standing with the police falls by one for hitting a passer-by, without the
    // victim having to die.
    EXPECT_EQ(factions->GetPlayerRelationsValue(Faction::Police), -1);
    const float before = Distance(clerk->Position(), attacker->Position());
    RunSeconds(2);
    EXPECT_GT(Distance(clerk->Position(), attacker->Position()), before + 3);
}

TEST_F(NpcTest, ANeutralOneTurnsRoundWithoutSpinningFightsWhileHealthyAndRunsWhenHurt)
{
    const Ref<BaseNPC> docker = Spawn("docker");
    docker->GetObject().SetForward({0, 0, 1}); // the attacker stands behind
    Hit(docker, 10);
    EXPECT_EQ(Smart(docker)->currentActionState, ActionState::Enemy);
    RunSeconds(1);
    // A dot product above 0.9 means that he faces within about 26 degrees of the attacker.
    EXPECT_GT(Dot(docker->GetObject().Forward(), Normalized(attacker->Position() - docker->Position())), 0.9f);
    // The damage is worked out to leave 30 percent of full health whatever he has now: with 90 of
    // 100 left it would be 60, leaving 30.
    Hit(docker, docker->StatusNpc->Health.Current - docker->StatusNpc->Health.Max * 0.3f);
    EXPECT_EQ(Smart(docker)->currentActionState, ActionState::RunOut);
}

TEST_F(NpcTest, WithNobodyLeftToFightItCalmsDownAfterAFewSeconds)
{
    const Ref<BaseNPC> clerk = Spawn("clerk");
    Hit(clerk, 10);
    ASSERT_EQ(clerk->CurrentControllerType(), ControllerType::Smart);
    // Marking the attacker dead leaves the clerk without an enemy while his object stays where it
    // is.
    attacker->Dead = true;
    RunSeconds(2);
    // Two seconds are too few for calm and five are enough, so this pins the delay between the two
    // without fixing its exact length.
    EXPECT_EQ(clerk->CurrentControllerType(), ControllerType::Smart);
    RunSeconds(3);
    EXPECT_EQ(clerk->CurrentControllerType(), ControllerType::Pedestrian);
}

TEST_F(NpcTest, ASearchCutShortByANewScareStillCountsFromItsFirstStart)
{
    const Ref<BaseNPC> clerk = Spawn("clerk");
    Hit(clerk, 10);
    attacker->Dead = true;
    RunSeconds(2); // the half-second wait is over and the search has begun
    attacker->Dead = false;
    Hit(clerk, 1);
    ASSERT_EQ(clerk->CurrentControllerType(), ControllerType::Smart);
    attacker->Dead = true;
    // At the end of the first two seconds the search has run for 1.5; the hit adds 1.1 and the new
    // wait 0.5, which makes 3.1 seconds since it first began. The clerk calms down in time because
    // the count goes on from there and does not start again with the new scare.
    RunSeconds(2.5); // a new wait, then a search three seconds after the first began
    EXPECT_EQ(clerk->CurrentControllerType(), ControllerType::Pedestrian);
}

TEST_F(NpcTest, AKillByThePlayerIsACrimeEvenOfAHostileGangsterAndLeavesOneDeadBody)
{
    const Ref<BaseNPC> thug = Spawn("red_thug");
    Hit(thug, 1000);
    // The NPC itself has left the scene, and what lies there is a separate pooled object; the
    // count below would show anything of his that was not given back.
    EXPECT_FALSE(thug->GetObject().IsActive());
    EXPECT_EQ(factions->GetPlayerRelationsValue(Faction::Police), -1);
    EXPECT_EQ(pools->ItemInUseCount(), 1); // the body is all that is left
}

TEST_F(NpcTest, AGunmanShootsBackFromADistance)
{
    const Ref<HitEntity> shooter = ShooterTenMetresNorth();
    const Ref<BaseNPC> officer = Spawn("police_officer");
    officer->GetObject().SetForward({0, 0, -1});
    officer->StatusNpc->OnHit(DamageType::Bullet, shooter, 5, officer->Position(), {0, 0, 1}, 0);
    RunSeconds(4);
    EXPECT_EQ(Smart(officer)->currentActionState, ActionState::Enemy);
    EXPECT_LT(shooter->Health.Current, 1000);
    // He starts ten metres away, so at most half a metre of drift backwards is allowed.
    EXPECT_LT(Distance(officer->Position(), shooter->Position()), 10.5f); // it stood and fired
}

TEST_F(NpcTest, AGunmanShotFromBehindTurnsRoundWhereHeStandsWithoutSpinning)
{
    const Ref<HitEntity> shooter = ShooterTenMetresNorth();
    const Ref<BaseNPC> officer = Spawn("police_officer");
    officer->GetObject().SetForward({0, 0, 1});
    officer->StatusNpc->OnHit(DamageType::Bullet, shooter, 5, officer->Position(), {0, 0, 1}, 0);
    // He comes round over many frames: a spin of hundreds of degrees a step shows as a snap.
    float fastest = 0;
    // The largest turn between two neighbouring frames is kept. Looking at the end alone would
    // miss a spin that happens to finish in the right direction.
    Vector3 facing = officer->GetObject().Forward();
    for (int frame = 0; frame < 3 * 60; ++frame) {
        RunFrames(1);
        const Vector3 now = officer->GetObject().Forward();
        // Rounding can push the dot product of two equal directions just above 1, where the arc
        // cosine is not a number; the clamp keeps such a frame at 0 degrees.
        fastest = std::max(fastest, Degrees(std::acos(std::clamp(Dot(facing, now), -1.0f, 1.0f))));
        facing = now;
    }
    EXPECT_GT(Dot(officer->GetObject().Forward(), Vector3(0, 0, -1)), 0.9f) << "he faces the shooter";
    EXPECT_LT(fastest, 30) << "degrees in one frame";
}

TEST_F(NpcTest, TheSweepEndsLyingBodiesAsNobodysCrime)
{
    const Ref<BaseNPC> clerk = Spawn("clerk", {0, 0, 90});
    Hit(clerk, 10);
    const Ref<HumanoidStatusNPC> status = clerk->StatusNpc.As<HumanoidStatusNPC>();
    // The sweep looks for living ragdolls, so the clerk has to be lying down while still alive.
    status->ReplaceOnRagdoll(true);
    RunSteps();
    ASSERT_TRUE(status->CurrentRagdoll());
    // He lies about 90 metres from the centre: a radius of 80 misses him and one of 100 takes him
    // in. The first sweep proves that distance is respected, the second that the body is ended.
    EntityManager::Instance().ReturnAllLivingRagdollsAroundPoint({0, 0, 0}, 80);
    RunSeconds(0.3);
    EXPECT_FALSE(status->Dead); // out of reach
    EntityManager::Instance().ReturnAllLivingRagdollsAroundPoint({0, 0, 0}, 100);
    RunSeconds(0.3);
    EXPECT_TRUE(status->Dead);
    EXPECT_EQ(factions->GetPlayerRelationsValue(Faction::Police), -1); // the hit's crime, and no other
}

TEST_F(NpcTest, AKnockHurtsByItsSizeWhicheverWayItsContactFaces)
{
    const Ref<Object> kerb = Build(R"({"name": "Kerb", "layer": "Terrain", "BoxCollider": {}})");
    const Ref<BaseNPC> clerk = Spawn("clerk", {0, 0, 20});
    for (const float closing : {15.0f, -15.0f}) {
        // The collision is made by hand, with the contact normal straight up and the speed along
        // it, so that its sign is the one thing that differs between the two rounds. A speed of 15
        // costs 15 health either way.
        Collision knock{.collider = kerb->GetComponent<Collider>(),
                        .contacts = {{clerk->Position(), {0, 1, 0}}},
                        .relativeVelocity = {0, closing, 0}};
        // Read anew in each round, since the first knock has already lowered it.
        const float before = clerk->StatusNpc->Health.Current;
        static_cast<ContactListener&>(*clerk->StatusNpc).OnCollisionEnter(knock);
        EXPECT_FLOAT_EQ(clerk->StatusNpc->Health.Current, before - 15) << "closing at " << closing;
    }
}

} // namespace
} // namespace Game

namespace Game {
namespace {

TEST_F(NpcTest, AGunmanSideStepsAFriendInHisLineOfFire)
{
    const Ref<HitEntity> shooter = ShooterTenMetresNorth();
    // The colleague stands halfway between the two, three metres wide and 2.4 high, so a shot at
    // the height of 1.2 would pass through his middle. His faction makes him a friend of the
    // officer.
    const Ref<Object> colleague = Build(R"({"name": "Colleague", "layer": "Character", "position": [0, 0, -5],
        "BoxCollider": {"center": [0, 1.2, 0], "size": [3, 2.4, 0.5]}})");
    colleague->AddComponent<HitEntity>()->Faction = Faction::Police;
    const Ref<BaseNPC> officer = Spawn("police_officer");
    officer->GetObject().SetForward({0, 0, -1});
    officer->StatusNpc->OnHit(DamageType::Bullet, shooter, 5, officer->Position(), {0, 0, 1}, 0);
    bool strafed = false;
    for (int frame = 0; frame < 240 && !strafed; ++frame) {
        RunFrames(1);
        // The sign tells the side, and either side will do. The loop ends at the first strafe, so
        // the health check below covers the time before he gets a clear line.
        strafed = std::abs(officer->NPCAnimator->GetFloat(ParameterId("StrafeDir"))) > 0.5f;
    }
    EXPECT_TRUE(strafed) << "the shot is held and he steps aside";
    EXPECT_EQ(shooter->Health.Current, 1000) << "never through his colleague";
}

TEST_F(NpcTest, AFleeingCowardSprintsForTwoSecondsAndThenRuns)
{
    const Ref<BaseNPC> clerk = Spawn("clerk");
    // Struck directly and not through the helper, so that the waits below count from the hit: 1.4
    // seconds falls within the two of the sprint, and 1.4 + 1.6 = 3 lies well past it.
    clerk->StatusNpc->OnHit(DamageType::MeleeHit, attacker, 1, clerk->Position(), {0, 0, 1}, 0);
    RunSeconds(1.4);
    const auto gait = [&] { return clerk->NPCAnimator->GetFloat(ParameterId("Forward")); };
    ASSERT_EQ(Smart(clerk)->currentActionState, ActionState::RunOut);
    EXPECT_NEAR(gait(), 2.5f, 0.05f) << "a sprint at first";
    RunSeconds(1.6);
    EXPECT_NEAR(gait(), 1, 0.05f) << "a run once its sprint time is over";
}

TEST_F(NpcTest, ABrawlersFistLandsWhenItsClipSwingsAndMissesWhoStepsAway)
{
    // With another faction than the player's, he is a gangster brawling with the docker from a
    // metre and a half away.
    attacker->Faction = Faction::Gangster;
    const Ref<BaseNPC> docker = Spawn("docker", {0, 0, -4.5f});
    docker->GetObject().SetForward({0, 0, -1});
    Hit(docker, 1);
    const auto swinging = [&] { return docker->NPCAnimator->GetBool(ParameterId("DoMelee")); };
    float before = attacker->Health.Current;
    for (int step = 0; step < 300 && !swinging(); ++step) {
        // Taken before every step, so it holds the health from just before the step in which the
        // swing shows. Damage dealt at the start of the clip instead of at the blow would make the
        // two differ.
        before = attacker->Health.Current;
        RunSteps();
    }
    ASSERT_TRUE(swinging());
    EXPECT_EQ(attacker->Health.Current, before) << "nothing lands as the swing begins";
    // He is moved away while the arm is still swinging, so the reach has to be tested when the
    // fist lands and not when the swing was decided.
    attacker->GetObject().SetPosition({0, 0, -30});
    RunSeconds(0.8);
    EXPECT_EQ(attacker->Health.Current, before) << "the fist came down on empty air";

    // Put back at 1.2 metres in front of him, the attacker gives him time for at least one full
    // swing, which shows that the miss came from distance and not from blows that never land.
    attacker->GetObject().SetPosition(docker->Position() + docker->GetObject().Forward() * 1.2f);
    RunSeconds(3);
    EXPECT_LT(attacker->Health.Current, before) << "standing within reach, the blows land";
}

TEST_F(NpcTest, AFleeingNpcStepsRoundAWallInItsWayAndKeepsToThatSideAWhile)
{
    // The wall spans x from -2 to 2 with its near face at z = 3.75, right across the straight way
    // from the attacker.
    Build(R"({"name": "Wall", "layer": "ComplexStaticObject", "position": [0, 1, 4], "scale": [4, 2, 0.5],
              "BoxCollider": {}})");
    const Ref<BaseNPC> clerk = Spawn("clerk");
    clerk->GetObject().SetForward({0, 0, 1});
    Hit(clerk, 10);
    const Ref<SmartHumanoidController> smart = Smart(clerk);
    ASSERT_EQ(smart->currentActionState, ActionState::RunOut);
    bool evaded = false;
    float nearest = infinity; // of the attacker, behind it
    for (int step = 0; step < 240; ++step) {
        RunFrames(1);
        // The wall ends at 2, so 2.5 means that he has come out beyond it on one side.
        evaded = evaded || std::abs(clerk->Position().x) > 2.5f;
        // The smallest z over the whole run is kept: a turn back towards the attacker shows here
        // even if he has moved on by the end.
        nearest = std::min(nearest, clerk->Position().z);
    }
    EXPECT_TRUE(evaded) << "still behind the wall at x " << clerk->Position().x;
    EXPECT_GT(nearest, 2) << "it never turned back towards the attacker";
    RunSeconds(5);
    EXPECT_GT(clerk->Position().z, 6) << "and then on past the wall";
}

TEST_F(NpcTest, AFleeingNpcHeadsAtOnceForTheWayRoundABuildingAlongTheWalkableGround)
{
    NavGround streets;
    streets.AddFloor({-40, 0, -40}, {40, 0, 40});
    // The gap in the walkable ground and the collider built below cover the same space, x from -15
    // to 15 and z from 3 to 10. If they differed, the path would lead into the wall or shy away
    // from nothing.
    streets.AddBlock({-15, 0, 3}, {15, 6, 10});
    Mount("streets.navmesh", streets.Bake());
    Build(R"({"NavMeshSurface": {"mesh": "@streets.navmesh"}})");
    Build(R"({"name": "Building", "layer": "ComplexStaticObject", "position": [0, 3, 6.5], "scale": [30, 6, 7],
              "BoxCollider": {}})");
    const Ref<BaseNPC> clerk = Spawn("clerk");
    clerk->GetObject().SetForward({0, 0, 1});
    Hit(clerk, 10);
    const Ref<SmartHumanoidController> smart = Smart(clerk);
    ASSERT_EQ(smart->currentActionState, ActionState::RunOut);
    // Fleeing has two forms, and this one follows a path on the navigation mesh; the test before
    // this had no mesh and got by with side-steps.
    EXPECT_TRUE(smart->FleesAlongAWay());
    // Straight away from the attacker lies the wall; the way out runs along it.
    EXPECT_GT(std::abs(clerk->Position().x), clerk->Position().z) << fmt::format("at {}", clerk->Position());
    float nearestFace = infinity;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        RunFrames(1);
        const Vector3 at = clerk->Position();
        // The near face at z = 3 matters only while he is within the building's width; what is
        // stored is the smallest gap left between him and it.
        if (std::abs(at.x) < 15)
            nearestFace = std::min(nearestFace, 3 - at.z);
    }
    EXPECT_GT(nearestFace, 0.5f) << "it ran into the wall";
    // Either he is beyond one of its ends or behind its back face at z = 10.
    EXPECT_TRUE(std::abs(clerk->Position().x) > 15 || clerk->Position().z > 10) << "not round the building";
}

TEST_F(NpcTest, ABlockedFrontStepsToTheFreeSideAndTheStepHoldsForItsTime)
{
    const Ref<BaseNPC> docker = Spawn("docker");
    docker->GetObject().SetForward({0, 0, 1});
    Hit(docker, 10);
    SmartHumanoidController& smart = *Smart(docker);
    const Vector3 ahead{0, 0, 1};
    // Taken once for all cases: no frame is run inside the loop, so he does not turn and his right
    // stays the same direction.
    const Vector3 right = docker->GetObject().Right();
    struct Case {
        bool right, left;
        float side; // +1 steps right, -1 left
    };
    // Right is the choice when both sides are free and again when both are blocked; he goes left
    // only when the right alone is blocked.
    for (const Case& blocked :
         {Case{false, false, 1}, Case{true, false, -1}, Case{false, true, 1}, Case{true, true, 1}}) {
        smart.DropSensorStatus();
        smart.UpdateSensorInfo(HumanoidSensorType::Front);
        if (blocked.right)
            smart.UpdateSensorInfo(HumanoidSensorType::Right);
        if (blocked.left)
            smart.UpdateSensorInfo(HumanoidSensorType::Left);
        const Vector3 step = smart.CalculateMoveVectorWithObstaclesAvoid(ahead, true, 1);
        EXPECT_GT(Dot(step, right) * blocked.side, 0.5f) << blocked.right << blocked.left;
        // Nothing in front any more: it keeps to the stashed side-step until its time is up.
        smart.DropSensorStatus();
        // The sensors are clear now, and the same vector still comes back. Without this hold he
        // would swing back to the obstacle as soon as it left the sensor and jitter there.
        EXPECT_NEAR(Distance(smart.CalculateMoveVectorWithObstaclesAvoid(ahead, false, 1), step), 0, 1e-4f);
        // Repeated calls use up the time of the side-step. Once it is over the wanted direction
        // comes back unchanged, which also leaves nothing of this case for the next.
        for (int frame = 0; frame < 70; ++frame)
            smart.CalculateMoveVectorWithObstaclesAvoid(ahead, true, 1);
        EXPECT_NEAR(Distance(smart.CalculateMoveVectorWithObstaclesAvoid(ahead, true, 1), ahead), 0, 1e-4f);
    }
}

} // namespace
} // namespace Game

namespace Game {
namespace {

TEST_F(NpcTest, EachKindFightsWithItsOwnWeaponSetAndAGunmanOutOfRoundsTakesHisFists)
{
    const Ref<BaseNPC> thug = Spawn("red_thug", {5, 0, 0});
    Hit(thug, 1);
    const Ref<SmartHumanoidWeaponController> club = Smart(thug)->WeaponController;
    ASSERT_EQ(club->Weapons.size(), 1u);
    EXPECT_TRUE(club->Melee()) << "one weapon is always held";

    const Ref<BaseNPC> officer = Spawn("police_officer");
    Hit(officer, 1);
    const Ref<SmartHumanoidWeaponController> weapons = Smart(officer)->WeaponController;
    ASSERT_EQ(weapons->Weapons.size(), 2u);
    const Ref<RangedWeapon> gun = weapons->Ranged();
    ASSERT_TRUE(gun) << "of two, the gun with rounds";
    EXPECT_TRUE(gun->GetObject().IsWithin(*officer->SpecificNpcLinks->RightHand)) << "held in his right hand";
    // Remembered before it is emptied, to compare with what the gun has when it is taken from the
    // pool again.
    const int reserve = gun->AmmoOutOfCartridgeCount;

    // Both the reserve and the cartridge must be empty: with rounds left in reserve he would still
    // have something to reload.
    gun->AmmoOutOfCartridgeCount = 0;
    gun->SetAmmoInCartridgeCount(0);
    RunFrames(2);
    EXPECT_TRUE(weapons->Melee()) << "out of rounds, his fists";
    EXPECT_FALSE(weapons->ActivateWeaponByType(WeaponArchetype::Ranged)) << "and no way back to the empty gun";

    // Calmed down and roused again, he takes the same set from the pool, its reserve as it began, and his controller
    // is all the gun reports its shots and hits to, whoever listened to it in between.
    officer->ChangeController(ControllerType::Pedestrian);
    // These listeners are added while no smart controller holds the gun; they must be gone once he
    // takes it up again.
    int strayShots = 0, strayHits = 0;
    gun->PerformAttackEvent.Add(attacker.Get(), [&] { ++strayShots; });
    gun->InflictDamageEvent.Add(attacker.Get(), [&] { ++strayHits; });
    officer->ChangeController(ControllerType::Smart);
    // The checks after this rest on the pool giving back the very same gun, so that is made
    // certain first.
    ASSERT_EQ(Smart(officer)->WeaponController->Ranged(), gun);
    EXPECT_EQ(gun->AmmoOutOfCartridgeCount, reserve);
    EXPECT_TRUE(gun->GetObject().IsWithin(*officer->SpecificNpcLinks->RightHand));
    const float health = attacker->Health.Current;
    // The gun's events are raised by hand, so what follows depends on who listens and not on aim
    // or timing.
    gun->PerformAttackEvent(gun);
    gun->InflictDamageEvent(gun, officer->StatusNpc, attacker, attacker->Position(), {0, 0, -1}, 0);
    EXPECT_EQ(strayShots + strayHits, 0);
    EXPECT_LT(attacker->Health.Current, health) << "his own listener deals the hit";
}

TEST_F(NpcTest, AManiacsFlagStaysWithHimAndNotWithThePooledController)
{
    const Ref<BaseNPC> guard = Spawn("docker");
    guard->ChangeController(ControllerType::Smart);
    const Ref<SmartHumanoidController> controller = Smart(guard);
    controller->IsFCKingManiac = true; // as a maniac's respawn point leaves him
    // Giving the NPC back gives back his controller as well, with the flag still set by hand just
    // before.
    pools->ReturnToPool(guard);
    RunSteps();
    const Ref<BaseNPC> passerBy = Spawn("docker", {20, 0, 0});
    passerBy->ChangeController(ControllerType::Smart);
    // If the pool gave out another controller, the check below would pass without proving
    // anything.
    ASSERT_EQ(Smart(passerBy), controller) << "the pool hands the same controller on";
    EXPECT_FALSE(Smart(passerBy)->IsFCKingManiac);
}

TEST_F(NpcTest, TheDriverOfAnArmouredVehicleIsFoughtThroughTheVehicle)
{
    for (const bool armoured : {true, false}) {
        const Ref<Object> vehicle = Build(R"({"name": "Vehicle", "position": [0, 0, -8], "DrivableVehicle": {},
            "children": [{"name": "Hull", "VehicleStatus": {}}, {"name": "Seat", "DriverStatus": {}}]})");
        const Ref<DriverStatus> seat = vehicle->Find("Seat")->GetComponent<DriverStatus>();
        const Ref<VehicleStatus> hull = vehicle->Find("Hull")->GetComponent<VehicleStatus>();
        // The seat and the hull are set to agree: behind armour the driver cannot be hit, without
        // it he can. Both belong to the player's side, so the choice between them does not come
        // from the faction.
        seat->Init(nullptr, !armoured);
        hull->IsArmored = armoured;
        seat->Faction = hull->Faction = Faction::Player;
        const Ref<BaseNPC> officer = Spawn("police_officer");
        officer->StatusNpc->OnHit(DamageType::Bullet, seat, 1, officer->Position(), {0, 0, 1}, 0);
        float range = 0;
        // No step runs after the hit, so the smart controller must already be in place when OnHit
        // returns.
        const Ref<HitEntity> chosen = Smart(officer)->FindNearesEnemyTarget(range);
        if (armoured)
            EXPECT_EQ(chosen, hull.As<HitEntity>()) << "bullets do not reach the driver behind armour";
        else
            EXPECT_EQ(chosen, seat.As<HitEntity>()) << "a driver who can be hit is fought himself";
        // Vehicle and officer both go before the second round, or the armoured hull could still be
        // found as a target there.
        Destroy(vehicle);
        pools->ReturnToPool(officer);
        RunSteps();
    }
}

TEST_F(NpcTest, OnlyThePlayersOwnVehicleMayStandInAGunmansSightLine)
{
    const Ref<BaseNPC> officer = Spawn("police_officer");
    Hit(officer, 1);
    // The attacker gets an aim point at chest height; the wall and the car below are both placed
    // so that a line at 1.2 runs through them at the halfway mark.
    attacker->NpcShootVectorOffset = {0, 1.2f, 0};
    const Ref<SmartHumanoidController> smart = Smart(officer);
    EXPECT_TRUE(smart->TargetInSightLine(attacker)) << "nothing between them";

    const Ref<Object> wall = Build(R"({"name": "Wall", "layer": "SimpleStaticObject", "position": [0, 1, -3],
        "BoxCollider": {"size": [4, 3, 0.3]}})");
    RunSteps();
    EXPECT_FALSE(smart->TargetInSightLine(attacker)) << "a wall hides him";
    Destroy(wall);

    const Ref<Object> car = Build(R"({"name": "Car", "layer": "BigDynamic", "position": [0, 1, -3],
        "RigidBody": {"isKinematic": true}, "BoxCollider": {"size": [4, 1.5, 2]}, "children": [{"name": "Someone"}]})");
    RunSteps();
    EXPECT_FALSE(smart->TargetInSightLine(attacker)) << "a car of somebody else's";
    // The tag is on a child and not on the car itself, so whoever sits inside decides whose car it
    // is. No step runs in between: the tag is read when the question is asked.
    car->Find("Someone")->SetTag("Player");
    EXPECT_TRUE(smart->TargetInSightLine(attacker)) << "the hero's own car is fired through";
}

TEST_F(NpcTest, AFighterThrownUpFallsHeavierThanTheWorldLandsOnceAndStandsGrippingTheGround)
{
    const Ref<BaseNPC> clerk = Spawn("clerk");
    Hit(clerk, 10);
    const Ref<SmartHumanoidAnimationController> body = Smart(clerk)->AnimationController;
    const Ref<Collider> capsule = clerk->GetComponent<Collider>();
    EXPECT_EQ(capsule->material, body->ZeroFrictionMaterial) << "running, it slides along what it meets";
    std::vector<float> landings;
    body->OnFallImpactCallback.Add(clerk.Get(), [&](float speed) { landings.push_back(speed); });

    clerk->GetObject().SetPosition(clerk->Position() + Vector3(0, 6, 0));
    // Any speed left from running is taken away, so the drop measured below is due to gravity
    // alone.
    clerk->NPCRigidbody->SetVelocity({});
    const float top = clerk->Position().y;
    // The fall is measured over exactly half a second from rest. A drop of more than 2 in that
    // time takes a pull of over 16, against the world's 9.81.
    RunSeconds(0.5);
    EXPECT_FALSE(body->OnGround());
    EXPECT_TRUE(clerk->NPCRigidbody->UsesGravity());
    // The world alone would have pulled it down 1.23 in half a second.
    EXPECT_GT(top - clerk->Position().y, 2.0f);
    RunSeconds(1.5);
    EXPECT_TRUE(body->OnGround());
    EXPECT_FALSE(clerk->NPCRigidbody->UsesGravity()) << "on the ground the ray holds it, not gravity";
    EXPECT_NEAR(clerk->Position().y, 0, 0.05f);
    // One landing makes one report: a bounce or a second ground contact counted as another fall
    // would show here.
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_GT(landings[0], 6);

    // Thrown up again, it keeps its ground state until it falls.
    clerk->NPCRigidbody->SetVelocity({0, 4, 0});
    // Called by hand without a physics step, so the speed just set is exactly what it sees: 4
    // upwards, which is not a fall.
    body->Move({.LookPos = clerk->Position()});
    EXPECT_TRUE(body->OnGround());
    // Standing still, it grips the ground.
    clerk->NPCRigidbody->SetVelocity({});
    body->Move({.LookPos = clerk->Position()});
    EXPECT_EQ(capsule->material, body->HighFrictionMaterial);
    clerk->ChangeController(ControllerType::Pedestrian);
    EXPECT_FALSE(capsule->material) << "calmed down, it lets go of the fight's grip and slide";
}

TEST_F(NpcTest, ARobotSmashesUnlessWhatItsProbeStrikesIsItselfARobotOrThePlayer)
{
    Build(R"({"TargetManager": {"ShootingLayerMask": ["Character", "Terrain"]}})");
    const Ref<BaseNPC> robot = Spawn("robot");
    Hit(robot, 10);
    const Ref<SmartHumanoidAnimationController> body = Smart(robot)->AnimationController;
    ASSERT_TRUE(body->GetObject().HasTag("Robot"));
    EXPECT_FALSE(body->HasRobotInFront());
    // With nothing in front the answer is to smash; a robot or the player ahead is the exception
    // that the cases below look for.
    EXPECT_TRUE(body->SmashesInsteadOfBlow());

    // A plate three metres ahead at the height of the probe; what counts is the tag of the plate, not of its owner.
    const auto plateAhead = [&](std::string_view ownerTag, std::string_view plateTag) {
        const Ref<Object> owner = Build(fmt::format(R"({{"name": "Owner", "tag": "{}", "children": [
            {{"name": "Plate", "tag": "{}", "layer": "Character", "BoxCollider": {{"size": [3, 3, 0.5]}}}}]}})",
                                                    ownerTag, plateTag));
        owner->SetPosition(body->Position() + body->GetObject().Forward() * 3.0f + Vector3(0, 3, 0));
        // Turned with the robot, the plate faces it squarely wherever it has turned to since the
        // hit.
        owner->SetRotation(body->GetObject().Rotation());
        RunSteps();
        return owner;
    };
    // In the last two cases the owner carries the tag and the plate does not, and the probe must
    // not look up to the parent.
    for (const auto& [ownerTag, plateTag, facing] : std::vector<std::tuple<std::string, std::string, bool>>{
             {"", "Robot", true}, {"", "Player", true}, {"Player", "", false}, {"Robot", "", false}}) {
        const Ref<Object> owner = plateAhead(ownerTag, plateTag);
        EXPECT_EQ(body->HasRobotInFront(), facing) << ownerTag << " owning a plate tagged " << plateTag;
        EXPECT_EQ(body->SmashesInsteadOfBlow(), !facing);
        // Destroyed and stepped away before the next case, or the probe could strike the old plate
        // first.
        Destroy(owner);
        RunSteps();
    }
}

TEST_F(NpcTest, AnNpcFindsItsOwnLinksAsItLoadsAndHoldsItsGunWhereItsPalmClosesOnTheGrip)
{
    const Ref<BaseNPC> gunman = Spawn("violet_punk");
    const Ref<SpecificNPCLinks> links = gunman->SpecificNpcLinks;
    ASSERT_TRUE(links);
    EXPECT_EQ(gunman->NPCAnimator, gunman->GetComponent<Animator>());
    EXPECT_EQ(gunman->NPCRigidbody, gunman->GetComponent<RigidBody>());
    EXPECT_EQ(gunman->StatusNpc, gunman->GetComponent<BaseStatusNPC>());
    EXPECT_TRUE(gunman->WaterSensor);
    for (const auto& [bone, link] :
         std::vector<std::pair<HumanBone, Ref<Object>>>{{HumanBone::Hips, links->Hips},
                                                        {HumanBone::Head, links->Head},
                                                        {HumanBone::LeftHand, links->LeftHand},
                                                        {HumanBone::RightHand, links->RightHand}}) {
        ASSERT_TRUE(link) << EnumName(bone);
        // The links have to match the bones of the animator itself; an object that merely bears a
        // similar name elsewhere would not do.
        EXPECT_EQ(link, gunman->NPCAnimator->Bone(bone));
    }
    // The body's capsule and the hit box inside it, and no sensor.
    const Ref<Object> hitBox = gunman->GetObject().Find("HitBox");
    ASSERT_EQ(links->ModelColliders.size(), 2u);
    EXPECT_EQ(links->ModelColliders[0], gunman->GetComponent<Collider>());
    EXPECT_EQ(links->ModelColliders[1], hitBox->GetComponent<Collider>());
    // A hit on the box is passed on to the status, so that striking a body part hurts the NPC as a
    // whole.
    EXPECT_EQ(hitBox->GetComponent<BodyPartDamageReciever>()->RerouteEntity, gunman->StatusNpc);

    Hit(gunman, 1);
    const Ref<Weapon> pistol = Smart(gunman)->WeaponController->CurrentWeapon();
    ASSERT_TRUE(pistol);
    // The weapon hangs on a child of the hand bone that bears the same name as the link, not on
    // the bone itself.
    EXPECT_EQ(pistol->GetObject().Parent(), links->RightHand->Find("RightHand"));
    for (const auto& [bone, grip, placeholder] :
         std::vector<std::tuple<Ref<Object>, std::string_view, std::string_view>>{
             {links->RightHand, "grip.R", "RightHand"}, {links->LeftHand, "grip.L", "LeftHand"}}) {
        const Ref<Object> socket = bone->Find(grip);
        const Ref<Object> hand = bone->Find(placeholder);
        ASSERT_TRUE(socket && hand) << grip;
        EXPECT_LT(Distance(hand->Position(), socket->Position()), 0.002f) << grip;
        // A rotation and its negative turn the same way, so the sign is dropped. Above 0.9999 the
        // two differ by less than about 1.7 degrees.
        EXPECT_GT(std::abs(Dot(hand->Rotation(), socket->Rotation())), 0.9999f) << grip;
    }
}

TEST_F(NpcTest, AFighterTurnsHisHeadToWhatHeLooksAt)
{
    const Ref<BaseNPC> docker = Spawn("docker");
    Hit(docker, 10);
    const Ref<SmartHumanoidAnimationController> body = Smart(docker)->AnimationController;
    const Ref<Object> head = docker->NPCAnimator->Bone(HumanBone::Head);
    ASSERT_TRUE(head);
    // Gives 1 when the head points straight at the point and about 0 when it lies square to the
    // side.
    const auto lookingAt = [&](Vector3 point) { return Dot(head->Forward(), Normalized(point - head->Position())); };
    // At the height of the head, so that turning sideways is enough and no nod is needed.
    const Vector3 side = head->Position() + docker->GetObject().Right() * 4.0f;
    const float before = lookingAt(side);
    const Ref<Object> target = Build(R"({"name": "Target"})");
    target->SetPosition(side);
    body->LookTarget = target;
    RunFrames(3);
    EXPECT_EQ(body->HeadLookPosition(), side);
    EXPECT_GT(lookingAt(side), before + 0.4f) << "the head turned from " << before;
}

} // namespace
} // namespace Game
