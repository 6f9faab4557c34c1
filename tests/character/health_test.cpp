/*
 * Checks how hits, kills and defences change health, and how the hero's armour, animation state
 * and vehicle entry behave around them. Defence arithmetic is tested on plain values, HitEntity on
 * a single object, and the rest on a hero built with managers around it. Damage enters through
 * OnHit, Die or OnFallImpact and is read back from Health, LastDamage and the event listeners.
 * Setup calls put health and armour at known values before a hit, and errors that the sparse
 * scenes log are collected with TakeError.
 */
#include "character/animation/animation_controller.h"
#include "character/health/hit_entity.h"
#include "character/managers/body_armor_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "city/npc/statuses/base_status_npc.h"
#include "platform/physics/wheel_collider.h"
#include "quests/bus/game_event_manager.h"
#include "tests/support/game_test.h"
#include "vehicles/mech/drivable_mech.h"
#include "vehicles/tank/drivable_tank.h"
#include "vehicles/two_wheelers/bicycle.h"
#include "vehicles/two_wheelers/motorcycle.h"

namespace Game {
namespace {

// Adds entries in the given order and without merging equal types, which the first test relies on
// to get two for bullets.
Defence Of(std::initializer_list<std::pair<DamageType, float>> entries, float minLimit = 0, float maxLimit = 1)
{
    Defence defence;
    defence.MinLimit = minLimit;
    defence.MaxLimit = maxLimit;
    for (const auto& [type, multiplier] : entries)
        defence.defencePrimitives.push_back({type, multiplier});
    return defence;
}

TEST(DefenceTest, ReadsTheLastEntryAndWritesTheFirstWithinItsLimits)
{
    Defence twice = Of({{DamageType::Bullet, 0.2f}, {DamageType::Bullet, 0.6f}});
    EXPECT_FLOAT_EQ(twice.GetValue(DamageType::Bullet), 0.6f);
    EXPECT_FLOAT_EQ(twice.GetValue(DamageType::Water), 0);
    twice.SetValue(DamageType::Bullet, 1.5f);
    EXPECT_FLOAT_EQ(twice.defencePrimitives[0].DefenceMultiplier, 1) << "clamped to the maximum, in the first entry";
    // Reading still takes the last entry, so the value just written to the first one does not
    // show.
    EXPECT_FLOAT_EQ(twice.GetValue(DamageType::Bullet), 0.6f);
    twice.SetValue(DamageType::Energy, -1);
    EXPECT_FLOAT_EQ(twice.GetValue(DamageType::Energy), 0) << "a new entry, clamped to the minimum";
}

TEST(DefenceTest, SumsAddLimitsAndProductsStayWithinThem)
{
    // The limits are added along with the values, 1 + 1 = 2, so 1.25 is not cut back to 1 as it
    // would be in either operand.
    const Defence sum = Of({{DamageType::Bullet, 0.5f}}) + Of({{DamageType::Bullet, 0.75f}});
    EXPECT_FLOAT_EQ(sum.MaxLimit, 2);
    EXPECT_FLOAT_EQ(sum.GetValue(DamageType::Bullet), 1.25f);
    const Defence difference = Of({{DamageType::Bullet, 0.5f}}) - Of({{DamageType::Bullet, 0.25f}});
    EXPECT_FLOAT_EQ(difference.MaxLimit, 2) << "a difference adds the limits too";
    EXPECT_FLOAT_EQ(difference.GetValue(DamageType::Bullet), 0.25f);
    // A product keeps the limits of its operand: 0.4 x 3 is 1.2 and is clamped to 1.
    const Defence scaled = Of({{DamageType::Explosion, 0.4f}}) * 3;
    EXPECT_FLOAT_EQ(scaled.GetValue(DamageType::Explosion), 1);
}

class HitEntityTest : public GameTest {
protected:
    Ref<HitEntity> entity = Build<HitEntity>(R"({"name": "Target", "HitEntity": {"Health": {"Max": 100}}})");

