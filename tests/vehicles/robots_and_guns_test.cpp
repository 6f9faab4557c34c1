/*
 * Checks the firing sector of mech guns, the change of a robot into its car form, and the health
 * the two forms share. The gun test calls the direction check directly, without a game world. The
 * transformer tests start a change and advance the clock by hand, reading the form, the models and
 * the collider box between steps. The health tests link a vehicle status to a hit entity and
 * follow one running total through hits on either side.
 */
#include "camera/effects/effect_manager.h"
#include "platform/physics/collider.h"
#include "tests/support/game_test.h"
#include "vehicles/mech/mech_gun_controller.h"
#include "vehicles/transformer/transformer.h"
#include "vehicles/vehicle_status.h"

namespace Game {
namespace {

// The big-foot's guns face -Z of its body: 25 degrees either side of it, and never toward its front.
TEST(MechGunTest, LimitedGunsFireOnlyWithinTheSectorBehindTheBodysForwardAxis)
{
    Mech::MechGunController guns;
    guns.LimitedShotDirections = true;
    // Turns an angle into a flat unit direction: 0 gives (0, 0, -1), 90 gives (1, 0, 0) and 180
    // gives (0, 0, 1).
    const auto along = [](float degrees) {
        const float a = Radians(degrees);
        return Vector3{std::sin(a), 0, -std::cos(a)}; // 0 is -Z, where the model faces
    };
    // The values lie on both sides of the 25 degree limit, -24 inside and -30 outside, and leave
    // out 25 itself, where rounding could decide.
    const std::pair<float, bool> cases[] = {{0, true},    {20, true},  {-24, true}, {30, false},
                                            {-30, false}, {90, false}, {180, false}};
    for (const auto& [degrees, permitted] : cases)
        EXPECT_EQ(guns.DirectionPermittedForShooting(along(degrees)), permitted) << degrees << " degrees off";
    EXPECT_TRUE(guns.DirectionPermittedForShooting(along(10) * 40.0f)) << "the length does not matter";
    EXPECT_FALSE(guns.DirectionPermittedForShooting({})) << "a direction too short to have one";
    guns.LimitedShotDirections = false;
    EXPECT_TRUE(guns.DirectionPermittedForShooting(along(180))) << "the spider fires any way";
}

/// A robot on open ground beside its car form's place, with a box that grows as it changes.
class TransformerTest : public GameTest {
protected:
    // The box starts inactive with the full size of the car, 4 units long; the test below measures
    // its growth against that length.
    Ref<Transformer> robot = Build<Transformer>(R"({"name": "Robot",
        "Transformer": {"robotModel": "Model", "transformationModel": "Show",
                        "transformationCollider": "Box:BoxCollider", "SpaceCheckMask": ["SimpleStaticObject"]},
        "children": [{"name": "Model"}, {"name": "Show"},
                     {"name": "Box", "active": false, "BoxCollider": {"center": [0, 0.7, 0], "size": [2, 1.4, 4]}}]})");
    Ref<BoxCollider> box = robot->transformationCollider;
};

TEST_F(TransformerTest, ATryWithinASecondOfTheLastIsIgnoredAndTheBoxGrowsWithTheCar)
{
    // The post covers z from 1.35 to 1.65, within the 2 units the car reaches forward, and its
    // layer is in SpaceCheckMask, so it blocks the change.
    const Ref<Object> post = Build(
        R"({"layer": "SimpleStaticObject", "position": [0, 0.7, 1.5], "BoxCollider": {"size": [0.3, 1.4, 0.3]}})");
    robot->Transform();
    EXPECT_FALSE(robot->IsTransformating()) << "no room for the car";
    post->SetActive(false);
    RunSeconds(0.5);
    robot->Transform();
    EXPECT_FALSE(robot->IsTransformating()) << "a second try within the second is ignored";
    // Now 1.1 seconds after the first try but only 0.6 after the second. Success here shows that
    // an ignored try does not restart the wait.
    RunSeconds(0.6);
    robot->Transform();
    ASSERT_TRUE(robot->IsTransformating());
    // The box starts growing after 0.3 seconds and takes 3.54 to finish. At 2.07 seconds it is
    // half way, so its length is 2 of 4.
    RunSeconds(0.3 + 3.54 / 2);
    EXPECT_NEAR(box->Size().z, 2, 0.1) << "half the car's length half way through";
    EXPECT_TRUE(robot->transformationModel->IsActiveSelf() && !robot->robotModel->IsActiveSelf());
    // Brings the total to 3.94 seconds, just past the end at 3.84.
    RunSeconds(3.54 / 2 + 0.1);
    EXPECT_EQ(robot->CurrentForm(), TransformerForm::Car);
    EXPECT_FALSE(box->GetObject().IsActiveSelf()) << "the box goes once the car stands there";
}

TEST_F(TransformerTest, AHeroWhoSprintsIntoTheChangeLeavesTheSprintsShakeBehind)
{
    const Ref<EffectManager> effects = Make<EffectManager>("Effects");
    const Ref<CameraEffect> shake = effects->Create(CameraEffects::Type::SprintShake);
    // A looping effect does not run out by itself, so the change must be what stops it.
    shake->Loop = true;
    shake->Play();
    robot->isPlayer = true;
    robot->Transform();
    ASSERT_TRUE(robot->IsTransformating());
    EXPECT_FALSE(shake->Playing);
}

TEST_F(TransformerTest, TheRobotNeedsFourUnitsOfHeadroomToLeaveItsCar)
{
    const Ref<Object> car = Build(R"({"name": "Car", "position": [0, 0, 0]})");
    robot->GetObject().SetParent(car);
    robot->SetCurrentForm(TransformerForm::Car);
    EXPECT_TRUE(robot->EnoughSpaceForRobot());
    // This ceiling's underside is at 3.35, below the 4 units needed. Moved to 4.6, its underside
    // is at 4.45 and the robot fits.
    const Ref<Object> ceiling =
        Build(R"({"layer": "SimpleStaticObject", "position": [0, 3.5, 0], "BoxCollider": {"size": [6, 0.3, 6]}})");
    EXPECT_FALSE(robot->EnoughSpaceForRobot()) << "under a ceiling lower than 4 it stays a car";
    ceiling->SetPosition({0, 4.6, 0});
    EXPECT_TRUE(robot->EnoughSpaceForRobot());
}

TEST_F(TransformerTest, TheRobotAndItsCarFormHaveOneHealthUntilItHasLeftTheCar)
{
    const Ref<HitEntity> self = Build<HitEntity>(R"({"HitEntity": {"Health": {"Max": 300, "Current": 300}}})");
    const Ref<VehicleStatus> car =
        Build<VehicleStatus>(R"({"VehicleStatus": {"Health": {"Max": 500, "Current": 500}}})");
    // From here the car's own 500 does not count. The shared total runs 300 - 40 = 260, then 200
    // after the robot's hit, then 150 after the car's.
    car->ShareHealth(self);
    car->OnHit(DamageType::Bullet, {}, 40, {}, {}, 0);
    EXPECT_NEAR(self->Health.Current, 260, 1e-3) << "a hit on the car is a hit on the robot";
    self->OnHit(DamageType::Water, {}, 60, {}, {}, 0);
    EXPECT_NEAR(car->CurrentHealth().Current, 200, 1e-3) << "and what the robot takes the car has lost";
    car->OnHit(DamageType::Bullet, {}, 50, {}, {}, 0);
    EXPECT_NEAR(self->Health.Current, 150, 1e-3) << "the car's next hit starts from there";
    // An empty reference ends the sharing. The car returns to its own maximum of 500 instead of
    // keeping the 150, and the robot stays at 150.
    car->ShareHealth({});
    EXPECT_NEAR(car->CurrentHealth().Current, 500, 1e-3) << "left, the car has a full health of its own";
    car->OnHit(DamageType::Bullet, {}, 40, {}, {}, 0);
    EXPECT_NEAR(self->Health.Current, 150, 1e-3) << "an empty car's hits are its own";
}

TEST_F(TransformerTest, ACarFormsEndIsTheRobotsEnd)
{
    const Ref<HitEntity> self = Build<HitEntity>(R"({"HitEntity": {"Health": {"Max": 100, "Current": 100}}})");
    const Ref<VehicleStatus> car = Build<VehicleStatus>(R"({"VehicleStatus": {}})");
    car->ShareHealth(self);
    // 150 damage against the robot's 100 must end both, not just the status that was hit.
    car->OnHit(DamageType::Bullet, {}, 150, {}, {}, 0);
    EXPECT_TRUE(car->IsDead());
    EXPECT_TRUE(self->IsDead()) << "the robot dies with its car";
}

TEST_F(GameTest, EveryCarOfARobotTemplateRunsDownTheTemplatesOneHealth)
{
    Mount("robot.json", R"({"name": "Robot", "HitEntity": {"Health": {"Max": 600, "Current": 600}}})");
    Mount("robot_car.json", R"({"name": "RobotCar", "CarTransformer": {"NPCRobotPrefab": "@robot"},
        "children": [{"name": "Status", "VehicleStatus": {}}]})");
    const Ref<Object> carTemplate = Assets::Load<Object>("robot_car");
    const Ref<VehicleStatus> first = Instantiate(carTemplate)->GetComponentInChildren<VehicleStatus>();
    const Ref<VehicleStatus> second = Instantiate(carTemplate)->GetComponentInChildren<VehicleStatus>();
    // Lets the new cars run a frame before their health is read.
    RunFrames();
    EXPECT_NEAR(second->CurrentHealth().Current, 600, 1e-3) << "a robot's car has the robot's health";
    first->OnHit(DamageType::Bullet, {}, 100, {}, {}, 0);
    // Loading by name must give the same template object the cars draw on, because the total is
    // kept there: 600 - 100 = 500.
    EXPECT_NEAR(Assets::Load<Object>("robot")->GetComponent<HitEntity>()->Health.Current, 500, 1e-3);
    EXPECT_NEAR(second->CurrentHealth().Current, 500, 1e-3) << "and every car of that robot shares it";
    // More than the 500 left, so this car dies, yet the shared template must not count as dead.
    second->OnHit(DamageType::Bullet, {}, 550, {}, {}, 0);
    EXPECT_TRUE(second->IsDead());
    EXPECT_FALSE(Assets::Load<Object>("robot")->GetComponent<HitEntity>()->IsDead()) << "the template only runs down";
}

} // namespace
} // namespace Game
