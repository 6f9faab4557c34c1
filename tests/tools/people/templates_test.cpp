// The generated files, loaded and run as the game does it.
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "tests/support/scene_test.h"
#include "tools/content/people/cast/cast.h"
#include "tools/content/people/clips/clips.h"

using namespace Platform;

namespace Content {
namespace {

class PeopleTest : public SceneTest {
protected:
    static Ref<Object> Playing(std::string_view body, std::string_view clip)
    {
        // Doubled braces are the JSON's own; the single ones take the body and the clip. With root
        // motion applied, the clip moves the object itself, which the test of running speed
        // measures.
        return Build(fmt::format(R"({{"template": "templates/people/{}",
            "Animator": {{"clip": "@clips/people.glb#{}", "applyRootMotion": true}}}})",
                                 body, clip));
    }

    static void ExpectPose(const Object& person, const BonePose& pose, float tolerance)
    {
        // These bones lie at the ends of their chains, so a wrong turn in a joint further up shows
        // here as a shift.
        for (const Bone bone : {Bone::Head, Bone::Toe, Mirror(Bone::Toe), Bone::Fingertips, Mirror(Bone::Fingertips)}) {
            // The world position is taken back into the person's own frame, where the authored
            // pose is given, so where the person stands or has moved to does not matter.
            const Vector3 shown = person.InverseTransformPoint(person.Find(PathOf(bone))->Position());
            EXPECT_LT(Distance(shown, pose.ModelPosition(bone)), tolerance) << NameOf(bone);
        }
    }
};

TEST_F(PeopleTest, EveryBodyRunsAtTheSpeedOfItsSize)
{
    for (const auto group : {HeroSuits, Townsfolk, Giants, Robots}) {
        for (const Role& role : group()) {
            const Ref<Object> person = Playing(role.name, "Run");
            RunSeconds(1);
            // After one second the distance equals the speed, and dividing by the scale removes
            // the size. A body of scale 1.2 should have come about 6 far, as 6 / 1.2 = 5.
            EXPECT_NEAR(person->Position().z / role.scale, 5, 0.15f) << role.name;
            // The next person is built at the same spot, so this one is taken out of play first.
            person->SetActive(false);
        }
    }
}

TEST_F(PeopleTest, ClipsAndSeatsShowThePosesThatWereAuthored)
{
    constexpr float shoulderDifference = 0.03f;
    for (const Motion& clip : KnockdownClips()) {
        SCOPED_TRACE(clip.name);
        const Ref<Object> person = Playing("hero", clip.name);
        // The extra 0.1 s takes the animator past the end, where it should hold the clip's last
        // frame.
        RunSeconds(clip.length + 0.1f);
        ExpectPose(*person, clip.frames.back(), shoulderDifference);
    }
    for (const Seat& seat : Seats()) {
        SCOPED_TRACE(seat.name);
        ExpectPose(*Build(fmt::format(R"({{"template": "templates/seats/{}"}})", seat.name)), seat.pose.Solve(),
                   0.002f);
    }
}

TEST_F(PeopleTest, AThrownRagdollComesToRestWhole)
{
    constexpr float stillEnoughToGetUp = 0.1f;
    // The box is 2 high with its centre at -1, so the floor's surface is at height 0.
    Build(R"({"layer": "Terrain", "BoxCollider": {"center": [0, -1, 0], "size": [200, 2, 200]}})");
    for (const char* body : {"hero", "civilian_shopper", "robot"}) {
        SCOPED_TRACE(body);
        const Ref<Object> ragdoll = Build(fmt::format(
            R"({{"template": "templates/people/ragdoll", "with": {{"body": "templates/people/{}"}}, "position": [0, 3, 0]}})",
            body));
        const float scale = ragdoll->Scale().y;
        // Only the hips are thrown; the other parts are dragged along through their joints, which
        // strains them.
        ragdoll->Find("metarig/hips")->GetComponent<RigidBody>()->SetVelocity({20, 0, 30});
        RunSeconds(5);
        for (const Ref<RigidBody>& part : ragdoll->GetComponentsInChildren<RigidBody>()) {
            SCOPED_TRACE(part->GetObject().Name());
            EXPECT_LT(Length(part->Velocity()), stillEnoughToGetUp);
            // With the scale taken out, each part must lie between 0 and 0.5 above the floor: not
            // sunk into it, and not held up.
            EXPECT_NEAR(part->GetObject().Position().y / scale, 0.25f, 0.25f);
        }
        const Bone shin = Bone::Shin;
        // The shin's offset from its parent must still be the one at rest, or the joint has been
        // pulled apart.
        EXPECT_LT(Distance(ragdoll->Find(PathOf(shin))->LocalPosition(), RestOffset(shin)), 0.02f);
        ragdoll->SetActive(false);
    }
}

} // namespace
} // namespace Content