    // Runs after the entity member has been built and fills its health to the maximum of 100.
    HitEntityTest() { entity->Health.Setup(); }
};

TEST_F(HitEntityTest, DefenceIgnoranceCancelsDefenceButNeverAddsDamage)
{
    entity->Defence = Of({{DamageType::Bullet, 0.25f}});
    // Damage is 100 x (1 - (0.25 - ignorance)), with the difference held at 0 or above: 0.1 leaves
    // a defence of 0.15 and 85 damage, and 0.3 would leave -0.05, which counts as 0 and gives 100,
    // not 105.
    const std::pair<float, float> cases[] = {{0.1f, 85}, {0.3f, 100}, {0, 75}};
    for (const auto& [ignorance, damage] : cases) {
        entity->Health.Setup(1000, 1000);
        entity->OnHit(DamageType::Bullet, {}, 100, {}, {}, ignorance);
        EXPECT_FLOAT_EQ(entity->LastDamage, damage) << "ignorance " << ignorance;
        EXPECT_FLOAT_EQ(entity->Health.Current, 1000 - damage);
    }
}

TEST_F(HitEntityTest, DiesOnceAndADeadEntityTakesNoHits)
{
    int deaths = 0;
    entity->DiedEvent.Add(entity.Get(), [&] { ++deaths; });
    entity->Defence = Of({{DamageType::Instant, 0.6f}});
    // Die deals Instant damage of twice the health and goes through defence: 200 x 0.4 is 80,
    // short of the 100 needed to kill.
    entity->Die();
    EXPECT_FALSE(entity->Dead) << "an Instant defence above a half outlives twice the health";
    entity->Defence = Of({});
    entity->Die();
    EXPECT_TRUE(entity->Dead);
    // Called by hand on an entity already dead, to show that its listeners are not told a second
    // time.
    entity->OnDieEventCaller();
    entity->OnHit(DamageType::Bullet, {}, 10, {}, {}, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(entity->LastDamageType, DamageType::Instant) << "a hit on the dead is not recorded";

    entity->Resurrect(false);
    EXPECT_FALSE(entity->Dead);
    EXPECT_FLOAT_EQ(entity->Health.Current, 100);
    entity->Initialization(false, false);
    entity->Die();
    EXPECT_EQ(deaths, 1) << "initialising drops the death listeners";
}

TEST_F(HitEntityTest, AnImmortalOneRecordsTheHitAndLosesNothing)
{
    entity->Immortal = true;
    int hits = 0;
    entity->DamageEvent.Add(entity.Get(), [&] { ++hits; });
    entity->Die();
    EXPECT_FALSE(entity->Dead);
    EXPECT_FLOAT_EQ(entity->Health.Current, 100);
    // The kill's 200 is still recorded, but an immortal entity neither loses health nor tells its
    // damage listeners.
    EXPECT_FLOAT_EQ(entity->LastDamage, 200);
    EXPECT_EQ(hits, 0);
}

/// A hero standing in an empty world, with body armour on.
class PlayerHealthTest : public GameTest {
protected:
    Ref<Object> world = Build(R"({"name": "World", "children": [
        {"name": "Managers", "PlayerManager": {}, "PlayerInteractionsManager": {},
         "BodyArmorManager": {"BodyArmor": {"Name": "BodyArmor"}}},
        {"name": "Hero", "RigidBody": {"mass": 75}, "CapsuleCollider": {"center": [0, 1, 0]}, "AnimationController": {},
         "PlayerSetuperHelper": {"Initializer": "."}, "PlayerInitializer": {},
         "Player": {"stats": {"upgradeValues": {"type": "UpgradeList", "m_Details": [
             {"stat": "Health", "values": [100]}, {"stat": "Stamina", "values": [100]}]}}}}]})");
    Ref<Player> hero = world->GetComponentInChildren<Player>();
    Ref<BodyArmorManager> armour = world->GetComponentInChildren<BodyArmorManager>();

