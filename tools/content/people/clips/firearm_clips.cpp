#include "tools/content/people/clips/clips.h"

namespace Content {
namespace {

using enum Side;

/// A way of holding a gun. Only the spine and what is above it take part, so it can be laid over any gait.
struct Hold {
    std::string name;
    Vector3 bend;
    Vector3 grip;                    ///< of the right hand
    std::optional<Vector3> foregrip; ///< of the left hand, in the gun's space
    float foregripRoll = 0;          ///< degrees; negative turns the palm up
    Vector3 magazine;                ///< in the gun's space
    float kick = 0;                  ///< how far a shot throws the gun back
    float climb = 0;                 ///< and up, degrees

    Pose Holding(Vector3 shift = {}, Vector3 angles = {}, Vector3 lean = {}) const
    {
        const Vector3 turn = bend + lean;
        const Pose pose = Pose()
                              .Hips(0, 0.98f, 0)
                              .Plant(Left, -0.15f, 0.14f)
                              .Plant(Right, 0.17f, -0.14f, 0, 25)
                              .Bend(turn.x, turn.y, turn.z)
                              .Face(3)
                              .Grip(Right, grip + shift, angles, 25);
        if (!foregrip)
            return pose.Hand(Left, {0.02f, -0.26f, 0.24f}).Curl(Left, 1);
        return pose.Grip(Left, grip + shift + Platform::Euler(angles) * *foregrip, angles + Vector3(0, 0, foregripRoll),
                         0);
    }

    /// One shot a loop, at its start.
    Motion Shoot() const
    {
        const Pose recoil = Holding({0, 0.2f * kick, -kick}, {-climb, 0, 0}, {-40 * kick, 0, 0});
        return Motion::Loop("Shoot" + name, 1, {{0, Holding()}, {0.1f, recoil}, {0.6f, Holding()}});
    }

    Motion Reload() const
    {
        const Vector3 lowered = Vector3(0.1f, 1.24f, 0.32f) - grip;
        const Vector3 canted{-24, -24, -18};
        const Pose open = Holding(lowered, canted, {6, -0.6f * bend.y, 0}).Face(26, -4);
        const Vector3 well = grip + lowered + Platform::Euler(canted) * magazine;
        const auto leftHandAt = [&](Vector3 point) { return open.Grip(Left, point, {0, 45, 0}); };
        const Pose atBelt = open.Reach(Left, {-0.2f, 1.04f, 0.06f}, 35).Wrist(Left, 0);
        return Motion::Once("Reload" + name, {{0, Holding()},
                                              {0.25f, leftHandAt(well)},
                                              {0.55f, atBelt},
                                              {0.85f, leftHandAt(well - Vector3(0, 0.1f, 0))},
                                              {0.97f, leftHandAt(well).Bend(bend.x + 2, 0.4f * bend.y)},
                                              {1.1f, leftHandAt(well)},
                                              {1.4f, Holding()}});
    }
};

std::vector<Motion> EyeBeamClips()
{
    // The gaze does the work, so the body shows it: the head juts and drops its brow, the shoulders hunch behind it,
    // one fist clenches low and two fingers of the other hand steady the temple.
    const Pose braced = Stance::Heroic()
                            .Tilt(0)
                            .Bend(16, 0, 0)
                            .Face(5)
                            .Arm(Left, -26, 84, 28)
                            .Curl(Left, 1)
                            .Hand(Right, {-0.05f, 0.2f, 0.16f}, 75)
                            .Wrist(Right, 0, 0, 30)
                            .Curl(Right, 0.55f);
    // Firing, the beam pushes back: the head rocks with each pulse and the other fist clenches before the chest.
    const Pose straining = braced.Bend(24).Face(6).Arm(Left, 24, 118, 34).Curl(Left, 1);
    const Pose dazzled = braced.Bend(10).Look(22).Hand(Right, {-0.17f, 0.1f, 0.22f}).Curl(Right, 0.3f);
    return {
        Motion::Hold("AimEyes", braced),
        Motion::Cycle("ShootEyes", 1,
                      [&](float phase) {
                          const float pulse = Wave(phase * 3);
                          return straining.Bend(24 - 5 * pulse).Face(6 - 9 * pulse);
                      }),
        Motion::Once("ReloadEyes",
                     {{0, braced}, {0.35f, dazzled}, {0.7f, dazzled.Look(22, -10)}, {1, dazzled}, {1.4f, braced}}),
    };
}

} // namespace

std::vector<Motion> FirearmClips()
{
    const Hold holds[] = {
        {"Pistol", {3, -24, 0}, {0.15f, 1.52f, 0.79f}, std::nullopt, 0, {0, -0.09f, 0}, 0.06f, 16},
        {"Rifle", {5, 36, 0}, {0.16f, 1.37f, 0.27f}, Vector3(0, 0.03f, 0.28f), -60, {0, -0.06f, 0.14f}, 0.04f, 3},
        {"Heavy", {-3, 36, 0}, {0.26f, 1.08f, 0.1f}, Vector3(-0.04f, 0.14f, 0.3f), -80, {-0.08f, 0, 0.15f}, 0.025f, 1},
        {"Launcher", {0, 28, 3}, {0.2f, 1.45f, 0.28f}, Vector3(0, 0, 0.2f), 0, {0, 0.05f, 0.24f}, 0.09f, 7},
    };
    std::vector<Motion> clips = EyeBeamClips();
    for (const Hold& hold : holds)
        clips.insert(clips.end(), {Motion::Hold("Aim" + hold.name, hold.Holding()), hold.Shoot(), hold.Reload()});
    return clips;
}

} // namespace Content
