/*
 * Builds the pose of a walk or run at a phase, and samples a whole cycle of it as a motion. `At`
 * moves the hips, trunk and arms on sine waves timed from the landing of the left foot, then
 * `PlaceFoot` sets each foot on its path, the right one half a cycle later. One velocity drives
 * both the feet and the motion's root, which keeps a planted foot from sliding.
 */
#include "tools/content/motion/gait.h"

namespace Content {
namespace {

/// A swinging foot leaves and meets the ground at this share of the ground's speed, which rounds its path.
constexpr float groundSpeedMatch = 0.45f;
constexpr float footSplay = 5;

/// Rises from 0 to 1 at `peak` and falls back to 0, as `t` goes from 0 to 1.
float Hump(float t, float peak)
{
    return Wave(t < peak ? 0.25f * t / peak : 0.25f + 0.25f * (t - peak) / (1 - peak));
}

/// `phase` is the foot's own: 0 as it lands.
Pose PlaceFoot(const Pose& pose, const Gait& gait, Side side, float phase)
{
    // The way the root goes while the foot is down: 1.5 * 1.04 * 0.6 = 0.936 units for the default
    // walk. The planted foot moves from half of it in front to half of it behind.
    const Vector3 stride = gait.velocity * gait.cycle * gait.stance;
    const Vector3 middle{gait.width * SignOf(side), 0, -gait.stagger * SignOf(side) - gait.trail};
    if (phase <= gait.stance) {
        const float t = phase / gait.stance;
        const Vector3 ground = middle + stride * (0.5f - t);
        const float heelRise = std::max(0.0f, (t - 0.45f) / 0.55f);
        const float pitch = gait.strike * (1 - glm::smoothstep(0.0f, 0.22f, t)) + gait.pushOff * heelRise * heelRise;
        return pose.Plant(side, ground.x, ground.z, pitch, footSplay);
    }

    const float t = (phase - gait.stance) / (1 - gait.stance);
    const Vector3 drift = gait.velocity * gait.cycle * (1 - gait.stance) * groundSpeedMatch;
    // The drift is 0 at both ends and halfway, so it changes the foot's speed at take-off and
    // landing but not where they happen.
    const Vector3 ground =
        middle + stride * (glm::smoothstep(0.0f, 1.0f, t) - 0.5f) - drift * t * (1 - t) * (1 - 2 * t);
    const float kick = gait.heelKick * Hump(t, 0.35f) * (1 - glm::smoothstep(0.35f, 1.0f, t));
    const float lift = gait.lift * Hump(t, 0.4f) + kick + gait.kneeDrive * Hump(t, 0.75f) * t;
    const float pitch = glm::mix(gait.pushOff, gait.strike, glm::smoothstep(0.1f, 0.95f, t)) + 150 * kick;
    const float toeBend = gait.pushOff * (1 - glm::smoothstep(0.0f, 0.3f, t));
    return pose.Plant(side, ground.x, ground.z, pitch, footSplay).Lift(side, lift, toeBend);
}

} // namespace

Pose Gait::At(float phase) const
{
    // Peaks in the middle of the left foot's stance, at phase 0.3 for a stance of 0.6. The wave
    // after it peaks there and again at 0.8, over the right foot.
    const float overLeftFoot = Wave(phase - stance / 2 + 0.25f);
    const float overEitherFoot = Wave(2 * (phase - stance / 2) + 0.25f);
    const float leftLegAhead = Wave(phase + (stance < 0.5f ? 0.38f : 0.25f));
    const float twist = hipTwist * leftLegAhead;
    const float roll = -hipRoll * overLeftFoot;

    Pose pose = Pose()
                    .Hips(-sway * overLeftFoot, height + bounce * overEitherFoot, 0)
                    .Tilt(lean, twist, roll)
                    .Bend(hunch - 40 * bounce * overEitherFoot, -twist - chestTwist * leftLegAhead, -1.2f * roll)
                    .Face(0.25f * (lean + hunch))
                    .Curl(Side::Both, curl);
    for (const Side side : bothSides) {
        const float ahead = leftLegAhead * SignOf(side);
        pose = pose.Arm(side, armCarry + armSwing * ahead, elbowBend + elbowPump * ahead, armSpread);
        pose = PlaceFoot(pose, *this, side, glm::fract(side == Side::Left ? phase : phase + 0.5f));
    }
    // Comes last because it needs the final hips, tilt and feet. A run skips it, so its hips keep
    // to the wave.
    return stance < 0.5f ? pose : pose.Settle();
}

Motion Gait::ToMotion(std::string name) const
{
    return Motion::Cycle(std::move(name), cycle, [this](float phase) { return At(phase); }).Moving(velocity);
}

} // namespace Content
