/*
 * Moves bodies through sphere triggers and compares what a Witness on either side writes down: a
 * plus and the other object's name on entering, a minus on leaving, and a count of the steps spent
 * overlapping. The object names therefore matter, as do the order and number of the steps run.
 */
#include "tests/platform/physics/physics_test.h"

namespace Platform {
namespace {

class TriggerTest : public PhysicsTest {
protected:
    static Ref<SphereCollider> Sensor(Vector3 position, float radius)
    {
        const Ref<SphereCollider> sensor = Make<SphereCollider>("Sensor");
        sensor->GetObject().SetPosition(position);
        sensor->SetRadius(radius);
        sensor->SetTrigger(true);
        return sensor;
    }
};

TEST_F(TriggerTest, BothSidesHearOfABodyPassingThrough)
{
    const Ref<Witness> sensor = Watch(Sensor({0, 0, 5}, 1)->GetObject());
    const Ref<RigidBody> body = Body({0, 0, 0});
    const Ref<Witness> passer = Watch(body->GetObject());
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 10});
    Simulate(1);
    EXPECT_EQ(sensor->story, "+Body-Body");
    EXPECT_EQ(passer->story, "+Sensor-Sensor");
    // A unit cube touches a sphere of radius 1 from 1.5 before its centre to 1.5 after it. Those 3
    // units at 10 a second last 0.3 seconds, or 15 steps.
    EXPECT_NEAR(sensor->overlapSteps, 15, 1);
    EXPECT_EQ(body->Velocity().z, 10);
}

TEST_F(TriggerTest, EnablingOrGrowingReportsWhateverIsAlreadyInside)
{
    MeshGround(2, 50);
    const Ref<RigidBody> sleeper = Body({0, 0.5f, 0}, "Sleeper");
    Body({0, 8, 0}, "Kinematic")->SetKinematic(true);
    Build(R"({"name": "Static", "position": [6, 2, 0], "BoxCollider": {}})");
    Build(R"({"name": "Trigger", "position": [-6, 2, 0], "CapsuleCollider": {"isTrigger": true}})");
    Simulate(1);
    // The rest only means something if the body is asleep, since a sleeping body must be reported
    // as well.
    ASSERT_TRUE(sleeper->IsSleeping());

    // The sphere's lowest point is at 0.5: inside the sleeper, whose top is at 1, but above the
    // ground.
    const Ref<SphereCollider> sensor = Sensor({0, 2, 0}, 1.5f);
    const Ref<Witness> witness = Watch(sensor->GetObject());
    RunSteps(10);
    EXPECT_EQ(witness->story, "+Sleeper");
    // The step of entering counts as one of the overlapping steps.
    EXPECT_EQ(witness->overlapSteps, 10);
    sensor->SetRadius(10);
    RunSteps();
    // Growing reports the newcomers in the order they were made, without a second entry for the
    // sleeper. A mesh, a static collider and another trigger all count.
    EXPECT_EQ(witness->story, "+Sleeper+Mesh+Kinematic+Static+Trigger");
}

TEST_F(TriggerTest, DeactivationSendsNoExitAndForgetsTheOverlap)
{
    const Ref<Witness> witness = Watch(Sensor({0, 0, 0}, 5)->GetObject());
    Object& visitor = Body({0, 0, 0})->GetObject();
    for (const bool active : {true, false, true}) {
        visitor.SetActive(active);
        RunSteps(2);
    }
    // No minus appears for the deactivation, yet the second plus shows that the overlap was
    // forgotten.
    EXPECT_EQ(witness->story, "+Body+Body");
}

TEST_F(TriggerTest, SkipsItsOwnBodyAndFollowsAnimatedBones)
{
    const Ref<RigidBody> body = Body({0, 0, 0});
    Object& hand = Sensor({0, 0, 0}, 1)->GetObject();
    Build(R"({"name": "Post", "position": [3, 0, 0], "BoxCollider": {}})");
    body->SetUseGravity(false);
    hand.SetParent(body->GetObject());
    const Ref<Witness> witness = Watch(body->GetObject());
    // The post's near face is at 2.5. The hand's sphere reaches 1 at rest and 3 when held out, so
    // it enters and leaves once. The body's own cube, inside the sphere at rest, never appears.
    for (const float reach : {0, 2, 0}) {
        hand.SetLocalPosition({reach, 0, 0});
        Simulate(1);
    }
    EXPECT_EQ(witness->story, "+Post-Post");
}

TEST_F(TriggerTest, TheLayerMatrixFiltersTriggersAndContacts)
{
    Ground();
    const Ref<Witness> witness = Watch(Sensor({0, 2, 0}, 1)->GetObject());
    const Ref<RigidBody> body = Body({0, 4, 0});
    body->GetObject().SetLayer(Layers::Number("Effects"));
    Simulate(1.5f);
    EXPECT_EQ(witness->story, "");
    // The body has fallen through the ground as well as the sensor: this layer meets neither.
    EXPECT_LT(body->Position().y, -3);
}

} // namespace
} // namespace Platform
