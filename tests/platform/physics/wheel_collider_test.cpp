/*
 * Puts vehicles on a flat or tilted ground and compares how they roll, brake, steer and lean with
 * plain mechanics. Use picks the vehicle that the other helpers act on, and Cruise starts a new
 * car at a given speed. Front wheels come first in the wheel list, so steering goes to the first
 * two on a car and to the first on the bike.
 */
#include "tests/platform/physics/physics_test.h"
#include "tests/support/physics_rigs.h"

namespace Platform {
namespace {

class WheelTest : public PhysicsTest {
protected:
    void Use(Ref<Object> vehicle)
    {
        // The earlier vehicle is taken out of the scene so that the next one can start in the same
        // place.
        if (body)
            body->GetObject().SetActive(false);
        body = vehicle->GetComponent<RigidBody>();
        wheels = vehicle->GetComponentsInChildren<WheelCollider>();
    }

    void SetTorques(float motor, float brake) const
    {
        for (const Ref<WheelCollider>& wheel : wheels) {
            wheel->motorTorque = motor;
            wheel->brakeTorque = brake;
        }
    }

    /// A new car that rolls straight ahead.
    void Cruise(float speed)
    {
        Use(PhysicsRigs::Car({0, 0, 0}));
        // Writing the velocity before every step holds the speed for a second while the springs
        // settle and the wheels come up to speed. It also cancels any sideways or upward motion.
        for (int step = 0; step < 50; ++step) {
            body->SetVelocity({0, 0, speed});
            RunSteps();
        }
    }

    // Degrees between where the vehicle points and where it goes; a large angle means that it is
    // sliding.
    float SlipAngle() const { return Angle(body->GetObject().Forward(), Horizontal(body->Velocity())); }

    /// With the share that spinning up the wheels adds.
    static constexpr float carMass = 1200 + 4 * 20 / 2;
    static constexpr float radius = 0.35f;

