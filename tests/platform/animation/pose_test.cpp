/*
 * Checks what an animator writes to its object: bone poses, component members, active flags, root
 * motion and inverse kinematics. Most clips pin the hips to an easily recognised place, so a blend
 * or fade can be read straight from the hips' position. The helper components either receive what
 * the animator hands out or supply goals to it. A test plays a graph, runs frames of known length
 * and compares the result with a value worked out by hand.
 */
#include "tests/platform/animation/animator_test.h"

#include "platform/model/model.h"
#include "platform/physics/rigid_body.h"

using namespace Platform;

namespace {

class Lamp : public Component {
public:
    // Clip tracks address members by these names, as in "Lamp.glow".
    static void Describe(TypeInfo<Lamp>& type) { type.Field("glow", &Lamp::glow).Field("tint", &Lamp::tint); }

    // Lies outside the 0 to 1 that the clip writes, so a return to rest cannot be mistaken for an
    // animated value.
    float glow = 7;
    Color tint;
};
REGISTER_CLASS(Lamp, Component);

class Mover : public Component, public RootMotionHandler {
public:
    // Adds the motion up without moving anything, so a test can tell who received it.
    void OnRootMotion(const RootMotion& motion) override { travelled += motion.deltaPosition; }

    Vector3 travelled;
};
REGISTER_CLASS(Mover, Component);

class Reacher : public Component, public IkHandler {
public:
    // Replaces the goals as a whole on each call, so a change to `wanted` takes effect the next
    // time the animator asks.
    void OnIk(IkGoals& goals) override { goals = wanted; }

    IkGoals wanted;
};
REGISTER_CLASS(Reacher, Component);

/// Clips that hold the hips at a place, so that a pose can be read as a position.
class Poses : public AnimatorTest {
protected:
    Poses()
    {
        // A track with a bare value holds it throughout, while a list of pairs gives times and
        // values.
        MountClip("Still", R"("tracks": {"metarig/hips:position": [0, 0, 0]})");
        MountClip("Right", R"("tracks": {"metarig/hips:position": [1, 0, 0]})");
        MountClip("Ahead", R"("tracks": {"metarig/hips:position": [0, 0, 1]})");
        MountClip("Rise", R"("tracks": {"metarig/hips:position": [[0, [0, 0, 0]], [1, [0, 1, 0]]]})");
        // The hips stay in place while rootVelocity carries the object ahead at 2 units a second.
        MountClip("Walk", R"("loop": true, "rootVelocity": [0, 0, 2], "tracks": {"metarig/hips:position": [0, 1, 0]})");
    }

    static void MountClip(std::string_view name, std::string_view fields)
    {
        // Graphs with "clips": "@clips/" find these files by state name, so the state "Right"
        // plays clips/Right.
        Mount(fmt::format("clips/{}.json", name), fmt::format(R"({{"type": "AnimationClip", {}}})", fields));
    }

