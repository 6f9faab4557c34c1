/*
 * Samples the authored motions directly, with no scene or animator, and measures the poses they
 * give. The tests cover feet that slide, loops that do not close, joints that flip, bodies that
 * sink, guns that point aside and blows that miss their moment. Motions are looked up by name in
 * one list that is built on first use and shared by the tests.
 */
#include "tools/content/people/clips/clips.h"

#include <gtest/gtest.h>

#include <set>

using namespace Platform;

namespace Content {
namespace {

const std::vector<Motion>& Clips()
{
    // Building the clips once serves all the tests; it also keeps the references that Clip() hands
    // out valid.
    static const std::vector<Motion> clips = AllClips();
    return clips;
}

const Motion& Clip(std::string_view name)
{
    const auto found = std::ranges::find(Clips(), name, &Motion::name);
    if (found == Clips().end())
        throw std::runtime_error(fmt::format("no clip {}", name));
    return *found;
}

Vector3 PointOn(const BonePose& pose, Bone bone, Vector3 offset)
{
    // The offset is given in the bone's own frame, so it is turned with the bone before it is
    // added.
    return pose.ModelPosition(bone) + pose.ModelRotation(bone) * offset;
}

struct Footprint {
    float secondsDown = 0;
    float slide = 0;
};

/// Follows a point of a sole through the world for one cycle, and adds up how far it moves while it touches.
Footprint Track(const Motion& gait, Bone foot, Vector3 offset)
{
    constexpr int samples = 400;
    constexpr float touching = 0.001f;
    const float step = gait.length / samples;
    const auto at = [&](int i) {
        // A sample is relative to the body, so the way the root has gone by then is added. At a
        // root speed of 2, a planted foot moves back at 2 in the samples, and the sum stands
        // still.
        return PointOn(gait.Sample(i * step), foot, offset) + gait.rootVelocity * (i * step);
    };
    Footprint print;
    for (int i = 0; i < samples; ++i) {
        // Both ends of a step must touch, so the steps in which the foot lands or lifts do not
        // count as sliding. The last step ends at the clip's full length.
        if (at(i).y < touching && at(i + 1).y < touching) {
            print.secondsDown += step;
            print.slide += Length(Horizontal(at(i + 1) - at(i)));
        }
    }
    return print;
}

TEST(Clips, PlantedFeetStayPutAgainstRootMotion)
{
    for (const char* name : {"Walk", "Stroll", "WalkHeavy", "Run", "Flee", "Dash", "Sprint", "CrouchWalk",
                             "StrafeForward", "StrafeBack", "StrafeLeft", "StrafeRight"}) {
        SCOPED_TRACE(name);
        const Motion& gait = Clip(name);
        for (const Side side : bothSides) {
            const Footprint heel = Track(gait, OnSide(Bone::Foot, side), heelOffset);
            const Footprint ball = Track(gait, OnSide(Bone::Foot, side), ballOffset);
            // A foot that did not touch at all would have no slide and pass the next check. This
            // asks for contact in more than about 48 of the 400 steps.
            EXPECT_GT(ball.secondsDown, 0.12f * gait.length);
            EXPECT_LT(heel.slide + ball.slide, 0.05f);
        }
    }
}

TEST(Clips, HaveUniqueNamesAndLoopsThatClose)
{
    std::set<std::string> names;
    for (const Motion& clip : Clips()) {
        SCOPED_TRACE(clip.name);
        // The insertion fails for a name that is already there. Clip() would find only the first
        // of two motions with one name.
        EXPECT_TRUE(names.insert(clip.name).second);
        if (!clip.loops)
            continue;
        EXPECT_LT(Distance(clip.frames.front().hips, clip.frames.back().hips), 0.001f);
        for (int bone = 0; bone < boneCount; ++bone)
            EXPECT_LT(Angle(clip.frames.front()[Bone(bone)], clip.frames.back()[Bone(bone)]), 0.5f)
                << NameOf(Bone(bone));
    }
}

// A solved elbow or knee that swings to the other side of its limb shows as a huge turn within one frame.
TEST(Clips, NoJointFlipsBetweenFrames)
{
    for (const Motion& clip : Clips()) {
        for (size_t frame = 1; frame < clip.frames.size(); ++frame) {
            for (int index = 0; index < boneCount; ++index) {
                const Bone bone = Bone(index);
                EXPECT_LT(Angle(clip.frames[frame - 1][bone], clip.frames[frame][bone]), 90)
                    << clip.name << ", frame " << frame << ", " << NameOf(bone);
            }
        }
    }
}

TEST(Clips, KeepTheBodyAboveTheGround)
{
    for (const auto group : {GroundClips, MeleeClips, FirearmClips, KnockdownClips, GestureClips, BossClips}) {
        for (const Motion& clip : group()) {
            float lowest = infinity;
            for (const BonePose& frame : clip.frames) {
                // Bones are measured and not the skin around them, and they may dip up to 0.05
                // under the ground.
                for (int bone = 0; bone < boneCount; ++bone)
                    lowest = std::min(lowest, frame.ModelPosition(Bone(bone)).y);
            }
            EXPECT_GT(lowest, -0.05f) << clip.name;
        }
    }
}

TEST(Clips, GunsPointStraightAheadOverAnyStrafe)
{
    for (const char* aim : {"AimPistol", "AimRifle", "AimHeavy", "AimLauncher"}) {
        for (const char* legs : {"StrafeIdle", "StrafeForward", "StrafeBack", "StrafeLeft", "StrafeRight"}) {
            BonePose pose = Clip(aim).Sample(0);
            // Only the hips come from the legs' clip; the rest of the pose stays that of the aim.
            // The barrel must point ahead whichever way the strafe turns the hips.
            pose[Bone::Hips] = Clip(legs).Sample(0.1f)[Bone::Hips];
            // Read from right to left: forward is turned by the gun's grip in the hand, then by
            // the hand's rotation in the model.
            const Vector3 barrel = pose.ModelRotation(Bone::Hand) * Euler(gripAngles) * Axis::forward;
            EXPECT_LT(Angle(barrel, Axis::forward), 1) << aim << " over " << legs;
        }
    }
}

TEST(Clips, BlowsLandInFrontAtTwoFifthsOfTheirLength)
{
    const std::pair<const char*, Bone> blows[] = {
        {"Jab", Mirror(Bone::Hand)},   {"Cross", Bone::Hand},     {"HookLeft", Mirror(Bone::Hand)},
        {"UppercutRight", Bone::Hand}, {"Overhand", Bone::Hand},  {"Stab", Bone::Hand},
        {"Swing", Bone::Hand},         {"Cleave", Bone::Hand},    {"LowKickLeft", Mirror(Bone::Foot)},
        {"HighKickRight", Bone::Foot}, {"FrontKick", Bone::Foot}, {"SpinKick", Bone::Foot}};
    for (const auto& [name, bone] : blows) {
        // A blow of 0.5 s is sampled at 0.2 s. Its hand or foot must then be more than 0.6 ahead
        // of the body and within 0.2 of its middle line.
        const Vector3 strike = Clip(name).Sample(0.4f * Clip(name).length).ModelPosition(bone);
        EXPECT_GT(strike.z, 0.6f) << name;
        EXPECT_LT(std::abs(strike.x), 0.2f) << name;
    }
}

} // namespace
} // namespace Content
