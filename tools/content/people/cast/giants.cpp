/*
 * Builds the giants as painted meshes hung on one heavy physique. Massive makes what they share, a
 * body with belt, arms, cuffs, legs, boots and hands, from the paints in a Hide. Each giant's own
 * function then adds skull, face and trimmings to the figure it returns. Giants hands these
 * functions out uncalled, so a figure is built when its Role's make runs, anew on each call.
 */
#include "tools/content/people/cast/cast.h"

using namespace Platform;

namespace Content {
namespace {

using namespace Palette;

// Every body part here is measured from this one build. The shards, tubes and plates sit at
// literal coordinates that suit it, so another physique would shift the body from under them.
const Physique physique = Physique::Brute();

// The giants fill this by position. The last three members are all colours, so swapping hands,
// cuffs and boots still compiles and merely paints the wrong part.
struct Hide {
    Paintwork torso, arms, legs;
    Color hands;
    Color cuffs;
    Color boots;
};

// Lays down everything below the neck. The caller must still add a skull and eyes, as nothing goes
// into the Head or Face slots here.
Figure Massive(const Hide& hide)
{
    const Form torso = TorsoOf(physique);
    const Form arm = ArmOf(physique);
    const Form leg = LegOf(physique);
    const Paintwork cuffs = Paintwork(hide.cuffs).Shade(Stripes(0.07f), 0.85f, 0);
    Figure figure(physique.shoulders);
    figure.Add(Slot::Body, torso.Skin().Paint(ShadedTorso(hide.torso, physique)));
    // The belt spans heights 1.02 to 1.11. Breakwater and Frost turn their torso paint navy below
    // 1.05, so the belt covers that seam; move the two together.
    figure.Add(Slot::Body, torso.Cover(1.02f, 1.11f, 0.02f, 0.02f).Paint(hide.cuffs, Finish::metal));
    figure.AddPair(Slot::Arms, arm.Skin().Paint(hide.arms));
    figure.AddPair(Slot::Arms, arm.Cover(0.92f, 1.1f, 0.014f, 0.022f).Paint(cuffs, Finish::metal));
    figure.AddPair(Slot::Thighs, leg.Skin().Paint(ShadedLeg(hide.legs)));
    // The boot reaches 0.4 and changes to the cuff colour above 0.35, which leaves a rim 0.05
    // high.
    figure.AddPair(Slot::Shins,
                   leg.Cover(0.08f, 0.4f, 0.026f, 0.012f).Paint(Paintwork(hide.boots).Add(Above(0.35f), hide.cuffs)));
    figure.AddPair(Slot::Foots, FootOf(physique, 1.1f).Paint(Paintwork(hide.boots).Add(Below(0.025f), ink)));
    AddHands(figure, physique, hide.hands);
    return figure;
}

// A crystal that starts at 0.8 of its radius, is widest at 0.45 of its length and ends in a point.
// With radius 0.03 and length 0.2 it is 0.024 at the foot, 0.03 at height 0.09 and closes at 0.2.
// It is turned before it is moved, so its foot stays at `base` whatever the angles.
Mesh Shard(Vector3 base, Vector3 angles, float radius, float length, int sides = 5)
{
    return Lathe({{0.8f * radius, 0}, {radius, 0.45f * length}, {0, length}}, sides).Shade(0).Turn(angles).Move(base);
}

// The outer corner is higher than the inner one, 0.014 against 0.003, which gives the scowl.
// GrimFace darkens a stroke with the same slant behind the eyes, so shift both together.
void AddGlowingEyes(Figure& figure, Color color)
{
    const Outline eye{{-0.02f, -0.006f}, {0.018f, -0.006f}, {0.026f, 0.014f}, {-0.02f, 0.003f}};
    figure.AddPair(Slot::Face, Bone::Head,
                   Extrude(eye, 0.012f).Turn({0, 20, 0}).Move({0.043f, 1.77f, 0.1f}).Paint(color, Finish::lamp));
}

Paintwork GrimFace(Color skin)
{
    return Paintwork(skin)
        .Shade(Front() & Stroke({{0.012f, 1.772f}, {0.07f, 1.786f}}, 0.04f), 0.45f)
        .Shade(Front() & Stroke({{0, 1.685f}, {0.028f, 1.683f}, {0.042f, 1.67f}}, 0.008f), 0.35f, 0);
}

/// The hero grown into the stone of a sea wall, with the lantern's light showing through the cracks.
Figure Breakwater()
{
    const Color stone = Color::Hex(0x77879b);
    const Color ember = Color::Hex(0xffb02e);
    const Area cracks = Stroke({{0.06f, 1.4f}, {0.15f, 1.45f}, {0.19f, 1.41f}, {0.3f, 1.48f}}, 0.012f) |
                        Stroke({{0.02f, 1.32f}, {0.08f, 1.27f}, {0.07f, 1.2f}, {0.15f, 1.14f}}, 0.01f);
    // Shared by torso and arms. Add changes the paint it is called on, so the arms below start
    // from a copy, Paintwork(rock).
    const Paintwork rock = Paintwork(stone).Shade(Blotches(0.11f, 3), 0.88f, 0);
    // Cracks, sign and navy come after WithMuscles so that they lie over the muscle shading
    // instead of being darkened by it.
    Figure figure =
        Massive({WithMuscles(rock, physique)
                     .Add(cracks, ember)
                     .Add(Back() & BeaconSign(1.4f, 0.19f), ember)
                     .Add(Below(1.05f), navy),
                 Paintwork(rock).Add(
                     FromSide(Stroke({{0, 1.44f}, {0.04f, 1.36f}, {0.015f, 1.28f}, {0.06f, 1.2f}}, 0.01f)), ember),
                 Paintwork(navy).Add(~Within(0.15f) & FromSide(Within(0.025f)), teal), stone, ember, slate});
    AddSkull(figure, physique, GrimFace(stone));
    AddNose(figure, stone);
    AddGlowingEyes(figure, Color::Hex(0x8ff6ff));
    figure.Add(Slot::Head, Cap(HeadOf(physique), {1.8f, 1.78f, 1.72f, 1.7f}, 0.014f)
                               .Paint(Paintwork(white).Add(Within(0.025f), ember), Finish::metal));
    // The lantern is shaped at the origin and moved last, so that turning and stretching work
    // about its own foot. After the turn by 90 its length points forward, so the stretch of 1.4 in
    // y makes it taller and not longer.
    figure.Add(Slot::Body, Bone::Chest,
               Shard({}, {90, 0, 0}, 0.065f, 0.06f, 4)
                   .Turn({0, 0, 45})
                   .Scale({1, 1.4f, 1})
                   .Move({0, 1.39f, 0.18f})
                   .Paint(Color::Hex(0x8ff6ff), Finish::lamp));
    figure.AddPair(
        Slot::Arms, Bone::Shoulder,
        Sphere(0.135f, 6, 4).Scale({1, 0.8f, 1.05f}).Shade(0).Turn({0, 0, -25}).Move({0.37f, 1.54f, 0}).Paint(slate));
    figure.AddPair(Slot::Body, Bone::Chest, Shard({0.17f, 1.52f, -0.09f}, {-25, 0, -20}, 0.07f, 0.2f).Paint(slate));
    return figure;
}

/// A wrecker in a welder's mask and hazard stripes, with a rocket tube on the right arm.
Figure Scrapjaw()
{
    const Color rust = Color::Hex(0xa8442a);
    // No Front() here, so the straps run down the back as well. They are painted after the rust,
    // whose upper edge at 1.3 they cross.
    const Area straps = Stroke({{0.1f, 1.1f}, {0.16f, 1.6f}}, 0.05f);
    Figure figure =
        Massive({WithMuscles(Paintwork(Complexion::tan), physique).Add(Below(1.3f), rust).Add(straps, charcoal),
                 Paintwork(Complexion::tan).Add(Band(1.3f, 1.36f) & Stripes(0.03f), navy),
                 Paintwork(rust).Add(Front() & Band(0.46f, 0.6f), charcoal), charcoal, yellow, charcoal});
    AddSkull(figure, physique, GrimFace(charcoal));
    AddGlowingEyes(figure, Color::Hex(0xff5a2a));
    figure.Add(Slot::Head, Cap(HeadOf(physique), {1.8f, 1.7f, 1.66f, 1.66f}, 0.018f)
                               .Paint(Paintwork(yellow).Add(Within(0.03f), ink), Finish::metal));
    figure.Add(Slot::Head, Bone::Head,
               Box({0.21f, 0.1f, 0.15f}, 0.025f).Move({0, 1.665f, 0.07f}).Paint(steel, Finish::metal));
    // Four teeth 0.044 apart, starting at -0.066, stand at -0.066, -0.022, 0.022 and 0.066, so the
    // row is centred. Their feet at 1.71 sink just below the jaw's top at 1.715.
    figure.Add(Slot::Head, Bone::Head,
               Cone(0.018f, 0, 0.035f, 4).Repeat(4, {0.044f, 0, 0}).Move({-0.066f, 1.71f, 0.125f}).Paint(white));
    figure.AddPair(Slot::Arms, Bone::Shoulder, Pauldron(physique, 1.05f).Paint(yellow, Finish::metal));
    figure.AddPair(Slot::Arms, Bone::Shoulder,
                   Shard({0.39f, 1.58f, 0}, {0, 0, -30}, 0.035f, 0.15f).Paint(steel, Finish::metal));
    figure.AddPair(Slot::Body, Bone::Chest,
                   Cylinder(0.085f, 0.42f, 8, 0.025f).Move({0.1f, 1.18f, -0.25f}).Paint(red, Finish::metal));
    // The tank ends at 1.18 + 0.42 = 1.6, and this pipe starts at 1.58 so that no gap shows
    // between them.
    figure.AddPair(Slot::Body, Bone::Chest, Cylinder(0.03f, 0.24f, 6).Move({0.13f, 1.58f, -0.25f}).Paint(charcoal));
    // Add instead of AddPair keeps the tube on one arm. It hangs from 1.21 down to 0.83, and the
    // warhead below points downwards from 0.835 to 0.755, overlapping the tube's mouth by 0.005.
    figure.Add(Slot::Arms, Bone::Forearm,
               Cylinder(0.065f, 0.38f, 8, 0.012f).Move({0.47f, 0.83f, 0}).Paint(slate, Finish::metal));
    figure.Add(Slot::Arms, Bone::Forearm, Cone(0, 0.048f, 0.08f, 8).Move({0.47f, 0.755f, 0}).Paint(red));
    return figure;
}

/// A giant of blue ice with a crown and a beard of icicles.
Figure Frost()
{
    const Color ice = Color::Hex(0x7cc4ea);
    const Color rime = Color::Hex(0xe2f6ff);
    const Paintwork frozen = Paintwork(ice).Shade(Blotches(0.13f, 5), 1.12f, 0);
    Figure figure = Massive(
        {WithMuscles(frozen, physique).Add(Below(1.05f), navy).Add(Above(1.5f), rime), frozen, navy, ice, rime, blue});
    AddSkull(figure, physique, GrimFace(ice));
    AddNose(figure, ice);
    AddGlowingEyes(figure, white);
    // Takes a shard on the positive x side and adds it with its mirror image. Every crystal goes
    // into the Body slot, whichever bone it follows.
    const auto crystal = [&](Bone bone, Mesh shard) {
        figure.AddPair(Slot::Body, bone, shard.Paint(rime, {.glow = 0.25f, .gloss = 0.8f}));
    };
    crystal(Bone::Head, Shard({0.025f, 1.86f, 0.05f}, {8, 0, -6}, 0.03f, 0.2f));
    crystal(Bone::Head, Shard({0.07f, 1.83f, 0}, {-8, 0, -24}, 0.028f, 0.17f));
    // Turns near 160 about x tip a shard almost upside down and slightly forward, which makes the
    // beard hang from the chin.
    crystal(Bone::Head, Shard({0.02f, 1.66f, 0.09f}, {160, 0, 0}, 0.028f, 0.17f));
    crystal(Bone::Head, Shard({0.065f, 1.68f, 0.07f}, {158, 0, 0}, 0.024f, 0.12f));
    crystal(Bone::Shoulder, Shard({0.35f, 1.54f, 0}, {0, 0, -28}, 0.065f, 0.3f));
    crystal(Bone::Shoulder, Shard({0.4f, 1.48f, 0.01f}, {8, 0, -66}, 0.05f, 0.2f));
    crystal(Bone::Chest, Shard({0.12f, 1.45f, -0.14f}, {-35, 0, -14}, 0.075f, 0.42f));
    crystal(Bone::Chest, Shard({0.1f, 1.3f, -0.13f}, {-70, 0, -18}, 0.05f, 0.24f));
    crystal(Bone::Forearm, Shard({0.4f, 1.04f, -0.03f}, {-20, 0, -35}, 0.04f, 0.22f));
    crystal(Bone::Shin, Shard({0.1f, 0.42f, 0.06f}, {22, 0, 0}, 0.045f, 0.2f));
    return figure;
}

} // namespace

// Scales multiply the skeleton's 1.9 units: 1.4 gives about 2.7, 1.8 about 3.4 and 1.9 about 3.6.
std::vector<Role> Giants()
{
    return {{"hero_heavy", Breakwater, 1.4f}, {"boss_scrapjaw", Scrapjaw, 1.8f}, {"boss_frost", Frost, 1.9f}};
}

} // namespace Content