    Vector3 Hips() const { return Part("hips").LocalPosition(); }
};

TEST_F(Poses, ALateHookHasTheLastWordOnABone)
{
    struct Crouch : Component {
        // Runs after the animator has written its pose, so it replaces x = 1 from the clip as well
        // as the height.
        void OnLateFrame() override { GetObject().SetLocalPosition({0, 0.5f, 0}); }
    };
    Play(R"("clips": "@clips/", "states": {"Right": {}})");
    const Ref<Crouch> crouch = Part("hips").AddComponent<Crouch>();
    RunFrames(3);
    EXPECT_CLOSE(Hips(), 0, 0.5f, 0);
    // Without the hook the clip's place shows again after one frame, since the animator writes the
    // bone anew.
    crouch->SetEnabled(false);
    RunFrames(1);
    EXPECT_CLOSE(Hips(), 1, 0, 0);
}

TEST_F(Poses, BlendsWeighTheirClips)
{
    // The points of "Line" are listed out of order on purpose: the blend has to sort them by
    // threshold.
    Play(R"("clips": "@clips/", "parameters": {"X": "float", "Z": "float"}, "states": {
              "Line": {"blend": "X", "of": [[2, "Ahead"], [0, "Still"], [1, "Right"]]},
              "Plane": {"blend": ["X", "Z"], "of": [[0, 0, "Still"], [1, 0, "Right"], [0, 1, "Ahead"],
                                                    [-1, 0, {"clip": "Right", "mirror": true}]]}})");
    // At 1.5 on the line, Right and Ahead weigh a half each, giving (0.5, 0, 0.5). Values beyond
    // either end take the end clip. On the plane (1, 1) lies outside all points, and the nearest
    // place is halfway between Right and Ahead. At (-0.5, 0) the mirrored Right adds half of x =
    // -1.
    const std::tuple<const char*, Vector2, Vector3> cases[] = {
        {"Line", {-5, 0}, {0, 0, 0}}, {"Line", {0.25f, 0}, {0.25f, 0, 0}}, {"Line", {1.5f, 0}, {0.5f, 0, 0.5f}},
        {"Line", {9, 0}, {0, 0, 1}},  {"Plane", {0, 0.3f}, {0, 0, 0.3f}},  {"Plane", {-0.5f, 0}, {-0.5f, 0, 0}},
        {"Plane", {3, 0}, {1, 0, 0}}, {"Plane", {1, 1}, {0.5f, 0, 0.5f}},
    };
    for (const auto& [state, at, expected] : cases) {
        animator->SetFloat("X", at.x);
        animator->SetFloat("Z", at.y);
        animator->Play(state);
        RunFrames();
        EXPECT_CLOSE(Hips(), expected) << " in " << state;
    }
}

TEST_F(Poses, AnInterruptedFadeGoesOnFromWhereItWas)
{
    Play(R"("clips": "@clips/", "states": {"Still": {}, "Right": {}, "Ahead": {}})");
    animator->Play("Right", 1);
    RunFrames(5, 0.1);
    animator->Play("Ahead", 1);
    RunFrames(1, 0.1);
    // The new fade has just begun, so the hips must still be where the first fade had brought
    // them, without a jump.
    EXPECT_CLOSE(Hips(), 0.5f, 0, 0);
    RunFrames(5, 0.1);
    // The first fade has gone on underneath and reached x = 1, and the second is half done, which
    // gives half of each. Had the old pose been frozen at 0.5, x would be 0.25.
    EXPECT_CLOSE(Hips(), 0.5f, 0, 0.5f);
}

TEST_F(Poses, AMaskedLayerMovesOnlyItsBonesAndMirrorsToTheOtherSide)
{
    // The hips track would throw the body far off, but the hips are not below the mask's bone, so
    // the base layer keeps them.
    MountClip("Wave", R"("tracks": {"metarig/hips:position": [9, 9, 9],
                                    "metarig/hips/spine/chest/upper_arm.R:rotation": [0, 0, 90]})");
    Play(R"("clips": "@clips/", "states": {"Right": {}},
            "layers": {"Arms": {"mask": "chest", "states": {"Wave": {"mirror": true}, "None": {"clip": null}}}})");
    RunFrames();
    EXPECT_CLOSE(Hips(), 1, 0, 0);
    // Mirroring turns 90 degrees on the right arm into -90 on the left, which swings the hanging
    // arm of length 0.6 out to -x.
    EXPECT_CLOSE(Part("hand.L").Position() - Part("upper_arm.L").Position(), -0.6f, 0, 0);
    EXPECT_TRUE(Approximately(Part("upper_arm.R").LocalRotation(), noRotation));
    // Goes to layer 1 without a fade. A state with a null clip adds nothing, so the arm returns to
    // its rest rotation.
    animator->Play("None", 0, 1);
    RunFrames();
    EXPECT_TRUE(Approximately(Part("upper_arm.L").LocalRotation(), noRotation));
}

