/*
 * Tests what happens when bodies touch: the reports each side gets, momentum, fast movement,
 * sliding over seams, coming to rest, surface materials and ignored pairs. Each test sets up a
 * floor and bodies with the helpers of PhysicsTest, gives them a velocity and runs a fixed number
 * of steps. A Witness counts the reports, and the rest is read from the bodies. Expected values
 * come from simple mechanics, so they depend on the sizes, the starting gaps and the length of a
 * step.
 */
#include "tests/platform/physics/physics_test.h"

namespace Platform {
namespace {

class ContactTest : public PhysicsTest {
protected:
    // Gives the body a material of its own, so other bodies keep their grip. The body must already
    // have a collider.
    static void SetSurface(const RigidBody& body, float friction, float bounciness = 0)
    {
        const Ref<PhysicsMaterial> material = Assets::Create<PhysicsMaterial>();
        material->friction = friction;
        material->bounciness = bounciness;
        body.GetComponent<Collider>()->material = material;
    }
};

TEST_F(ContactTest, BothSidesHearOfAnImpactOnceWithTheirOwnSigns)
{
    const Ref<Witness> ground = Watch(*Ground());
    // A unit box reaches 0.5 below its centre, so the gap is 0.35 and the first step closes it.
    // Gravity has then added about 0.2 to the speed of 20, hence the 20.2 below.
    const Ref<RigidBody> body = Body({0, 0.85f, 0});
    const Ref<Witness> box = Watch(body->GetObject());
    // A disabled listener must still hear of contacts.
    ground->SetEnabled(false);
    body->SetMass(10);
    body->SetVelocity({0, -20, 0});
    Simulate(0.4f);

    // The box sees the ground come up at it and is pushed up; the ground sees the opposite. The
    // impulse is mass times the change of speed, 10 * 20.2 = 202.
    for (const auto& [witness, up] : {std::pair{box, 1.0f}, {ground, -1.0f}}) {
        ASSERT_EQ(witness->hits.size(), 1u);
        const Collision& hit = witness->hits[0];
        EXPECT_TRUE(Near(hit.contacts[0].normal, {0, up, 0}));
        EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.01f);
        EXPECT_TRUE(Near(hit.relativeVelocity, {0, 20.2f * up, 0}));
        EXPECT_NEAR(hit.ImpactSpeed(), 20.2f, 0.01f);
        EXPECT_TRUE(Near(hit.impulse, {0, 202 * up, 0}, 5));
        EXPECT_GT(witness->contactSteps, 15);
    }
    EXPECT_EQ(ground->hits[0].body, body);
    // The ground has no rigid body, so the box's report names none.
    EXPECT_FALSE(box->hits[0].body);

    Simulate(2);
    // At this speed the box would need about a second to fall back, so it parts once and cannot
    // land again within 0.2 seconds.
    body->SetVelocity({0, 5, 0});
    Simulate(0.2f);
    EXPECT_EQ(box->hits.size(), 1u);
    EXPECT_EQ(box->partings, 1);
}

TEST_F(ContactTest, AMovingBodySharesItsMomentumWithASleepingOne)
{
    const Ref<RigidBody> target = Body({0, 0, 0});
    const Ref<RigidBody> ram = Body<SphereCollider>({-20, 0, 0});
    target->SetUseGravity(false);
    ram->SetUseGravity(false);
    ram->SetMass(3);
    ram->SetVelocity({20, 0, 0});
    // The gap between the surfaces is 19 and the ram covers 16 in this time, so the target has to
    // fall asleep before it is hit.
    Simulate(0.8f);
    ASSERT_TRUE(target->IsSleeping());
    Simulate(0.4f);
    EXPECT_NEAR(target->Velocity().x + 3 * ram->Velocity().x, 60, 0.1f);
    // Without bounce both go on together: 3 * 20 = 60 shared by a mass of 4 gives 15.
    EXPECT_NEAR(target->Velocity().x, 15, 0.5f);
}

TEST_F(ContactTest, ABodyHearsOfItsChildCollidersUntilItIsDeactivated)
{
    Ground();
    // The body has no collider itself. Its two children land as separate colliders, so one landing
    // brings two reports.
    const Ref<Object> shell = Build(R"({"position": [0, 1, 0], "RigidBody": {}, "children": [
        {"position": [-1, 0, 0], "BoxCollider": {}}, {"position": [1, 0, 0], "BoxCollider": {}}]})");
    const Ref<Witness> witness = Watch(*shell);
    Simulate(1);
    EXPECT_EQ(witness->hits.size(), 2u);

    // Switches the body off inside the first report of the second landing. The other child's
    // report must then be dropped, which makes three and not four.
    witness->onHit = [&] { shell->SetActive(false); };
    shell->SetPosition({0, 2, 0});
    Simulate(1);
    EXPECT_EQ(witness->hits.size(), 3u);
}

TEST_F(ContactTest, FastBodiesDoNotPassThroughThinWalls)
{
    MeshGround(2, 10);
    Build(R"({"position": [100, 0, 0], "BoxCollider": {"size": [20, 0.02, 20]}})");
    for (const float x : {1.0f, 100.0f}) {
        const Ref<RigidBody> bodies[] = {Body<SphereCollider>({x, 23, 2}), Body({x, 23, 4}),
                                         Body<CapsuleCollider>({x, 23, 6})};
        for (const Ref<RigidBody>& body : bodies) {
            body->GetObject().SetLocalScale(Vector3(0.1f));
            // About 6 units a step, far more than the thickness of either floor, so checking just
            // the end of each step would miss them.
            body->SetVelocity({0, -300, 0});
        }
        Simulate(0.3f);
        for (const Ref<RigidBody>& body : bodies)
            EXPECT_NEAR(body->Position().y, 0.08f, 0.06f) << x;
    }
}

