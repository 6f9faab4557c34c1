/*
 * Runs small JSON-built scenes for whole frames and checks what is attached to the hero's body:
 * the two-bone arm solver, the cloak and the weapon grip. The arm tests share one fixture, which
 * builds the arm and runs a first frame before each test body. They then move the target or write
 * a pose, run frames and read world positions back. The attachment tests toggle objects or flags
 * and look at the result, mostly after a frame, because the components act in their own updates.
 */
#include "character/ik/cloak.h"
#include "character/ik/hand_grip.h"
#include "character/ik/real_fixed_joint.h"
#include "character/managers/player_interactions_manager.h"
#include "platform/render/effects/cloth.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// An arm hanging down from a shoulder at the origin: 0.4 to the elbow, 0.2 more to the hand, solved fully.
class ArmSolverTest : public GameTest {
protected:
    ArmSolverTest()
    {
        Build(R"({"children": [
            {"name": "Root", "children": [
                {"name": "Shoulder", "RealFixedJoint": {"Forearm": "Elbow", "Hand": "Elbow/Hand", "Target": "/Target",
                    "RooTransform": "..", "OfsetRotation": [0, 0, 0], "ForearmOfsetRotation": [0, 0, 0],
                    "HandOfsetRotation": [0, 0, 0], "Transition": 1},
                 "children": [{"name": "Elbow", "position": [0, -0.4, 0], "children": [{"name": "Hand", "position": [0, -0.2, 0]}]}]}]},
            {"name": "Target", "position": [2, 0, 0]}]})");
        joint = FindInScenes<RealFixedJoint>();
        RunFrames(1);
    }

    Object& Find(std::string_view path) const { return *Scenes::Find(path); }

    Ref<RealFixedJoint> joint;
};

TEST_F(ArmSolverTest, ATargetOutOfReachLeavesTheArmSlightlyBentTowardsIt)
{
    RunFrames(1);
    // The two bones add up to 0.4 + 0.2 = 0.6.
    EXPECT_NEAR(joint->ArmLength(), 0.6f, 1e-5);
    const Vector3 shoulder = Find("Root/Shoulder").Position();
    const Vector3 elbow = Find("Root/Shoulder/Elbow").Position();
    const Vector3 hand = Find("Root/Shoulder/Elbow/Hand").Position();
    // A perfectly straight arm would put the hand at x = 0.6, which is 1.4 from the target at x =
    // 2. The limit of 1.45 leaves 0.05 for the bend.
    EXPECT_LT(Distance(hand, Vector3{2, 0, 0}), 1.45f) << "the hand reaches out towards the target";
    // Shoulder and target both lie on the x axis, so the length of the elbow's y and z is its
    // distance from the line between them.
    EXPECT_GT(Length(Vector2{elbow.y, elbow.z}), 0.01f) << "the elbow is bent off the line to the target";
    EXPECT_LT(Distance(shoulder, hand), 0.6f - 1e-3f) << "never straight";
}

TEST_F(ArmSolverTest, ATargetTooCloseOnlyAimsTheUpperArmAndRestoresTheRoot)
{
    // At 0.1 the target is nearer than 0.4 - 0.2 = 0.2, the closest this hand can get to its
    // shoulder, so no elbow angle reaches it.
    Find("Target").SetPosition({0.1f, 0, 0});
    Find("Root").SetEulerAngles({0, 30, 0});
    RunFrames(1);
    EXPECT_NEAR(Find("Root").EulerAngles().y, 30, 1e-3);
    // Solved with the root held straight, the arm then turns back with it.
    const Vector3 along = Normalized(Find("Root/Shoulder/Elbow").Position() - Find("Root/Shoulder").Position());
    // With the root straight the upper arm points along +x. Turning that by 30 degrees about y
    // gives (cos 30, 0, -sin 30), about (0.866, 0, -0.5).
    EXPECT_NEAR(along.x, std::cos(Radians(30)), 1e-3) << "the upper arm pointed at the target";
    EXPECT_NEAR(along.z, -std::sin(Radians(30)), 1e-3);
}

