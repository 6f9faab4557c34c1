/*
 * Drives rigid bodies through steps and frames and checks the resulting motion against values
 * worked out by hand. Pushes are gathered and take effect at the next step, so most tests write to
 * a body, run steps and then read it back. The expected numbers rest on a step of 0.02 seconds.
 * Where frames are run instead, the position read is the one shown between steps.
 */
#include "tests/platform/physics/physics_test.h"

namespace Platform {
namespace {

class RigidBodyTest : public PhysicsTest {
protected:
    // A body that keeps whatever motion it is given, so that a change in velocity comes from the
    // test alone.
    static Ref<RigidBody> Floating(Vector3 position = {})
    {
        const Ref<RigidBody> body = Body(position);
        body->SetUseGravity(false);
        body->angularDrag = 0;
        return body;
    }
};

TEST_F(RigidBodyTest, FallsFreelyAndDragSlowsIt)
{
    const Ref<RigidBody> falling = Body({0, 0, 0});
    const Ref<RigidBody> gliding = Floating({10, 0, 0});
    gliding->drag = 2;
    gliding->SetVelocity({10, 0, 0});
    Simulate(2);
    // Half of 9.81 times 2 squared is 19.62. The tolerance covers stepping: adding the velocity of
    // each step's end overshoots by about 0.2.
    EXPECT_NEAR(falling->Position().y, -19.62f, 0.4f);
    // Drag divides the velocity by 1 + 2 * 0.02 = 1.04 in each of the 100 steps.
    EXPECT_NEAR(gliding->Velocity().x, 10 / std::pow(1.04f, 100), 0.01f);
}

TEST_F(RigidBodyTest, PushesAddUpAndOutliveALaterWriteOfTheVelocity)
{
    // Two pushes of 10 on a mass of 10 give 20 / 10 * 0.02 = 0.04 as a force, 20 * 0.02 = 0.4 as
    // an acceleration, 20 / 10 = 2 as an impulse and 20 as a change of velocity.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.04f},
                                                 {ForceMode::Acceleration, 0.4f},
                                                 {ForceMode::Impulse, 2},
                                                 {ForceMode::VelocityChange, 20}};
    const Ref<RigidBody> body = Floating();
    body->SetMass(10);
    for (const auto& [mode, gain] : cases) {
        body->AddForce({10, 0, 0}, mode);
        body->AddForce({10, 0, 0}, mode);
        // Replaces the velocity left by the previous case but not the two waiting pushes, which
        // are added when the step runs.
        body->SetVelocity({0, 0, 1});
        // The second step shows that a push acts once; if it lingered, the gain would double.
        RunSteps(2);
        EXPECT_TRUE(Near(body->Velocity(), {gain, 0, 1}, 1e-4f));
    }
}

TEST_F(RigidBodyTest, ExplosionsWeakenWithDistance)
{
    const Ref<RigidBody> near = Floating({2.5f, 0, 0});
    const Ref<RigidBody> far = Floating({0, 0, 11});
    for (const Ref<RigidBody>& body : {near, far})
        body->AddExplosionForce(8, Axis::zero, 10, ForceMode::Impulse);
    RunSteps();
    // The push falls off linearly to nothing at the radius: 8 * (1 - 2.5 / 10) = 6. The far body,
    // at 11, is outside it and must stay exactly at rest.
    EXPECT_TRUE(Near(near->Velocity(), {6, 0, 0}));
    EXPECT_EQ(far->Velocity(), Axis::zero);
}

TEST_F(RigidBodyTest, SpinIsCappedAndFrozenAboutTheBodysOwnAxes)
{
    const Ref<RigidBody> body = Floating();
    // After this turn the body's own z axis lies along the world's x axis, so freezing z has to
    // cancel the torques about x and leave world z free.
    body->MoveRotation(Euler(0, 90, 0));
    body->FreezeRotation(FrozenAxes::Z);
    body->AddTorque({50, 0, 0}, ForceMode::Impulse);
    body->AddTorque({50, 0, 0}, ForceMode::VelocityChange);
    RunSteps();
    EXPECT_TRUE(Near(body->AngularVelocity(), Axis::zero));
    body->AddTorque({0, 0, 50}, ForceMode::Impulse);
    RunSteps();
    // An impulse of 50 would spin this light body far faster; 7 is the cap it starts out with.
    EXPECT_TRUE(Near(body->AngularVelocity(), {0, 0, 7}));
}

TEST_F(RigidBodyTest, MassFollowsTheCollidersUntilItIsSet)
{
    const Ref<RigidBody> body = Floating();
    const Ref<BoxCollider> box = body->GetComponent<BoxCollider>();
    body->SetMass(12);
    box->SetCenter({0, 1, 0});
    box->SetSize({1, 2, 3});
    EXPECT_TRUE(Near(body->CenterOfMass(), {0, 1, 0}));
    // A solid box has m / 12 * (y² + z²) about x. With mass 12 that leaves 4 + 9 = 13, then 1 + 9
    // = 10 and 1 + 4 = 5.
    EXPECT_TRUE(Near(body->InertiaTensor(), {13, 10, 5}));

    body->SetCenterOfMass({2, 0, 0});
    body->SetInertiaTensor({4, 4, 4});
    // Values set by hand must outlast a change of the collider. The torque of 4 on the set inertia
    // of 4 then gives 1 radian per second, about the set centre of mass, which stays in place.
    box->SetSize({5, 5, 5});
    body->AddTorque({0, 4, 0}, ForceMode::Impulse);
    Simulate(1);
    EXPECT_TRUE(Near(body->AngularVelocity(), {0, 1, 0}));
    EXPECT_TRUE(Near(body->WorldCenterOfMass(), {2, 0, 0}));

    body->ResetInertiaTensor();
    // Back to the collider as it is now: 25 + 25 = 50 on each axis.
    EXPECT_TRUE(Near(body->InertiaTensor(), Vector3(50)));
}

TEST_F(RigidBodyTest, OnlyAVelocityGivenWhileInactiveSurvivesActivation)
{
    const Ref<RigidBody> body = Floating();
    body->SetVelocity({1, 0, 0});
    body->AddForce({1, 0, 0}, ForceMode::Impulse);
    // Deactivating drops both the velocity and the impulse still waiting for a step.
    body->GetObject().SetActive(false);
    body->GetObject().SetActive(true);
    RunSteps();
    EXPECT_EQ(body->Velocity(), Axis::zero);

    body->GetObject().SetActive(false);
    body->SetVelocity({0, 0, 7});
    body->GetObject().SetActive(true);
    RunSteps();
    EXPECT_EQ(body->Velocity(), Vector3(0, 0, 7));
}

TEST_F(RigidBodyTest, AWriteToTheTransformTeleportsAndIsSeenAtOnce)
{
    const Ref<RigidBody> body = Floating();
    body->SetVelocity({10, 0, 0});
    RunFrames(7);
    // With time stopped no step runs, so the query below can find the body only if the write
    // reaches the physics at once. The frames after it must not blend the body back towards its
    // old place.
    Time::SetScale(0);
    body->GetObject().SetPosition({0, 50, 0});
    EXPECT_EQ(Physics::OverlapSphere({0, 50, 0}, 0.1f).size(), 1u);
    RunFrames(3);
    EXPECT_EQ(body->Position(), Vector3(0, 50, 0));
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_TRUE(Near(body->Position(), {10, 50, 0}, 0.25f));
}

TEST_F(RigidBodyTest, IsShownMovingEvenlyEvenWhileCodeTurnsItEveryFrame)
{
    // The rates are doubles, so 1 / rate below is not an integer division. None of them divides
    // evenly into the 50 steps a second, so unblended positions would move in jerks.
    for (const double rate : {30, 60, 144}) {
        const Ref<RigidBody> body = Floating();
        Object& object = body->GetObject();
        body->SetVelocity({30, 0, 0});
        body->SetAngularVelocity({0, 1, 0});
        // Gives the shown position some steps to blend between before it is measured.
        RunSteps(3);
        const float startYaw = object.EulerAngles().y;
        for (int frame = 0; frame < rate; ++frame) {
            const float before = object.Position().x;
            // Writes back the yaw just read along with a new roll. This must neither disturb the
            // smooth movement nor lose or double the spin, which comes to one radian over the
            // second.
            object.SetEulerAngles({0, object.EulerAngles().y, frame * 0.1f});
            RunFrames(1, 1 / rate);
            ASSERT_NEAR(object.Position().x - before, 30 / rate, 0.002f) << rate;
        }
        EXPECT_NEAR(object.EulerAngles().y - startYaw, Degrees(1), 1) << rate;
        object.SetActive(false);
    }
}

TEST_F(RigidBodyTest, KinematicChildrenRideAlongAndDynamicOnesGoTheirOwnWay)
{
    const Ref<RigidBody> carrier = Floating();
    // The passenger overlaps the carrier, so this also requires that the two do not push each
    // other apart.
    const Ref<RigidBody> passenger = Body({0.3f, 0.2f, 0});
    const Ref<RigidBody> drifter = Floating({0, 5, 0});
    passenger->SetKinematic(true);
    passenger->GetObject().SetParent(carrier->GetObject());
    drifter->GetObject().SetParent(carrier->GetObject());
    carrier->SetVelocity({0, 0, 5});
    RunSeconds(1.1);
    // 1.1 seconds at 5 make 5.5; the shown position may trail by up to a step, which is 0.1.
    EXPECT_TRUE(Near(Horizontal(carrier->Position()), {0, 0, 5.4f}, 0.15f));
    EXPECT_TRUE(Near(passenger->Position() - carrier->Position(), {0.3f, 0.2f, 0}));
    EXPECT_TRUE(Near(drifter->Position(), {0, 5, 0}));
}

TEST_F(RigidBodyTest, CollidersChangeHandsAsBodiesComeAndGo)
{
    Ground();
    const Ref<Object> prop = Build(R"({"position": [0, 3, 0], "children": [{"BoxCollider": {}}]})");
    const Ref<RigidBody> body = prop->AddComponent<RigidBody>();
    Simulate(2);
    EXPECT_TRUE(Near(prop->Position(), {0, 0.5f, 0}));
    EXPECT_TRUE(body->IsSleeping());

    Destroy(body);
    // The destroyed body is only expected to be gone after a frame. Its collider stays behind as a
    // static one, hit without a body.
    RunFrames();
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, Axis::down}).value().body);

    const Ref<RigidBody> carrier = Floating({5, 5, 0});
    // The prop keeps its place in the world, so the same ray still meets it, and its collider
    // belongs to the new parent's body without a step in between.
    prop->SetParent(carrier->GetObject());
    EXPECT_EQ(Physics::Raycast({{0, 5, 0}, Axis::down}).value().body, carrier);
}