    PlayerHealthTest()
    {
        EXPECT_TRUE(TakeError("Can't find agent"));
        // Far less than the hits that follow, so armour that took a mere share of the damage would
        // show.
        armour->BodyArmor.Setup(5, 100);
    }
};

TEST_F(PlayerHealthTest, ArmourTakesAWholeHitButNotAKill)
{
    hero->Health.Setup(30, 100);
    hero->OnHit(DamageType::Bullet, {}, 50, {}, {}, 0);
    EXPECT_FLOAT_EQ(hero->Health.Current, 30) << "any armour above 0 takes the whole hit";
    EXPECT_FLOAT_EQ(armour->BodyArmor.Current, 0);

    armour->BodyArmor.Setup(5, 100);
    // Water damage goes past the armour even while it has 5 left, so the full 10 come off the
    // health of 30.
    hero->OnHit(DamageType::Water, {}, 10, {}, {}, 0);
    EXPECT_FLOAT_EQ(hero->Health.Current, 20) << "armour does not take drowning";

    hero->Die();
    EXPECT_TRUE(hero->Dead) << "a kill goes past armour";
    EXPECT_FLOAT_EQ(armour->BodyArmor.Current, 5);
}

TEST_F(PlayerHealthTest, TheSeatsKillPassesTheHerosArmourByButItsHitsDoNot)
{
    Ref<Object> seat = Build(R"({"name": "Seat", "DriverStatus": {}})");
    Ref<DriverStatus> driver = seat->GetComponent<DriverStatus>();
    // Ties the seat to the hero, so hits on the seat are passed on to the hero's own health and
    // armour.
    driver->Init(hero->GetObject(), true);
    driver->OnHit(DamageType::Bullet, {}, 50, {}, {}, 0);
    EXPECT_FLOAT_EQ(hero->Health.Current, hero->Health.Max) << "the armour takes a hit through the seat";
    EXPECT_FLOAT_EQ(armour->BodyArmor.Current, 0);

    armour->BodyArmor.Setup(5, 100);
    driver->Die();
    EXPECT_TRUE(hero->Dead) << "a burst vehicle kills the hero in it";
    EXPECT_FLOAT_EQ(armour->BodyArmor.Current, 5);
}

TEST_F(PlayerHealthTest, AFallHurtsBySquaredSpeedAboveTenAndAJumpPaysOnce)
{
    armour->BodyArmor.Setup(0, 100);
    hero->Health.Setup(200, 200);
    // Exactly 10 still does no harm; damage begins above it.
    hero->OnFallImpact({0, -10, 0});
    EXPECT_FLOAT_EQ(hero->Health.Current, 200);
    hero->OnFallImpact({0, -20, 0});
    EXPECT_FLOAT_EQ(hero->Health.Current, 100) << "(20 - 10)^2 x 75 / 75";
    EXPECT_EQ(hero->LastDamageType, DamageType::Collision);

    // Every return to the default form initialises it again; a jump still costs 5.
    hero->Initialization(true, true);
    hero->Initialization(true, true);
    EXPECT_TRUE(TakeError("Can't find agent"));
    hero->GetComponent<AnimationController>()->JumpEvent();
    // Two initialisations that each added a jump listener would make this jump cost at least 10.
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, 95);
}

TEST_F(PlayerHealthTest, ADeathInFlightLetsGoOfWhatFlightHolds)
{
    Ref<AnimationController> controller = hero->GetComponent<AnimationController>();
    Ref<CapsuleCollider> capsule = hero->GetComponent<CapsuleCollider>();
    controller->RDCollInvulOnFly = controller->RDExpInvulOnFly = true;
    int stops = 0;
    controller->StopSuperFlyEvent.Add(controller.Get(), [&] { ++stops; });
    controller->StartSuperFlying();
    // Completes what a flight leaves changed: the two immunities, the lying capsule and the
    // running effect, which Reset has to undo together.
    controller->SetCapsuleToHorizontal();
    ASSERT_TRUE(hero->RDFullInvul());

    controller->Reset();
    EXPECT_FALSE(controller->IsSuperFlying);
    EXPECT_FALSE(hero->RDCollInvul()) << "a death in the air must not leave the hero immune for good";
    EXPECT_FALSE(hero->RDExpInvul());
    EXPECT_EQ(capsule->Direction(), CapsuleAxis::Y);
    EXPECT_EQ(stops, 1) << "the flight effect stops";
}