TEST_F(ArmSolverTest, AnArmNothingAnimatesHoldsItsSolvedPoseFrameAfterFrame)
{
    // The offsets are added to every solve; without an animation to start it afresh they would pile up.
    joint->ForearmOfsetRotation = {0, 0, 20};
    joint->HandOfsetRotation = {0, 0, 10};
    joint->elbowAngle = 30;
    RunFrames(1);
    const Vector3 hand = Find("Root/Shoulder/Elbow/Hand").Position();
    const Quaternion forearm = Find("Root/Shoulder/Elbow").Rotation();
    // If the 20 and 10 degree offsets were added to the previous result, thirty more frames would
    // turn the joints far from the pose stored above.
    RunFrames(30);
    EXPECT_LT(Distance(Find("Root/Shoulder/Elbow/Hand").Position(), hand), 1e-4f);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_GT(std::abs(Dot(Find("Root/Shoulder/Elbow").Rotation(), forearm)), 1 - 1e-6f);

    // A pose that an animation writes every frame is the one solved from, every frame alike.
    std::vector<Vector3> hands;
    // Both joints are written again before each frame, as an animation would do, so each of the
    // five solves starts from the same pose.
    for (int frame = 0; frame < 5; ++frame) {
        Find("Root/Shoulder").SetLocalRotation(AngleAxis(40, Axis::forward));
        Find("Root/Shoulder/Elbow").SetLocalRotation(AngleAxis(-20, Axis::forward));
        RunFrames(1);
        hands.push_back(Find("Root/Shoulder/Elbow/Hand").Position());
    }
    EXPECT_GT(Distance(hands.front(), hand), 1e-3f) << "solved from the animated pose, not the first one";
    for (const Vector3& each : hands)
        EXPECT_LT(Distance(each, hands.front()), 1e-4f);
}

using AttachmentTest = GameTest;

TEST_F(AttachmentTest, AResetCloakRestsForItsFramesAndStartsOnTheNext)
{
    const Ref<Object> cloak =
        Build(R"({"name": "Cloak", "active": false, "Cloth": {}, "CloakResetter": {"Frames": 3}})");
    const Ref<Cloth> cloth = cloak->GetComponent<Cloth>();
    const Ref<CloakResetter> resetter = cloak->GetComponent<CloakResetter>();
    // The object was built inactive, so this activation starts the rest. With Frames at 3 the
    // cloth stays off through three frames and comes on in the fourth.
    cloak->SetActive(true);
    EXPECT_FALSE(cloth->IsEnabled());
    RunFrames(3);
    EXPECT_FALSE(cloth->IsEnabled());
    RunFrames(1);
    EXPECT_TRUE(cloth->IsEnabled()) << "on the fourth frame";
    EXPECT_TRUE(resetter->IsReseted());
}

TEST_F(AttachmentTest, TheCloakIsPutAwayFromGettingIntoAVehicleUntilLeavingIt)
{
    const Ref<Object> scene = Build(R"({"children": [
        {"name": "Managers", "PlayerManager": {}, "PlayerInteractionsManager": {}},
        {"name": "Keeper", "CloakController": {"cloth": "/Cloak"}},
        {"name": "Cloak", "Cloth": {}}]})");
    const Ref<PlayerInteractionsManager> interactions = FindInScenes<PlayerInteractionsManager>();
    const Ref<CloakController> keeper = FindInScenes<CloakController>();
    const Ref<Object> cloak = scene->Find("Cloak");
    RunFrames(1);
    EXPECT_TRUE(cloak->IsActiveSelf());
    // From the start of the entry, before any vehicle is the one he drives.
    interactions->inVehicle = true;
    RunFrames(1);
    EXPECT_FALSE(cloak->IsActiveSelf());
    EXPECT_TRUE(keeper->IsHiden());
    // Clearing the flag is enough to bring the cloak back; the keeper follows it in the next
    // frame.
    interactions->inVehicle = false;
    RunFrames(1);
    EXPECT_TRUE(cloak->IsActiveSelf());
    EXPECT_FALSE(keeper->IsHiden());
}

TEST_F(AttachmentTest, AGripPointHoldsTheHandWhileItIsEnabled)
{
    const Ref<Object> scene = Build(R"({"children": [
        {"name": "Hero", "ShootinIKHandler": {"leftIKHandTarget": "HandTarget", "leftIKHandHint": "Hint"},
         "children": [{"name": "HandTarget"}, {"name": "Hint"}]},
        {"name": "Rifle", "active": false, "children": [
            {"name": "Grip", "position": [0.2, 1.3, 0.6], "IKPointOnGun": {"LeftHandHintOnWeapon": "Elbow"},
             "children": [{"name": "Elbow", "position": [-0.3, -0.3, 0]}]}]}]})");
    const Ref<ShootinIKHandler> handler = FindInScenes<ShootinIKHandler>();
    const Ref<Object> rifle = scene->Find("Rifle");
    rifle->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(handler->DoIKAnimation);
    EXPECT_LT(Distance(handler->leftIKHandTarget->Position(), {0.2f, 1.3f, 0.6f}), 1e-5f);
    // The hint is a child of the grip, so its world position is the sum: 0.2 - 0.3 = -0.1, 1.3 -
    // 0.3 = 1.0 and 0.6 + 0 = 0.6.
    EXPECT_LT(Distance(handler->leftIKHandHint->Position(), {-0.1f, 1.0f, 0.6f}), 1e-5f);
    rifle->SetActive(false);
    // No frame runs in between, so the grip has to let go during the deactivation itself and not
    // in a later update.
    EXPECT_FALSE(handler->DoIKAnimation) << "holstering lets go";
}

} // namespace
} // namespace Game