TEST_F(RigidBodyTest, AStackSleepsUntilItsSupportGoes)
{
    for (const bool remove : {true, false}) {
        const Ref<Object> ground = Ground();
        // The second stack stands 10 to the side, clear of where the first one fell.
        const float x = remove ? 0 : 10;
        Body({x, 0.5f, 0});
        Body({x + 0.2f, 1.6f, 0});
        const Ref<RigidBody> top = Body({x, 2.7f, 0.1f});
        Simulate(3);
        EXPECT_TRUE(Near(top->Position(), {x, 2.5f, 0.1f}, 0.05f));
        EXPECT_TRUE(top->IsSleeping());
        if (remove)
            ground->SetActive(false);
        else
            ground->SetPosition({0, -50, 0});
        Simulate(1);
        // A sleeping body that is not woken would stay at 2.5. Falling for a second takes it down
        // about 4.9.
        EXPECT_LT(top->Position().y, -1);
    }
}

TEST_F(RigidBodyTest, RefusesWhatIsNotANumber)
{
    const Ref<RigidBody> body = Floating();
    body->SetVelocity({NAN, 0, 0});
    body->AddForce({0, infinity, 0});
    body->AddTorque({0, NAN, 0});
    body->SetMass(0);
    RunSteps(2);
    // Each refused value logs its own error and leaves the body as it was. A mass of zero counts
    // as impossible too.
    for (const char* what : {"velocity", "force", "torque", "mass"})
        EXPECT_TRUE(TakeError(fmt::format("impossible {}", what)));
    EXPECT_EQ(body->Position(), Axis::zero);
}

} // namespace
} // namespace Platform