TEST_F(PlayerHealthTest, AFormComingBackRecordsItsStandingHeightAndDragOnlyOnce)
{
    Ref<AnimationController> controller = hero->GetComponent<AnimationController>();
    Ref<CapsuleCollider> capsule = hero->GetComponent<CapsuleCollider>();
    Ref<RigidBody> body = hero->GetComponent<RigidBody>();
    const float standing = capsule->Height();
    const float drag = body->drag;
    capsule->SetHeight(standing / 2); // crouched
    body->drag = drag + 5;            // flying
    // This initialisation comes while the capsule is halved and the drag raised. Taking those as
    // the standing values would put the centre at a quarter of the standing height and keep 5 too
    // much drag for good.
    controller->InicializeWithoutDestroyChildAnimator();
    EXPECT_FLOAT_EQ(capsule->Center().y, standing / 2) << "the capsule stands on the feet of the standing height";
    controller->ResetDrag();
    EXPECT_FLOAT_EQ(body->drag, drag);
}

TEST_F(PlayerHealthTest, ARefusedTankOrMechEntryLeavesTheHeroVisible)
{
    // The get-in button hides while an entry would be refused; its key may still come in the same frame.
    const Ref<Object> model = Build(R"({"name": "Model"})");
    model->SetParent(hero->GetObject());
    // The model is what an entry would hide, so its active flag shows whether a refused entry came
    // that far.
    hero->rootModel = model;
    const Ref<GameEventManager> quests =
        Build(R"({"name": "Quests", "GameEventManager": {}})")->GetComponent<GameEventManager>();
    EXPECT_TRUE(TakeError("The quest list cannot be read"));
    // An active massacre task makes the entry into a tank or mech be refused, which this test
    // needs.
    quests->MassacreTaskActive = true;
    const Ref<PlayerInteractionsManager> interactions = world->GetComponentInChildren<PlayerInteractionsManager>();
    for (const char* vehicle : {R"({"name": "Tank", "RigidBody": {}, "DrivableTank": {}})",
                                R"({"name": "Mech", "RigidBody": {}, "DrivableMech": {}})"}) {
        interactions->LastDrivableVehicle = Build(vehicle)->GetComponent<DrivableVehicle>();
        interactions->GetIntoVehicle();
        EXPECT_FALSE(interactions->MovePlayerToVehicle) << vehicle;
        EXPECT_TRUE(model->IsActiveSelf()) << "still to be seen beside the refused " << vehicle;
    }
}

