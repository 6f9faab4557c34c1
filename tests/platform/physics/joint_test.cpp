/*
 * Tests joints under strain: ragdolls that are dropped, struck or switched on in a new pose, and a
 * light turret hinged to a very heavy hull. A Skeleton records where each jointed bone sits in its
 * parent when the ragdoll is built, and later measures how far the bones have drifted and whether
 * their angles respect the limits. Tests check the gaps at each step where the load is sudden, and
 * the resting pose at the end. The Skeleton must therefore be made before anything moves.
 */
#include "tests/platform/physics/physics_test.h"
#include "tests/support/physics_rigs.h"

namespace Platform {
namespace {

class JointTest : public PhysicsTest {
protected:
    /// Checks a ragdoll's joints against the offsets that its bones were built with.
    class Skeleton {
    public:
        // Inactive bones are included because one test builds its ragdoll switched off.
        explicit Skeleton(const Object& ragdoll)
        {
            for (const Ref<BodyJoint>& joint : ragdoll.GetComponentsInChildren<BodyJoint>(Inactive::Include))
                bones.emplace_back(joint->GetObject(), joint->GetObject().LocalPosition());
        }

        // Works in each parent's space, so moving or turning the whole ragdoll does not count,
        // while a bone pulled from its joint does.
        float WidestGap() const
        {
            float widest = 0;
            for (const auto& [bone, offset] : bones)
                widest = std::max(widest, Distance(bone->LocalPosition(), offset));
            return widest;
        }

        void ExpectWithinLimits() const
        {
            for (const auto& [bone, offset] : bones) {
                const Vector3 along = bone->LocalRotation() * Axis::up;
                if (const Ref<RagdollJoint> ball = bone->GetComponent<RagdollJoint>()) {
                    // A swing centre of zero stands for the bone's own up axis.
                    const Vector3 middle = ball->swingCenter == Axis::zero ? Axis::up : ball->swingCenter;
                    EXPECT_LT(Angle(along, middle), ball->swing + 3);
                } else {
                    // A bone without a ball joint is taken for a hinge about the right axis. The
                    // range 65 plus or minus 68 is -3 to 133, a bend of 0 to 130 with 3 degrees of
                    // slack, the same slack as for the swing above.
                    EXPECT_NEAR(SignedAngle(Axis::up, along, Axis::right), 65, 68);
                    // The hinge's axis itself must stay put, so twisting or bending sideways fails
                    // here.
                    EXPECT_LT(Angle(bone->LocalRotation() * Axis::right, Axis::right), 3);
                }
            }
        }

    private:
        std::vector<std::pair<Ref<Object>, Vector3>> bones;
    };

