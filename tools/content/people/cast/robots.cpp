// Robots that fold out of cars: a bonnet for a chest, wheels on the shoulders and calves, doors for wings.
#include "tools/content/people/cast/cast.h"

using namespace Platform;

namespace Content {
namespace {

using namespace Palette;

// Used both for the Figure and for placing every arm part, so the arms stay on their joints when
// it changes. The trunk has its own literal widths and does not follow.
constexpr float shoulders = 0.32f;
constexpr float legX = 0.115f;
constexpr Finish lacquer{.gloss = 0.55f};

struct Livery {
    Color body;
    Color stripe;
    Color light;
    bool horned = false;
};

// Collects the parts of one robot in its own figure. Build adds to that figure and returns a copy,
// so an Assembly is good for one Build; a second would add every part again. The roles below make
// a new one for each call.
class Assembly {
public:
    explicit Assembly(const Livery& livery) : livery(livery) {}

    Figure Build()
    {
        AddHead();
        AddTrunk();
        AddArms();
        AddLegs();
        return figure;
    }

private:
    // The bevel is 0.18 of the shortest side, so it cannot swallow a thin plate: 0.36 by 0.29 by
    // 0.27 gets about 0.049. Tapering comes before the move, so it works about the plate's own
    // centre.
    static Mesh Plate(Vector3 size, Vector3 at, Vector2 taper = {1, 1})
    {
        return Box(size, 0.18f * std::min({size.x, size.y, size.z})).Taper(taper).Move(at);
    }

    // Built standing, with the hub on top, then tipped so that the hub faces outwards along x.
    // `at` is the middle of the inner face. Tyre and hub are painted here, so wheels go straight
    // to the figure; passing them through Two would paint them over in one colour.
    static Mesh Wheel(float radius, float width, Vector3 at)
    {
        Mesh wheel = Cylinder(radius, width, 10, 0.2f * width).Paint(ink);
        wheel += Cone(0.6f * radius, 0.45f * radius, 0.012f, 6).Move({0, width, 0}).Paint(concrete, Finish::metal);
        return wheel.Turn({0, 0, -90}).Move(at);
    }

    void One(Bone bone, Mesh mesh, Color color, Finish finish = lacquer)
    {
        figure.Add(Slot::Body, bone, mesh.Paint(color, finish));
    }
    // Expects the mesh on the positive x side and adds its mirror image too.
    void Two(Bone bone, Mesh mesh, Color color, Finish finish = lacquer)
    {
        figure.AddPair(Slot::Body, bone, mesh.Paint(color, finish));
    }

    void AddHead()
    {
        One(Bone::Neck, Cylinder(0.05f, 0.14f, 6).Move({0, 1.55f, 0}), charcoal);
        One(Bone::Head, Plate({0.19f, 0.19f, 0.21f}, {0, 1.76f, 0}, {0.85f, 0.8f}), livery.body);
        One(Bone::Head, Plate({0.1f, 0.08f, 0.08f}, {0, 1.685f, 0.08f}, {1.5f, 1.1f}), steel);
        One(Bone::Head, Box({0.165f, 0.055f, 0.06f}).Move({0, 1.765f, 0.072f}), ink);
        // The light's front is at 0.108 and the dark box behind it ends at 0.102, so it stands out
        // by 0.006. The horned robot has a narrower light, 0.06 instead of 0.14.
        One(Bone::Head, Box({livery.horned ? 0.06f : 0.14f, 0.026f, 0.02f}).Move({0, 1.765f, 0.098f}), livery.light,
            Finish::lamp);
        if (livery.horned)
            Two(Bone::Head, Cone(0.03f, 0, 0.2f, 4).Turn({25, 0, -40}).Move({0.08f, 1.78f, 0}), livery.stripe);
        else
            One(Bone::Head, ExtrudeSideView({{0.1f, 1.8f}, {0.06f, 1.88f}, {-0.16f, 1.92f}, {-0.09f, 1.8f}}, 0.025f),
                livery.stripe);
    }

    void AddTrunk()
    {
        One(Bone::Chest, Plate({0.36f, 0.29f, 0.27f}, {0, 1.43f, 0.01f}, {1.38f, 1.1f}), livery.body);
        One(Bone::Chest, ExtrudeSideView({{0.1f, 1.58f}, {0.21f, 1.48f}, {0.21f, 1.38f}, {0.12f, 1.3f}}, 0.4f, 0.015f),
            livery.body);
        // The stripes lie on the bonnet's slope, which falls 0.1 over a depth of 0.11: the
        // arctangent of 1.1 is 47.7 degrees. Their centre is close to the middle of that edge, at
        // height 1.53 and depth 0.155. Change the bonnet's outline and the angle and place must be
        // worked out again.
        Two(Bone::Chest, Box({0.035f, 0.155f, 0.01f}).Turn({-47.7f, 0, 0}).Move({0.04f, 1.532f, 0.157f}),
            livery.stripe);
        One(Bone::Chest, Box({0.17f, 0.075f, 0.02f}).Move({0, 1.425f, 0.205f}), ink);
        Two(Bone::Chest, Box({0.075f, 0.04f, 0.02f}).Turn({0, 0, 10}).Move({0.138f, 1.44f, 0.205f}), livery.light,
            Finish::lamp);
        One(Bone::Chest, Plate({0.3f, 0.2f, 0.07f}, {0, 1.44f, -0.15f}, {1.2f, 1}), navy, Finish::glass);
        // The outline starts at its inner corner, so the turn swings the door about that corner
        // before it is moved to the back.
        Two(Bone::Chest,
            Extrude({{0, 0}, {0.2f, 0.1f}, {0.3f, 0.36f}, {0.04f, 0.2f}}, 0.03f, 0.008f)
                .Turn({0, 25, 0})
                .Move({0.1f, 1.4f, -0.18f}),
            livery.stripe);
        One(Bone::Spine, Plate({0.2f, 0.24f, 0.17f}, {0, 1.2f, 0}, {1.3f, 1.2f}), charcoal);
        // Three ribs at 1.14, 1.19 and 1.24, each 0.004 further forward to keep up with the
        // widening spine plate.
        One(Bone::Spine, Box({0.13f, 0.03f, 0.03f}).Repeat(3, {0, 0.05f, 0.004f}).Move({0, 1.14f, 0.088f}), steel);
        One(Bone::Hips, Plate({0.2f, 0.17f, 0.19f}, {0, 1.015f, 0}, {1.7f, 1.2f}), livery.body);
    }