TEST_F(ContactTest, AFastBodyClearsACornerThatItOnlyPasses)
{
    // The box begins at x 0.6 and the sphere reaches 0.5, so it passes with 0.1 to spare. The
    // exact comparison below allows no touch at all.
    Build(R"({"position": [1.1, 0, 9.3], "BoxCollider": {}})");
    const Ref<RigidBody> body = Body<SphereCollider>({0, 0, 0});
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 100});
    Simulate(0.3f);
    EXPECT_EQ(body->Velocity(), Vector3(0, 0, 100));
}

TEST_F(ContactTest, SeamsNeitherTripASlidingBodyNorRaiseContacts)
{
    MeshGround(40, 3);
    // Lays box tiles edge to edge with their tops at 0, the same seams as in the mesh but made of
    // separate colliders.
    for (int tile = -20; tile < 20; ++tile) {
        const Ref<BoxCollider> box = Make<BoxCollider>();
        box->SetCenter({200, -0.5f, tile * 3});
        box->SetSize({40, 1, 3});
    }
    for (const float x : {0.0f, 200.0f}) {
        for (const bool walker : {false, true}) {
            const Ref<RigidBody> body = walker ? Body<CapsuleCollider>({x, 1, -50}) : Body({x, 0.5f, -50});
            // A capsule would topple, so its tilt is frozen and only the turn about Y is left
            // free.
            body->FreezeRotation(walker ? FrozenAxes::XZ : FrozenAxes::None);
            const float height = body->Position().y;
            const Ref<Witness> witness = Watch(body->GetObject());
            SetSurface(*body, 0);
            // The slight sideways speed makes the body cross the seams at an angle. With no
            // friction, any loss of speed has to come from a seam.
            body->SetVelocity({1, 0, 23});
            for (int step = 0; step < 200; ++step) {
                RunSteps();
                ASSERT_NEAR(body->Position().y, height, 0.01f) << x << ", step " << step;
            }
            EXPECT_TRUE(Near(body->Velocity(), {1, 0, 23}, 0.05f));
            // The first touch of the floor is the one report expected; passing to another triangle
            // of the mesh or another tile must not count as a new impact.
            EXPECT_EQ(witness->hits.size(), 1u);
            body->GetObject().SetActive(false);
        }
    }
}

TEST_F(ContactTest, TumblingBodiesComeToRestOnBoxesAndTriangles)
{
    MeshGround(20, 2);
    Build(R"({"position": [700, -1, 700], "BoxCollider": {"size": [1000, 2, 1000]}})");
    std::vector<Ref<RigidBody>> bodies;
    for (int i = 0; i < 12; ++i) {
        // Whole-number division puts each pair at the same x, 4 apart from the next, and the odd
        // one of the pair is shifted by 700 onto the box floor.
        const Ref<RigidBody> body = Body(Vector3(i / 2 * 4 - 10, 4, 0) + Vector3(700, 0, 700) * float(i % 2));
        body->MoveRotation(Euler(i * 37, i * 11, i * 23));
        body->SetAngularVelocity({3, i, 0});
        bodies.push_back(body);
    }
    Simulate(6);
    for (const Ref<RigidBody>& body : bodies) {
        // A height of half a unit means that the box lies flat on a face, not on an edge or a
        // corner.
        EXPECT_NEAR(body->Position().y, 0.5f, 0.01f);
        EXPECT_TRUE(body->IsSleeping());
    }
}

TEST_F(ContactTest, MaterialsSetGripAndBounce)
{
    Ground();
    const Ref<RigidBody> sliding = Body({0, 0.5f, 0});
    const Ref<RigidBody> ball = Body<SphereCollider>({5, 1, 0});
    const Ref<RigidBody> skating = Body({-5, 0.5f, 0});
    sliding->SetVelocity({0, 0, 10});
    SetSurface(*ball, 0.6f, 0.5f);
    SetSurface(*skating, 0, 0); // zero wins over the ground's grip
    skating->SetVelocity({0, 0, 10});
    ball->SetVelocity({0, -10, 0});
    // The ball has 0.5 to fall at about 0.2 a step and touches in the third. Its speed is read
    // right after, before gravity takes much of it: half of 10 is 5.
    RunSteps(4);
    EXPECT_NEAR(ball->Velocity().y, 5, 0.3f);
    Simulate(3);
    // The stopping distance is the speed squared over twice grip times gravity, about 8.5 here.
    EXPECT_NEAR(sliding->Position().z, 100 / (2 * 0.6f * 9.81f), 0.4f);
    EXPECT_NEAR(skating->Velocity().z, 10, 0.01f);
}

TEST_F(ContactTest, IgnoredPairsPassThroughEachOther)
{
    const Ref<Collider> ground = Ground()->GetComponent<Collider>();
    const Ref<RigidBody> body = Body({0, 0.5f, 0});
    // Lets the body settle first, so ignoring the pair has to end a contact that already exists. A
    // free fall of one second is nearly 5 units.
    Simulate(1);
    ground->IgnoreCollision(*body->GetComponent<Collider>());
    Simulate(1);
    EXPECT_LT(body->Position().y, -3);
}

} // namespace
} // namespace Platform