TEST_F(Poses, ClipsAnimateMembersAndActiveFlagsWhichReturnToRest)
{
    Play(R"("states": {"Flash": {"clip": {"tracks": {"Lamp.glow": [[0, 0], [1, 1]],
              "Lamp.tint": [[0, "#000000"], [1, "#ff0000"]], "Model:active": [[0, true], [0.4, false]]}}}, "Off": {}})",
         R"("Lamp": {},)");
    const Lamp& lamp = *object->GetComponent<Lamp>();
    // At 0.3 seconds the glow is a third of the way through its ramp's first 0.9, so to speak 0.3
    // of 1, while the flag does not switch before its key at 0.4.
    RunFrames(3, 0.1);
    EXPECT_NEAR(lamp.glow, 0.3f, 1e-3f);
    EXPECT_NEAR(lamp.tint.r, 0.3f, 1e-3f);
    EXPECT_TRUE(Part("Model").IsActive());
    RunFrames(2, 0.1);
    EXPECT_FALSE(Part("Model").IsActive());
    animator->Play("Off");
    RunFrames();
    // "Off" animates nothing, so the members return to the values they had before the clip.
    EXPECT_EQ(lamp.glow, 7);
    EXPECT_TRUE(Part("Model").IsActive());
}

TEST_F(Poses, ClipsAreReplacedForOneAnimatorOrInAnExtendingGraph)
{
    Play(R"("clips": "@clips/", "states": {"Action": "Still"})");
    // Copied before the replacement, so the twin shows that replacing a clip leaves other
    // animators on the same graph alone.
    const Ref<Object> twin = Instantiate(object);
    animator->ReplaceClip("Still", Assets::Load<AnimationClip>("clips/Right"));
    RunFrames();
    EXPECT_CLOSE(Hips(), 1, 0, 0);
    EXPECT_CLOSE(twin->FindDescendant("hips")->LocalPosition(), 0, 0, 0);

    // "graphs/1" is the file mounted by the first Play in this test.
    Play(R"("extends": "graphs/1", "replace": {"Still": "Ahead"})");
    RunFrames();
    EXPECT_CLOSE(Hips(), 0, 0, 1);
}

TEST_F(Poses, RebindingTakesTheFirstChildOfEachNameAndADisabledAnimatorWritesNothing)
{
    Play(R"("clips": "@clips/", "states": {"Right": {}})");
    RunFrames();
    const Ref<Object> seated = Part("hips");
    const Ref<Object> rider = Build(R"({"name": "metarig", "children": [{"name": "hips"}]})");
    rider->SetParent(Part("Model"));
    // Now two children of Model are called metarig, and the path metarig/hips must lead to the
    // first.
    rider->SetSiblingIndex(0);
    seated->SetLocalPosition({0, 5, 0});
    animator->Rebind();
    // Rebinding alone must not move the new hips: they stay at zero until the animator is enabled
    // again.
    animator->SetEnabled(false);
    RunFrames();
    EXPECT_CLOSE(Hips(), 0, 0, 0);
    animator->SetEnabled(true);
    RunFrames();
    EXPECT_CLOSE(Hips(), 1, 0, 0);
    // The former hips keep the height set by hand, which shows that the animator has let go of
    // them.
    EXPECT_CLOSE(seated->LocalPosition(), 0, 5, 0);
    EXPECT_EQ(animator->Bone(HumanBone::Hips), rider->Child(0));
}

TEST_F(Poses, AnAnimatorThatAdvancesInStepsIsDrawnEvenly)
{
    // The clip rises one unit a second, so a smooth frame lifts the hips by exactly its own
    // length. Without smoothing between steps, some frames would show no movement and others too
    // much. All frames must fit into the clip's one second, where the rise ends.
    Play(R"("clips": "@clips/", "states": {"Rise": {}})", "", R"("clock": "Step",)");
    RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = Hips().y;
        RunFrames();
        EXPECT_NEAR(Hips().y - before, frameSeconds, 1e-3);
    }
}