    // A member initializer, so the ground is there before the test body runs.
    Ref<Object> ground = Ground();
    Ref<RigidBody> body;
    std::vector<Ref<WheelCollider>> wheels;
};

TEST_F(WheelTest, ACarSettlesAtHalfItsTravelIgnoringTriggersAndItself)
{
    // The slab's top is at 0.2. If the wheels stood on triggers, the car would come to rest that
    // much higher.
    Build(R"({"BoxCollider": {"size": [9, 0.4, 9], "isTrigger": true}})");
    Use(PhysicsRigs::Car({0, 2, 0}));
    // This plate lies across the wheels' own columns, so a wheel that did not skip its own vehicle
    // would rest on it.
    Object::Create("Step", body->GetObject())->AddComponent<BoxCollider>([](BoxCollider& step) {
        step.SetCenter({0, 0.3f, 0});
        step.SetSize({2, 0.1f, 3});
    });
    RunSteps(2);
    EXPECT_FALSE(wheels[0]->IsGrounded());
    Simulate(4);
    EXPECT_TRUE(Near(body->Position(), Axis::zero));
    EXPECT_TRUE(Near(wheels[0]->WorldPose().position, {-0.8f, radius, 1.3f}));
    EXPECT_EQ(ground, &wheels[0]->GroundHit().value().GetObject());
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(WheelTest, AcceleratesAsItsTorqueGives)
{
    Use(PhysicsRigs::Car({0, 0, 0}));
    Simulate(1);
    SetTorques(400, 0);
    Simulate(5);
    // 4 * 400 / 0.35 is about 4571 of push, which on 1240 gives 3.69 a second each second and 18.4
    // after five.
    const float expected = 4 * 400 / radius / carMass * 5;
    EXPECT_NEAR(body->Velocity().z, expected, expected * 0.02f);
    EXPECT_NEAR(wheels[0]->Rpm(), body->Velocity().z / radius * 60 / (2 * pi), 5);
    EXPECT_NEAR(body->Position().x, 0, 0.05f);
}

TEST_F(WheelTest, StopsInTheDistanceThatBrakesOrGripAllow)
{
    // The weak brakes slow the car by 3.69, which takes about 85 units from a speed of 25. The
    // strong ones lock the wheels, so the grip of 1.2 times gravity decides, and 26.5 are enough.
    const std::pair<float, float> cases[] = {{400, 4 * 400 / radius / carMass}, {800000, 1.2f * 9.81f}};
    for (const auto& [brake, deceleration] : cases) {
        Cruise(25);
        const float start = body->Position().z;
        SetTorques(0, brake);
        Simulate(9);
        const float expected = 25 * 25 / (2 * deceleration);
        EXPECT_NEAR(body->Position().z - start, expected, expected * 0.05f) << brake;
        // Exactly zero: a brake may stop a wheel but not turn it backwards.
        EXPECT_EQ(wheels[0]->Rpm(), 0);
    }
}

TEST_F(WheelTest, AnyBrakeHoldsOnASlopeUntilItIsReleased)
{
    ground->SetEulerAngles({15, 0, 0});
    // By its torque alone a brake of 10 could hold only 4 * 10 / 0.35, or 114, against a downhill
    // pull of about 3000. At a standstill even that has to hold the car completely.
    for (const auto& [brake, yaw] : {std::pair{10, 0}, {100, 90}, {100, 180}, {800000, 45}}) {
        Use(PhysicsRigs::Car({0, 0.1f, 0}));
        body->MoveRotation(ground->Rotation() * Euler(0, yaw, 0));
        SetTorques(0, brake);
        Simulate(2);
        const Vector3 parked = body->Position();
        for (int step = 0; step < 500; ++step) {
            // Keeps the body awake, so that the brakes hold it and not sleep.
            body->WakeUp();
            RunSteps();
        }
        EXPECT_TRUE(Near(body->Position(), parked, 0.005f)) << brake << " at " << yaw;
        EXPECT_LT(Length(body->Velocity()), 0.001f);
    }
    // Nothing wakes the body during this second, so it may be asleep when the brakes are released
    // and must still roll away. At 45 degrees to the slope it gains about 1.8 a second each
    // second, hence more than 3 after two.
    Simulate(1);
    SetTorques(0, 0);
    Simulate(2);
    EXPECT_GT(Length(body->Velocity()), 3);
}

TEST_F(WheelTest, FollowsItsSteeringAtLowSpeed)
{
    Cruise(4);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 20;
    Simulate(1);
    // Speed over yaw rate is the radius driven. At low speed it should match wheelbase over the
    // tangent of the steering angle: 2.6 / tan 20° is about 7.1.
    const float turningRadius = Length(body->Velocity()) / body->AngularVelocity().y;
    EXPECT_NEAR(turningRadius, 2.6f / std::tan(Radians(20)), 0.5f);
}

TEST_F(WheelTest, NeitherSpinsNorRollsOverInASlalomAtSpeed)
{
    for (const auto& [speed, steer] : {std::pair{15, 30}, {30, 8}, {30, 30}, {50, 15}}) {
        Cruise(speed);
        SetTorques(150, 0);
        float sharpest = 0;
        for (int step = 0; step < 300; ++step) {
            // Changes sides every 60 steps, which is 1.2 seconds, beginning with the negative
            // angle.
            wheels[0]->steerAngle = wheels[1]->steerAngle = step / 60 % 2 ? steer : -steer;
            RunSteps();
            ASSERT_LT(SlipAngle(), 25) << speed << " with " << steer;
            ASSERT_LT(Angle(body->GetObject().Up(), Axis::up), 8);
            // Yaw rate times speed is the sideways acceleration. Requiring a high peak keeps a car
            // that hardly turns from passing.
            sharpest = std::max(sharpest, std::abs(body->AngularVelocity().y) * Length(body->Velocity()));
        }
        EXPECT_GT(sharpest, 12);
    }
}

TEST_F(WheelTest, StaysCalmUnderAStiffAntiRollTorqueWorkedOutFromItsPoses)
{
    struct AntiRoll : Component {
        void OnStep() override
        {
            float sum = 0;
            for (const Ref<WheelCollider>& wheel : GetComponentsInChildren<WheelCollider>()) {
                const float drop = Distance(wheel->WorldPose().position, wheel->Position()) / wheel->suspensionDistance;
                // Drop weighted by how far the wheel is to the left of the body. Equal drops
                // cancel out; if the left wheels hang lower, the sum is positive and the torque
                // presses the left side down.
                sum += drop * Dot(Position() - wheel->Position(), GetObject().Right());
            }
            GetComponent<RigidBody>()->AddRelativeTorque({0, 0, sum * 60000});
        }
    };
    Cruise(10);
    body->GetObject().AddComponent<AntiRoll>();
    // A kick of roll that has to die away. A torque this stiff would feed the swing if the poses
    // it is worked out from lagged behind.
    body->SetAngularVelocity({0, 0, 2});
    RunSeconds(2);
    EXPECT_LT(Length(body->AngularVelocity()), 0.01f);
}

TEST_F(WheelTest, DrivesUpAKerb)
{
    // The kerb is 0.15 high and begins at z 30. Cruise ends near z 20, so the car meets it rolling
    // freely.
    Build(R"({"position": [0, 0, 130], "BoxCollider": {"size": [50, 0.3, 200]}})");
    Cruise(20);
    Simulate(3);
    EXPECT_NEAR(body->Position().y, 0.15f, 0.02f);
    EXPECT_GT(body->Velocity().z, 19);
}

TEST_F(WheelTest, SixWheelsPivotOnOpposedTorques)
{
    const Ref<Object> tank =
        Build(R"({"RigidBody": {"mass": 5000}, "BoxCollider": {"center": [0, 1, 0], "size": [3, 1, 5]}})");
    for (int i = 0; i < 6; ++i) {
        // Odd wheels are on the right, even ones on the left, in rows at z -1.8, 0 and 1.8.
        const Vector3 mount(i % 2 ? 1.4f : -1.4f, 0.5f, (i / 2 - 1) * 1.8f);
        Object::Create("Wheel", tank)->AddComponent<WheelCollider>([&](WheelCollider& wheel) {
            wheel.center = mount;
            wheel.spring = 100000;
            wheel.damper = 10000;
            // Turning on the spot drags the end wheels sideways, so they grip little, while the
            // middle pair holds the tank in place.
            wheel.sideGrip = mount.z == 0 ? 2 : 0.2f;
            // Left wheels drive forwards and right ones backwards, which turns it towards positive
            // yaw.
            wheel.motorTorque = -Sign(mount.x) * 900;
        });
    }
    // Has to follow the loop, since the wheels are collected only once.
    Use(tank);
    Simulate(3);
    EXPECT_GT(body->AngularVelocity().y, 1);
    EXPECT_TRUE(Near(body->Position(), Axis::zero, 0.1f));
}

TEST_F(WheelTest, TwoWheelsCornerWhileCodeLeansThem)
{
    Use(Build(
        R"({"RigidBody": {"mass": 500, "freezeRotation": "Z", "centerOfMass": [0, 0.4, 0], "maxAngularVelocity": 2},
        "BoxCollider": {"center": [0, 0.8, 0], "size": [0.4, 0.7, 2]}, "children": [
        {"position": [0, 0.5, 0.75], "WheelCollider": {}}, {"position": [0, 0.5, -0.75], "WheelCollider": {}}]})"));
    Object& bike = body->GetObject();
    wheels[1]->motorTorque = 1500;
    RunSeconds(3);
    EXPECT_GT(body->Velocity().z, 18);

    wheels[0]->steerAngle = 30;
    for (int frame = 0; frame < 120; ++frame) {
        const Vector3 angles = bike.EulerAngles();
        // Writes only the lean; pitch and yaw go back as they were read, so the turn still comes
        // from the wheels. The frozen z axis keeps the bike from tipping by itself.
        bike.SetEulerAngles({angles.x, angles.y, LerpAngle(angles.z, -35, 4 * Time::Delta())});
        RunFrames();
        ASSERT_LT(SlipAngle(), 25);
    }
    EXPECT_NEAR(bike.EulerAngles().y, 100, 65);
    // DeltaAngle treats 359 degrees as -1, so a slight pitch either way passes.
    EXPECT_NEAR(DeltaAngle(0, bike.EulerAngles().x), 0, 6);
    EXPECT_TRUE(wheels[0]->IsGrounded() && wheels[1]->IsGrounded());
}

} // namespace
} // namespace Platform