TEST_F(PlayerHealthTest, ATwoWheelerIsStoodUpAndHeldUprightForTheHeroWalkingToIt)
{
    // The scene has no ground to stand on, so the flag for standing on it is set by hand before an
    // entry is asked for.
    hero->GetComponent<AnimationController>()->AnimOnGround = true;
    const Ref<PlayerInteractionsManager> interactions = world->GetComponentInChildren<PlayerInteractionsManager>();
    hero->GetObject().SetPosition({3, 0, 0});

    // Fallen over on its right side, its wheel stretched down to the kerb.
    const Ref<Object> moto = Build(R"({"name": "Motorbike", "position": [0, 0.3, 0], "rotation": [0, 0, 90],
        "RigidBody": {"mass": 200}, "DrivableMotorcycle": {"VehiclePoints": {"EnterFromPositions": ["#Right", "#Left"]}},
        "children": [{"name": "Right", "position": [1, 0, 0]}, {"name": "Left", "position": [-1, 0, 0]},
                     {"name": "Wheel", "WheelCollider": {"radius": 0.35}, "SimpleWheelController": {}}]})");
    const Ref<WheelCollider> wheel = moto->Find("Wheel")->GetComponent<WheelCollider>();
    wheel->radius = 0.49f;
    moto->GetComponent<RigidBody>()->FreezeRotation(FrozenAxes::None); // its last rider was thrown off
    moto->GetComponent<RigidBody>()->SetVelocity({0, -2, 1});
    interactions->LastDrivableVehicle = moto->GetComponent<DrivableVehicle>();
    interactions->GetIntoVehicle();
    // Checked right after the request, with no step run, so the request itself has to stand the
    // machine up, lift it by 1 from 0.3, and stop its motion.
    EXPECT_NEAR(moto->Up().y, 1, 1e-4f) << "turned upright";
    EXPECT_NEAR(moto->Position().y, 1.3f, 1e-4f) << "lifted off its side";
    EXPECT_FLOAT_EQ(wheel->radius, 0.35f) << "the wheel is back to its own size";
    EXPECT_EQ(moto->GetComponent<RigidBody>()->FrozenRotation(), FrozenAxes::Z) << "it cannot tip over again";
    EXPECT_EQ(Length(moto->GetComponent<RigidBody>()->Velocity()), 0);
    EXPECT_TRUE(hero->MoveToCar);
    // With the machine upright the entry points are at x = 1 and -1 and the hero at 3: 2 units
    // across the ground against 4.
    EXPECT_EQ(hero->CarToMove, moto->Find("Right")) << "the side the hero stands on";

    hero->MoveToCar = false;
    // Pitch, heading and roll all start non-zero, so levelling the bicycle by resetting its whole
    // rotation would lose the heading of 40.
    const Ref<Object> bike = Build(R"({"name": "Bicycle", "rotation": [10, 40, 35], "RigidBody": {},
        "DrivableBike": {"VehiclePoints": {"EnterFromPositions": ["#Door"]}}, "children": [{"name": "Door"}]})");
    bike->GetComponent<RigidBody>()->FreezeRotation(FrozenAxes::None);
    interactions->LastDrivableVehicle = bike->GetComponent<DrivableVehicle>();
    interactions->GetIntoVehicle();
    EXPECT_NEAR(bike->EulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(bike->EulerAngles().y, 40, 1e-3f) << "pitch and heading kept";
    EXPECT_EQ(bike->GetComponent<RigidBody>()->FrozenRotation(), FrozenAxes::Z);
    EXPECT_EQ(hero->CarToMove, bike->Find("Door"));
}

TEST_F(PlayerHealthTest, ARiderThrownOffWhileSettlingIntoTheSeatIsLetGoAndAPlainRequestWaits)
{
    const Ref<PlayerInteractionsManager> interactions = world->GetComponentInChildren<PlayerInteractionsManager>();
    Build(R"({"name": "UI", "children": [{"name": "Canvas", "children": [{"name": "Game", "children": [
        {"name": "Controls", "ControlsPanelManager": {}}]}]}]})");
    TakeError("ControlPanel"); // the HUD's panels are not needed here
    TakeError("ControlPanel");
    const Ref<Object> moto = Build(R"({"name": "Motorbike", "RigidBody": {"mass": 200}, "DrivableMotorcycle": {}})");
    interactions->LastDrivableVehicle = moto->GetComponent<DrivableVehicle>();
    // Set directly, as the test skips the entry itself and starts with the hero on the way into
    // the saddle.
    interactions->inVehicle = true;
    const Ref<AnimationController> controller = hero->GetComponent<AnimationController>();
    controller->tweakStart = true; // the hips still blend into the saddle

    // The argument tells a plain request from being thrown off: false waits while tweakStart is
    // set, true ends the blend and leaves at once.
    interactions->GetOutFromVehicle(false);
    EXPECT_TRUE(interactions->inVehicle) << "a tap on the get-out button waits for the hero to sit";
    EXPECT_TRUE(controller->tweakStart);

    interactions->GetOutFromVehicle(true);
    EXPECT_FALSE(controller->tweakStart) << "the blend ends first";
    EXPECT_FALSE(interactions->inVehicle) << "thrown off as a ragdoll, the hero is no longer in the seat";
    TakeError("No control panel serves Character");
}

} // namespace
} // namespace Game