TEST_F(Poses, RootMotionFollowsFacingScaleAndLaps)
{
    Play(R"("clips": "@clips/", "states": {"Walk": {"speed": 15}})", R"("rotation": [0, 90, 0], "scale": 2,)");
    RunFrames(2, 0.1);
    // 2 units a second, times speed 15, times scale 2, for 0.2 seconds makes 12. The object faces
    // +X, so that is where it goes.
    EXPECT_CLOSE(object->Position(), 12, 0, 0);

    Play(R"("states": {"Corner": {"mirror": true, "speed": 20, "clip": {"loop": true, "tracks": {
              "RootMotion:position": [[0, [0, 0, 0]], [1, [0, 0, 1]]],
              "RootMotion:rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}}}})");
    RunFrames(1, 0.1);
    // At speed 20 one frame covers two laps. The first moves one unit along +Z and turns by -90
    // degrees, because of the mirroring. The second moves along -X and turns again, leaving the
    // object facing backwards.
    EXPECT_CLOSE(object->Position(), -1, 0, 1);
    EXPECT_CLOSE(object->Forward(), 0, 0, -1);
}

TEST_F(Poses, RootMotionDrivesABodyWhichStillFallsAndAGraphWithoutAnyLeavesItAlone)
{
    for (const char* clock : {R"("clock": "Frame",)", R"("clock": "Step",)"}) {
        Play(R"("clips": "@clips/", "states": {"Walk": {}})", R"("RigidBody": {},)", clock);
        RunSeconds(1);
        EXPECT_NEAR(object->Position().z, 2, 0.1f) << clock;
        // Half of 9.8 for one second: the walk sets the horizontal movement and leaves the fall to
        // gravity.
        EXPECT_NEAR(object->Position().y, -4.9f, 0.25f) << clock;
    }

    Play(R"("clips": "@clips/", "states": {"Still": {}})", R"("RigidBody": {},)");
    // Still has no root motion, so the animator must not replace this velocity with zero.
    object->GetComponent<RigidBody>()->SetVelocity({5, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(object->Position().x, 5, 0.15f);
}

TEST_F(Poses, AModelsAnimationBecomesAClip)
{
    Model model;
    const float half = std::sqrt(0.5f);
    model.animations.push_back({"Turn",
                                Value::Table{{"loop", true}, {"exporter", "any"}},
                                {{.path = "metarig/hips",
                                  .property = ModelChannel::Property::Rotation,
                                  .times = {0, 0.1f, 2},
                                  .values = {{0, 0, 0, 1},
                                             {0, 0, 0, 1},
                                             {0, -half, 0, -half}}}, // the long way round, unless signs are aligned
                                 {.path = "RootMotion", .times = {0, 2}, .values = {{0, 0, 0, 0}, {0, 0, 4, 0}}}}});
    Tracked* clip = model.FindPart("Turn", {&Detail::Is<AnimationClip>, {}});

    Play(R"("clips": "@clips/", "states": {"Still": {}})");
    animator->ReplaceClip("Still", dynamic_cast<AnimationClip*>(clip));
    // 3.05 seconds is 1.05 into the second lap, halfway between the keys at 0.1 and 2, so the turn
    // is 45 degrees. The root covers 4 units in a lap of 2 seconds, hence 6.1.
    RunSeconds(3.05);
    EXPECT_CLOSE(Part("hips").Forward(), half, 0, half);
    EXPECT_CLOSE(object->Position(), 0, 0, 6.1f);
    // `model` is a local and ends before the fixture's object, so the animator is stopped while
    // the clip's source still exists.
    object->SetActive(false);
}

TEST_F(Poses, AHandlerOnAChildTakesRootMotionOverButAPassengersDoesNot)
{
    Play(R"("clips": "@clips/", "states": {"Walk": {}})");
    // Has an animator of its own, so its handler does not answer for the animator of the object it
    // sits on.
    const Ref<Mover> passenger = Build<Mover>(R"({"Mover": {}, "Animator": {}})");
    passenger->GetObject().SetParent(object);
    RunFrames(5, 0.1);
    EXPECT_CLOSE(object->Position(), 0, 0, 1);

    const Ref<Mover> mover = Object::Create("Controller", object)->AddComponent<Mover>();
    RunFrames(5, 0.1);
    // The flag governs moving the object itself. A handler is still told the motion, so it gathers
    // one unit before and one after.
    animator->applyRootMotion = false;
    RunFrames(5, 0.1);
    EXPECT_CLOSE(object->Position(), 0, 0, 1);
    EXPECT_CLOSE(mover->travelled, 0, 0, 2);
    EXPECT_CLOSE(passenger->travelled, 0, 0, 0);
}

TEST_F(Poses, LookingSharesTheTurnAndIsClamped)
{
    Play(R"("states": {"Idle": {}})", R"("Reacher": {}, "rotation": [0, 90, 0],)");
    struct Case {
        float bearing, weight, body, head, clamp;
        float chestYaw, headYaw;
    };
    // With a body share of 0.5 the chest takes 30 of 60 degrees, and a head share of 2.5 still
    // does not carry the head past the target. Weight 0.5 halves the turn to -30. A clamp of 0.5
    // limits 120 degrees to 90, and weight 0 turns nothing.
    for (const Case& test : {Case{60, 1, 0.5f, 2.5f, 0.5f, 30, 60}, Case{-60, 0.5f, 0, 1, 0, 0, -30},
                             Case{120, 1, 0, 1, 0.5f, 0, 90}, Case{60, 0, 1, 1, 0, 0, 0}}) {
        // The target is level with the head, so the look is a pure turn about the vertical axis.
        const Vector3 target = Part("head").Position() + Euler(0, 90 + test.bearing, 0) * Vector3(0, 0, 50);
        object->GetComponent<Reacher>()->wanted.lookAt = {target, test.weight, test.body, test.head, 0, test.clamp};
        RunFrames(3);
        EXPECT_CLOSE(Part("chest").Forward(), Euler(0, 90 + test.chestYaw, 0) * Axis::forward);
        EXPECT_CLOSE(Part("head").Forward(), Euler(0, 90 + test.headYaw, 0) * Axis::forward);
    }
}

TEST_F(Poses, AHandReachesItsGoalWithTheElbowTowardsTheHint)
{
    Play(R"("states": {"Idle": {}})", R"("Reacher": {},)");
    // A reference into the component, so the later changes to the goal reach the next frame
    // directly.
    HandGoal& goal = object->GetComponent<Reacher>()->wanted.leftHand;
    goal = {.position = {-0.2f, 1.4f, 0.48f},
            .positionWeight = 1,
            .rotation = Euler(0, 90, 0),
            .rotationWeight = 1,
            .elbowHint = {-2, 1.4f, 0},
            .elbowWeight = 1};
    RunFrames(2);
    EXPECT_CLOSE(Part("hand.L").Position(), goal.position);
    EXPECT_CLOSE(Part("hand.L").Forward(), 1, 0, 0);
    // The hand is 0.48 from the shoulder, so the elbow sits at 0.24 along the way and sqrt(0.3² -
    // 0.24²) = 0.18 aside, towards the hint.
    EXPECT_CLOSE(Part("forearm.L").Position(), -0.38f, 1.4f, 0.24f);

    goal.position.z = 10;
    RunFrames();
    // Out of reach: the arm stretches straight towards the goal and ends at its full length of
    // 0.6.
    EXPECT_CLOSE(Part("hand.L").Position(), -0.2f, 1.4f, 0.6f);
    goal.position.z = 0; // the shoulder itself
    RunFrames();
    // Both bones are equally long, so the arm can fold back completely, although there is no
    // direction from shoulder to goal.
    EXPECT_CLOSE(Part("hand.L").Position(), goal.position);
}

} // namespace