    void AddArms()
    {
        Two(Bone::UpperArm, Plate({0.19f, 0.16f, 0.22f}, {shoulders + 0.01f, 1.53f, 0}, {0.8f, 0.75f}), livery.body);
        figure.AddPair(Slot::Body, Bone::UpperArm, Wheel(0.1f, 0.06f, {shoulders + 0.08f, 1.49f, 0}));
        Two(Bone::UpperArm, Box({0.095f, 0.3f, 0.1f}).Move({shoulders, 1.33f, 0}), charcoal);
        // The elbow is a pin lying across the arm, reaching 0.062 to either side of its middle.
        Two(Bone::Forearm, Rod({shoulders - 0.062f, 1.19f, 0}, {shoulders + 0.062f, 1.19f, 0}, 0.055f, 6), steel);
        Two(Bone::Forearm, Plate({0.12f, 0.24f, 0.125f}, {shoulders, 1.04f, 0}, {1.3f, 1.3f}), livery.body);
        Two(Bone::Forearm, Box({0.02f, 0.17f, 0.05f}).Move({shoulders + 0.072f, 1.05f, 0}), livery.stripe);
        Two(Bone::Hand, Box({0.07f, 0.11f, 0.115f}).Move({shoulders, 0.872f, 0}), slate);
        Two(Bone::Hand, Beam({shoulders - 0.02f, 0.89f, 0.055f}, {shoulders - 0.06f, 0.83f, 0.07f}, 0.035f), steel);
        // Hand, fingers and fingertips follow separate bones so that the fist can close. The boxes
        // overlap by about 0.02, as with 0.765 to 0.835 and 0.725 to 0.785, which keeps the joints
        // covered.
        Two(Bone::Fingers, Box({0.045f, 0.07f, 0.11f}).Move({shoulders, 0.8f, 0}), steel);
        Two(Bone::Fingertips, Box({0.038f, 0.06f, 0.105f}).Move({shoulders, 0.755f, 0}), steel);
    }

    void AddLegs()
    {
        Two(Bone::Thigh, Plate({0.12f, 0.42f, 0.14f}, {legX, 0.76f, 0}, {1.3f, 1.3f}), slate);
        Two(Bone::Thigh, Plate({0.1f, 0.24f, 0.05f}, {legX + 0.01f, 0.82f, 0.09f}, {1.4f, 1}), livery.stripe);
        Two(Bone::Shin, Rod({legX - 0.075f, 0.53f, 0}, {legX + 0.075f, 0.53f, 0}, 0.065f, 6), charcoal);
        Two(Bone::Shin, Plate({0.19f, 0.39f, 0.22f}, {legX, 0.305f, 0}, {0.8f, 0.8f}), livery.body);
        Two(Bone::Shin, Plate({0.12f, 0.17f, 0.06f}, {legX, 0.52f, 0.09f}, {0.6f, 1}), livery.body);
        Two(Bone::Shin, Box({0.1f, 0.035f, 0.02f}).Move({legX, 0.22f, -0.105f}), red, Finish::lamp);
        figure.AddPair(Slot::Body, Bone::Shin, Wheel(0.1f, 0.06f, {legX + 0.075f, 0.25f, -0.01f}));
        // Its centre is at half its height, so the sole rests at 0, level with the toe's outline.
        Two(Bone::Foot, Plate({0.17f, 0.11f, 0.25f}, {legX, 0.055f, 0.015f}, {0.85f, 0.85f}), charcoal);
        Two(Bone::Toe,
            ExtrudeSideView({{0.12f, 0}, {0.25f, 0}, {0.24f, 0.04f}, {0.12f, 0.1f}}, 0.16f).Move({legX, 0, 0}),
            livery.stripe);
    }

    Livery livery;
    Figure figure{shoulders};
};

} // namespace

std::vector<Role> Robots()
{
    const Livery hero{teal, white, Color::Hex(0x8ff6ff)};
    const Livery enemy{Color::Hex(0x4a4458), orange, Color::Hex(0xff4630), true};
    return {{"hero_robot", [=] { return Assembly(hero).Build(); }, 2.1f},
            {"robot", [=] { return Assembly(enemy).Build(); }, 2.1f}};
}

} // namespace Content