    static void ExpectLyingStill(const Object& ragdoll)
    {
        for (const Ref<RigidBody>& body : ragdoll.GetComponentsInChildren<RigidBody>()) {
            EXPECT_TRUE(body->IsSleeping());
            // Accepts 0.03 to 0.77: lower means sunk into the floor, higher means not lying down.
            EXPECT_NEAR(body->WorldCenterOfMass().y, 0.4f, 0.37f);
        }
    }
};

TEST_F(JointTest, ARagdollDroppedFromTwentyUnitsComesToRestWhole)
{
    for (int trial = 0; trial < 8; ++trial) {
        SCOPED_TRACE(trial);
        const Ref<Object> ground = trial % 2 ? MeshGround(20, 3) : Ground();
        const Ref<Object> ragdoll = PhysicsRigs::Ragdoll({0, 20, 0});
        const Skeleton skeleton(*ragdoll);
        // Each trial starts in another pose, and the constant 3 keeps even the first from falling
        // perfectly upright.
        ragdoll->SetEulerAngles({trial * 47, trial * 20, 3 + trial * 31});
        for (int step = 0; step < 350; ++step) {
            RunSteps();
            ASSERT_LT(skeleton.WidestGap(), 0.1f); // it lands at 0.4 a step
        }
        // At rest the joints must close far more tightly than the 0.1 allowed during the fall.
        EXPECT_LT(skeleton.WidestGap(), 0.011f);
        ExpectLyingStill(*ragdoll);
        skeleton.ExpectWithinLimits();
        // Clears the place, as the next trial drops its ragdoll at the same point onto the other
        // kind of floor.
        ragdoll->SetActive(false);
        ground->SetActive(false);
    }
}

TEST_F(JointTest, AHugeBlowToTheHipsNeitherTearsARagdollNorDrivesItThroughTheFloor)
{
    // Twenty cells of 50 reach 500 units each way, which leaves room to slide after the blow.
    MeshGround(20, 50);
    const Ref<Object> ragdoll = PhysicsRigs::Ragdoll({0, 0.3f, 0});
    const Skeleton skeleton(*ragdoll);
    // The downward part presses the body into the nearby floor while the forward part drags the
    // other bones along.
    ragdoll->GetComponentInChildren<RigidBody>()->AddForce({0, -3000, 2000}, ForceMode::Impulse);
    for (int step = 0; step < 500; ++step) {
        RunSteps();
        ASSERT_LT(skeleton.WidestGap(), 0.08f);
    }
    ExpectLyingStill(*ragdoll);
}

TEST_F(JointTest, AReactivatedRagdollKeepsItsAuthoredLimitsWhateverPoseIsCopiedIn)
{
    Ground();
    const Ref<Object> ragdoll = PhysicsRigs::Ragdoll({0, 0, 0}, false);
    const Skeleton skeleton(*ragdoll);
    for (int use = 0; use < 2; ++use) {
        for (const Ref<RigidBody>& body : ragdoll->GetComponentsInChildren<RigidBody>(Inactive::Include)) {
            // Poses the bones while they are inactive: hinges are bent to 120 degrees and the
            // others straightened.
            body->GetObject().SetLocalEulerAngles({body->GetComponent<HingeJoint>() ? 120 : 0, 0, 0});
            body->SetVelocity({0, 0, 7});
        }
        ragdoll->Child(0)->SetPosition({use * 20, 2, 0});
        ragdoll->SetActive(true);
        // The angle must count from the pose the joint was built in. If activation took the copied
        // pose as zero, this would read 0 and the limits would shift with it.
        EXPECT_NEAR(ragdoll->GetComponentInChildren<HingeJoint>()->Angle(), 120, 0.1f);
        Simulate(0.2f);
        // The velocity set before activation must survive it: 0.2 seconds at 7 is about 1.4
        // forward, and the fall is about 0.2 from a height of 2.
        EXPECT_TRUE(Near(ragdoll->Child(0)->Position(), {use * 20, 1.8f, 1.3f}, 0.2f));
        Simulate(5);
        ExpectLyingStill(*ragdoll);
        skeleton.ExpectWithinLimits();
        // The second round repeats this with a ragdoll that has already been simulated, so limits
        // that moved on reactivation would show.
        ragdoll->SetActive(false);
    }
}

TEST_F(JointTest, ALightTurretOnAHeavyHullKeepsToLimitsSetInPlayAndSurvivesRecoil)
{
    Ground();
    // The hull is a thousand times as heavy as the turret, a ratio that makes joints hard to hold.
    const Ref<HingeJoint> hinge = Build<HingeJoint>(R"({"position": [0, 0.5, 0], "RigidBody": {"mass": 10000},
        "BoxCollider": {"size": [3, 1, 6]}, "children": [{"position": [0, 0.8, 0], "HingeJoint": {"useLimits": true},
        "RigidBody": {"mass": 10, "maxAngularVelocity": 1}, "BoxCollider": {"center": [0, 0, 0.3], "size": [2, 1, 3]}}]})");
    const Ref<RigidBody> turret = hinge->GetComponent<RigidBody>();
    const auto turn = [&](float torque) {
        for (int step = 0; step < 300; ++step) {
            // The torque acts for one step, so it is added again before each one.
            turret->AddRelativeTorque({0, torque, 0});
            RunSteps();
        }
        return hinge->Angle();
    };
    hinge->SetLimits(-160, 40);
    EXPECT_NEAR(turn(5000), 40, 1);
    // From 40 to -160 is 200 degrees or 3.5 radians. With the turn rate capped at 1 the turret
    // needs about 3.5 seconds of the 6 it gets.
    EXPECT_NEAR(turn(-100), -160, 1);

    // A change of velocity ignores the mass, so the turret would fly off at 500 units a second if
    // the joint did not hold.
    turret->AddRelativeForce({0, 0, -500}, ForceMode::VelocityChange);
    RunSteps(3);
    EXPECT_TRUE(Near(turret->GetObject().LocalPosition(), {0, 0.8f, 0}, 0.03f));
    Simulate(1);
    EXPECT_NEAR(hinge->Angle(), -160, 3);
    // The recoil must not tip the turret either: its up axis stays within a degree.
    EXPECT_LT(Angle(turret->GetObject().Up(), Axis::up), 1);
}

} // namespace
} // namespace Platform
