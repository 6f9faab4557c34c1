#include "core/pools/pool_manager.h"
#include "core/stashing/object_respawner.h"
#include "platform/physics/rigid_body.h"
#include "tests/support/game_test.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/garage_manager.h"
#include "vehicles/helicopter/helicopter.h"

namespace Game {
namespace {

/// A flight controller holding a weightless body, its climb driven by hand one step at a time.
class HelicopterClimbTest : public GameTest {
protected:
    Ref<HelicopterController> flight = Build<HelicopterController>(R"({"name": "Flight", "HelicopterController": {}})");
    Ref<RigidBody> body =
        Build<RigidBody>(R"({"name": "Body", "position": [0, 50, 0], "RigidBody": {"useGravity": false}})");

    HelicopterClimbTest()
    {
        flight->MainRigidbody = body;
        RunFrames(1, 0.02); // so that a step's time is 0.02 s
    }

    /// The vertical acceleration after `steps` steps at `input`.
    float Climb(float input, int steps)
    {
        flight->verticalMovementInput = input;
        for (int i = 0; i < steps; ++i)
            flight->VerticalControl();
        return flight->verticalForce;
    }
};

TEST_F(HelicopterClimbTest, ClimbGrowsToItsLimitFadesWhenReleasedAndBrakesBeforeReversing)
{
    EXPECT_NEAR(Climb(1, 1), 0.2f, 1e-5f);
    EXPECT_NEAR(Climb(1, 9), 2, 1e-4f);
    EXPECT_NEAR(Climb(1, 200), 20, 1e-4f) << "never past 20";
    EXPECT_NEAR(Climb(0, 1), 20 * (1 - 0.02f), 1e-3f) << "released, it fades by the step time";
    // Reversed, it first brakes at six times the step time, and only near zero starts the other way.
    const float before = flight->verticalForce;
    EXPECT_NEAR(Climb(-1, 1), before * (1 - 6 * 0.02f), 1e-3f);
    EXPECT_GT(Climb(-1, 29), 0) << "still braking towards zero";
    EXPECT_LT(Climb(-1, 40), -1) << "then down";
}

TEST_F(HelicopterClimbTest, AtTheCeilingItIsPushedDownWhateverTheInput)
{
    body->GetObject().SetPosition({0, 300, 0});
    EXPECT_EQ(Climb(1, 1), -20);
    body->GetObject().SetPosition({0, 299, 0});
    EXPECT_GT(Climb(1, 1), -20);
}

TEST(HelicopterAnimationTypeTest, EachWayInHasItsAnimatorNamesAndAnythingElseIsACabin)
{
    using Names = HelicopterAnimationTypeExtension;
    EXPECT_EQ(Names::GetEnterAnimatorKey(HelicopterAnimationType::Cabine), "EnterIn");
    EXPECT_EQ(Names::GetOpenHelicopterKey(HelicopterAnimationType::Cabine), "Open");
    EXPECT_EQ(Names::GetEnterAnimatorKey(HelicopterAnimationType::CarDoor), "EnterInCar");
    EXPECT_EQ(Names::GetOpenHelicopterKey(HelicopterAnimationType::CarDoor), "LeftOpen");
    EXPECT_EQ(Names::GetEnterAnimatorKey(static_cast<HelicopterAnimationType>(7)), "EnterIn");
}

} // namespace
} // namespace Game
