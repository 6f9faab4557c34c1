// The hand-held weapons. A firearm has its grip at the origin and its barrel along +Z about 0.07 above, with a node
// "Muzzle" at the barrel's mouth; a blade or a club rises along +Y with its edge toward +Z.
#include "tools/content/modelling/image.h"
#include "tools/content/modelling/model.h"
#include "tools/content/modelling/shapes.h"
#include "tools/content/modelling/snapshot.h"

#include <algorithm>

namespace Content {
namespace {

// Builds the hand-held weapon models from simple solids and draws a flat picture of each for the
// screens. A builder function paints its pieces one by one, joins them with += into one mesh and
// mostly hands that to Firearm, which adds the "Muzzle" node, or to Blade, which does not. The
// model recipes at the end name the builders directly, while PaintPictures runs the builders in
// the weapons table again and projects each result with SidePicture. Bare hands and heat vision
// have no entry in that table, so their pictures are drawn by hand. A new weapon therefore needs a
// builder, a table entry and a recipe, with the same name in the last two.
constexpr Finish gunmetal{.gloss = 0.5f};

// Shade runs once on the joined mesh, after the pieces are painted. The muzzle is a second node
// with an empty mesh, so it carries only a position, and it must be kept in step by hand with the
// barrel's end in each builder.
Model Firearm(std::string name, Mesh mesh, Vector3 muzzle)
{
    Model model;
    model.Add(std::move(name), std::move(mesh.Shade()));
    model.Add("Muzzle", {}, muzzle);
    return model;
}

/// A grip that leans back a little, from the hand up to the frame.
Mesh Grip(float height, Color color)
{
    // The box is centred on the origin, so the lean pivots about its middle and a change of height
    // moves both ends. A height of 0.1 spans about -0.04 to 0.06 here, and a caller's further
    // shift of -0.02 makes that -0.06 to 0.04.
    return Box({0.032f, height, 0.05f}, 0.008f).Turn({-12, 0, 0}).Move({0, 0.01f, -0.01f}).Paint(color);
}

// Takes the two ends along Z rather than a length. The cylinder stands on its base at the origin,
// so a quarter turn about X lays it along +Z and the move then puts its base at the first end.
// Turning after the move would swing the barrel away from its place.
Mesh Barrel(float radius, float from, float to, Color color, float height = 0.07f)
{
    return Cylinder(radius, to - from, 10).Turn({90, 0, 0}).Move({0, height, from}).Paint(color, gunmetal);
}

Model Pistol()
{
    // A box is placed by its centre: 0.2 long at z 0.06 reaches from -0.04 to 0.16, and the muzzle
    // lies 0.01 ahead of that.
    Mesh gun = Box({0.036f, 0.04f, 0.2f}, 0.006f).Move({0, 0.07f, 0.06f}).Paint(Palette::charcoal, gunmetal);
    gun += Grip(0.1f, Palette::ink).Move({0, -0.02f, 0});
    gun += Box({0.012f, 0.012f, 0.035f}).Move({0, 0.022f, 0.04f}).Paint(Palette::ink);
    gun += Box({0.01f, 0.01f, 0.012f}).Move({0, 0.094f, 0.15f}).Paint(Palette::orange, Finish::lamp);
    return Firearm("Pistol", gun, {0, 0.07f, 0.17f});
}

Model Revolver()
{
    Mesh gun = Barrel(0.013f, 0.05f, 0.25f, Palette::steel);
    gun += Box({0.016f, 0.012f, 0.2f}).Move({0, 0.086f, 0.15f}).Paint(Palette::steel, gunmetal);
    gun += Cylinder(0.03f, 0.055f, 8, 0.004f).Turn({90, 0, 0}).Move({0, 0.065f, 0.02f}).Paint(Palette::slate, gunmetal);
    gun += Grip(0.1f, Palette::wood).Move({0, -0.02f, -0.025f});
    // The ring is turned about Z so that its hole faces sideways, which makes it read as a trigger
    // guard in the side view.
    gun += Torus(0.018f, 0.004f, 8, 4).Turn({0, 0, 90}).Move({0, 0.025f, 0.03f}).Paint(Palette::ink);
    return Firearm("Revolver", gun, {0, 0.07f, 0.25f});
}

Model Smg()
{
    Mesh gun = Box({0.045f, 0.06f, 0.28f}, 0.008f).Move({0, 0.07f, 0.05f}).Paint(Palette::ink, gunmetal);
    // The barrel starts exactly where the body ends: 0.05 plus half of 0.28 is 0.19. Lengthening
    // the body means moving this start, or part of the barrel is swallowed.
    gun += Barrel(0.012f, 0.19f, 0.27f, Palette::charcoal);
    gun += Grip(0.09f, Palette::charcoal).Move({0, -0.02f, 0});
    gun += Box({0.028f, 0.16f, 0.04f}, 0.005f).Move({0, -0.02f, 0.1f}).Paint(Palette::charcoal);
    gun += Box({0.03f, 0.03f, 0.12f}).Move({0, 0.06f, -0.12f}).Paint(Palette::slate);
    return Firearm("SMG", gun, {0, 0.07f, 0.27f});
}

Model AssaultRifle()
{
    Mesh gun = Box({0.05f, 0.075f, 0.42f}, 0.01f).Move({0, 0.07f, 0.1f}).Paint(Palette::olive, gunmetal);
    // The barrel starts at 0.3, just inside the receiver's front at 0.31, so no gap shows at the
    // joint. The stock further down overlaps the receiver's back in the same way, reaching -0.10
    // where the receiver ends at -0.11.
    gun += Barrel(0.014f, 0.3f, 0.62f, Palette::charcoal);
    gun += Box({0.046f, 0.06f, 0.2f}, 0.01f).Move({0, 0.075f, 0.38f}).Paint(Palette::charcoal);
    gun += Grip(0.1f, Palette::ink).Move({0, -0.025f, 0});
    gun += Box({0.035f, 0.15f, 0.06f}, 0.008f).Turn({12, 0, 0}).Move({0, -0.02f, 0.12f}).Paint(Palette::ink);
    gun += Box({0.045f, 0.09f, 0.24f}, 0.01f).Move({0, 0.05f, -0.22f}).Paint(Palette::olive);
    gun += Box({0.03f, 0.035f, 0.1f}).Move({0, 0.125f, 0.1f}).Paint(Palette::ink);
    gun += Box({0.02f, 0.02f, 0.02f}).Move({0, 0.125f, 0.155f}).Paint(Palette::teal, Finish::glass);
    return Firearm("AssaultRifle", gun, {0, 0.07f, 0.62f});
}

Model MarksmanRifle()
{
    Mesh gun = Box({0.045f, 0.07f, 0.5f}, 0.01f).Move({0, 0.065f, 0.1f}).Paint(Palette::brown);
    gun += Barrel(0.012f, 0.3f, 0.8f, Palette::charcoal);
    gun += Grip(0.09f, Palette::brown).Move({0, -0.02f, 0});
    gun += Cylinder(0.022f, 0.22f, 10).Turn({90, 0, 0}).Move({0, 0.135f, 0}).Paint(Palette::ink, gunmetal);
    gun += Cylinder(0.026f, 0.02f, 10).Turn({90, 0, 0}).Move({0, 0.135f, 0.12f}).Paint(Palette::sky, Finish::glass);
    gun += Box({0.04f, 0.1f, 0.22f}, 0.01f).Move({0, 0.04f, -0.24f}).Paint(Palette::brown);
    return Firearm("MarksmanRifle", gun, {0, 0.07f, 0.8f});
}

Model Shotgun()
{
    // Two tubes lie one above the other, the barrel at 0.085 and a shorter one at 0.055. Their
    // radii add up to 0.033 against a distance of 0.03, so they touch without a slit of daylight.
    // The muzzle uses the upper tube's height, not the usual 0.07.
    Mesh gun = Barrel(0.017f, 0.0f, 0.62f, Palette::charcoal, 0.085f);
    gun += Barrel(0.016f, 0.05f, 0.5f, Palette::slate, 0.055f);
    gun += Box({0.05f, 0.07f, 0.16f}, 0.01f).Move({0, 0.07f, 0.02f}).Paint(Palette::charcoal, gunmetal);
    gun += Box({0.05f, 0.05f, 0.16f}, 0.012f).Move({0, 0.05f, 0.34f}).Paint(Palette::wood);
    gun += Grip(0.09f, Palette::wood).Move({0, -0.02f, -0.02f});
    // The slight turn about X drops the rear of the stock: its end, 0.13 behind the centre, sinks
    // by about 0.014.
    gun += Box({0.045f, 0.1f, 0.26f}, 0.012f).Turn({-6, 0, 0}).Move({0, 0.03f, -0.2f}).Paint(Palette::wood);
    return Firearm("Shotgun", gun, {0, 0.085f, 0.62f});
}

// Adds its nodes itself instead of through Firearm, because the barrels are a node of their own
// beside the body and can be turned apart from it.
Model Minigun()
{
    Model model;
    Mesh body = Box({0.16f, 0.16f, 0.3f}, 0.02f).Move({0, 0.07f, 0.05f}).Paint(Palette::slate, gunmetal);
    body += Box({0.03f, 0.12f, 0.03f}).Move({0, 0.2f, 0.05f}).Paint(Palette::ink);
    body += Box({0.14f, 0.03f, 0.03f}).Move({0, 0.26f, 0.05f}).Paint(Palette::ink);
    body += Box({0.1f, 0.14f, 0.12f}, 0.01f).Move({-0.13f, 0.03f, -0.02f}).Paint(Palette::olive);
    model.Add("Minigun", body.Shade());
    // The cluster is built around its own Z axis and gets its height only from the node's position
    // below, so a turn of the node about Z spins the barrels in place. Each barrel's centre is
    // 0.035 from the axis. Baking the 0.07 height into the mesh would make the cluster swing
    // around the grip instead.
    Mesh barrels = Cylinder(0.012f, 0.55f, 8).Turn({90, 0, 0}).Move({0.035f, 0, 0.0f}).RepeatAround(6, {0, 0, 1});
    // The barrels are painted before the two bands join the mesh, since painting afterwards would
    // cover the bands' steel as well.
    barrels.Paint(Palette::charcoal, gunmetal);
    barrels += Cylinder(0.06f, 0.03f, 12).Turn({90, 0, 0}).Move({0, 0, 0.45f}).Paint(Palette::steel, gunmetal);
    barrels += Cylinder(0.06f, 0.03f, 12).Turn({90, 0, 0}).Move({0, 0, 0.12f}).Paint(Palette::steel, gunmetal);
    // The node sits at z 0.2, the front face of the body, and the barrels are 0.55 long, so they
    // end at 0.75, just behind the muzzle at 0.76.
    model.Add("Barrels", barrels.Shade(), {0, 0.07f, 0.2f});
    model.Add("Muzzle", {}, {0, 0.07f, 0.76f});
    return model;
}

Model LaserGun()
{
    Mesh gun = Box({0.05f, 0.07f, 0.3f}, 0.02f).Move({0, 0.07f, 0.08f}).Paint(Palette::white, gunmetal);
    gun += Cylinder(0.02f, 0.18f, 10).Turn({90, 0, 0}).Move({0, 0.075f, 0.2f}).Paint(Palette::slate, gunmetal);
    // The ring's inner radius, 0.028 less 0.006, is 0.022, which clears the barrel's 0.02. The
    // copies step forward by 0.035 along it.
    Mesh rings = Torus(0.028f, 0.006f, 12, 4).Turn({90, 0, 0}).Move({0, 0.075f, 0.26f}).Repeat(3, {0, 0, 0.035f});
    gun += rings.Paint(Palette::teal, Finish::lamp);
    gun += Grip(0.09f, Palette::slate).Move({0, -0.02f, 0});
    return Firearm("LaserGun", gun, {0, 0.075f, 0.4f});
}

Model Blaster()
{
    // Stretched 2.2 times along Z, the sphere reaches 0.11 from its centre, so its front is at
    // 0.18. The cone starts at 0.17 to be rooted inside it and ends at 0.27, where the muzzle is.
    Mesh gun = Sphere(0.05f, 10, 6).Scale({1, 0.9f, 2.2f}).Move({0, 0.075f, 0.07f}).Paint(Palette::violet, gunmetal);
    gun += Cone(0.03f, 0.018f, 0.1f, 10).Turn({90, 0, 0}).Move({0, 0.075f, 0.17f}).Paint(Palette::slate, gunmetal);
    gun += Sphere(0.02f, 8, 5).Move({0, 0.125f, 0.02f}).Paint(Palette::pink, Finish::lamp);
    gun += Grip(0.09f, Palette::ink).Move({0, -0.02f, 0});
    return Firearm("Blaster", gun, {0, 0.075f, 0.27f});
}

/// What the shop's dummy holds up for heat vision: a mask's visor with its two lenses alight, held by one temple
/// at the grip, the lenses looking along +Z like a barrel.
Model HeatVisor()
{
    Mesh visor = Box({0.03f, 0.07f, 0.2f}, 0.02f).Move({0, 0.09f, 0.1f}).Paint(Palette::ink, gunmetal);
    visor += Box({0.034f, 0.02f, 0.21f}, 0.006f).Move({0, 0.13f, 0.1f}).Paint(Palette::red, gunmetal);
    // The discs are turned about Z so that they lie against the visor's two broad sides, facing
    // along X. The white rim is made only on the +X side, while the glowing disc is made on both.
    for (const float z : {0.05f, 0.15f}) {
        visor += Cylinder(0.026f, 0.012f, 16, 0.003f).Turn({0, 0, 90}).Move({0.02f, 0.09f, z}).Paint(Palette::white);
        visor +=
            Cylinder(0.018f, 0.006f, 16).Turn({0, 0, 90}).Move({0.03f, 0.09f, z}).Paint(Palette::orange, Finish::lamp);
        visor += Cylinder(0.018f, 0.006f, 16)
                     .Turn({0, 0, 90})
                     .Move({-0.024f, 0.09f, z})
                     .Paint(Palette::orange, Finish::lamp);
    }
    visor += Grip(0.07f, Palette::charcoal).Move({0, 0.025f, 0.02f});
    return Firearm("HeatVisor", visor, {0, 0.09f, 0.2f});
}

// Shared by the grenade and rocket launchers. The tube lies at height 0.15 with four tenths of its
// length behind the grip and six tenths ahead. A length of 0.5 gives a tube from -0.2 to 0.3 and a
// muzzle at 0.4; a length of 0.9 gives -0.36 to 0.54 and a muzzle at 0.64. Grip, strut and sight
// do not scale with the length, though the sight moves outward with the radius.
Model Launcher(std::string name, Color body, float radius, float length)
{
    Mesh tube = Cylinder(radius, length, 14, 0.01f).Turn({90, 0, 0}).Move({0, 0.15f, -length * 0.4f});
    tube.Paint(body, gunmetal);
    tube += Cylinder(radius * 1.2f, 0.05f, 14).Turn({90, 0, 0}).Move({0, 0.15f, length * 0.55f}).Paint(Palette::ink);
    tube += Grip(0.09f, Palette::ink).Move({0, -0.02f, 0});
    tube += Box({0.03f, 0.08f, 0.03f}).Move({0, 0.07f, 0.2f}).Paint(Palette::ink);
    tube += Box({0.03f, 0.04f, 0.08f}).Move({-radius - 0.02f, 0.18f, 0.05f}).Paint(Palette::yellow, Finish::lamp);
    return Firearm(std::move(name), tube, {0, 0.15f, length * 0.6f + 0.1f});
}

// The handle is joined into the blade's mesh, so the weapon is a single node whose origin is where
// the hand holds it.
Model Blade(std::string name, Mesh blade, Mesh handle)
{
    Model model;
    model.Add(std::move(name), (blade += handle).Shade());
    return model;
}

Model Knife()
{
    // The blade spans 0.055 to 0.225 and tapers toward its tip. Its foot is level with the middle
    // of the guard, and the handle runs up to 0.06, so the guard hides the joint.
    Mesh blade =
        Box({0.006f, 0.17f, 0.035f}).Taper({0.5f, 0.2f}).Move({0, 0.14f, 0.005f}).Paint(Palette::steel, gunmetal);
    Mesh handle = Cylinder(0.017f, 0.11f, 8, 0.004f).Move({0, -0.05f, 0}).Paint(Palette::ink);
    handle += Box({0.02f, 0.012f, 0.07f}).Move({0, 0.055f, 0}).Paint(Palette::slate);
    return Blade("Knife", blade, handle);
}

Model Bat()
{
    // Pale ash with red tape, and a little fuller than life, so that it reads against the suit and the pavement
    // from behind the hero.
    Mesh bat = Cone(0.02f, 0.044f, 0.78f, 12).Move({0, -0.06f, 0}).Paint(Palette::sand);
    // The cone ends at 0.72 with radius 0.044, and a sphere of the same radius, flattened to half,
    // closes it there with a low dome.
    bat += Sphere(0.044f, 12, 6).Scale({1, 0.5f, 1}).Move({0, 0.72f, 0}).Paint(Palette::sand);
    Mesh grip = Cylinder(0.022f, 0.16f, 10).Move({0, -0.09f, 0}).Paint(Palette::red);
    grip += Cylinder(0.03f, 0.015f, 10).Move({0, -0.1f, 0}).Paint(Palette::ink);
    return Blade("Bat", bat, grip);
}

Model Axe()
{
    // The outline is drawn with the cutting edge toward +X. The turn of -90 about Y swings that to
    // +Z, as the other blades have it, and the furthest point of the edge lands at 0.19 - 0.02 =
    // 0.17.
    Mesh head = Extrude({{0, 0}, {0.16f, -0.06f}, {0.19f, 0.04f}, {0.17f, 0.14f}, {0, 0.08f}}, 0.014f, 0.003f);
    head.Turn({0, -90, 0}).Move({0, 0.5f, -0.02f}).Paint(Palette::steel, gunmetal);
    head += Box({0.03f, 0.08f, 0.05f}, 0.005f).Move({0, 0.54f, -0.02f}).Paint(Palette::charcoal);
    // The handle runs from -0.12 to 0.58, which is also the top of the dark collar around the
    // head, so it ends flush there.
    Mesh handle = Cylinder(0.02f, 0.7f, 8, 0.004f).Move({0, -0.12f, 0}).Paint(Palette::brown);
    handle += Cylinder(0.023f, 0.14f, 8).Move({0, -0.1f, 0}).Paint(Palette::red);
    return Blade("Axe", head, handle);
}

Model PlasmaBlade()
{
    Mesh blade =
        Box({0.01f, 0.5f, 0.04f}, 0.004f).Taper({0.6f, 0.4f}).Move({0, 0.32f, 0}).Paint(Palette::sky, Finish::lamp);
    // The glass sheath has the core's height, position and taper and is only wider, 0.02 by 0.06
    // around 0.01 by 0.04. Change both boxes together, or the core pokes through the sheath.
    blade += Box({0.02f, 0.5f, 0.06f}).Taper({0.6f, 0.4f}).Move({0, 0.32f, 0}).Paint(Palette::teal, Finish::glass);
    Mesh handle = Cylinder(0.02f, 0.13f, 10, 0.004f).Move({0, -0.06f, 0}).Paint(Palette::white, gunmetal);
    handle += Box({0.08f, 0.02f, 0.03f}, 0.005f).Move({0, 0.07f, 0}).Paint(Palette::teal, Finish::lamp);
    return Blade("PlasmaBlade", blade, handle);
}

/// A long heavy rifle that throws its slug between two rails, wound with glowing coils and fed from a cell under the
/// stock.
Model Railgun()
{
    // The points of the outline are pairs of Z and height, going round the stock and frame from
    // the back. The frame ends at 0.16, and the rails start at 0.14 to be held by it.
    Mesh gun = ExtrudeSideView({{-0.3f, 0.02f},
                                {-0.3f, 0.11f},
                                {-0.08f, 0.12f},
                                {0.02f, 0.11f},
                                {0.16f, 0.1f},
                                {0.16f, 0.035f},
                                {0.02f, 0.02f},
                                {-0.12f, 0.045f}},
                               0.06f, 0.01f)
                   .Paint(Palette::navy, gunmetal);
    // The rails are centred 0.025 above and below the muzzle's height of 0.07. They leave a gap
    // from 0.053 to 0.087, and the glowing strip fills 0.055 to 0.085 of it without touching
    // either rail.
    for (const float height : {0.095f, 0.045f})
        gun +=
            Block({-0.012f, height - 0.008f, 0.14f}, {0.012f, height + 0.008f, 0.88f}).Paint(Palette::steel, gunmetal);
    gun += Block({-0.006f, 0.055f, 0.16f}, {0.006f, 0.085f, 0.86f}).Paint(Palette::sky, Finish::lamp);
    // At 0.085 high a coil spans 0.0275 to 0.1125 and so wraps both rails, which reach from 0.037
    // to 0.103.
    Mesh coils = Box({0.05f, 0.085f, 0.025f}, 0.006f).Move({0, 0.07f, 0.26f}).Repeat(4, {0, 0, 0.15f});
    gun += coils.Paint(Palette::violet, Finish::lamp);
    gun += Box({0.056f, 0.1f, 0.02f}, 0.004f).Move({0, 0.07f, 0.88f}).Paint(Palette::charcoal, gunmetal);
    gun += Box({0.066f, 0.045f, 0.12f}, 0.008f).Move({0, 0.065f, -0.2f}).Paint(Palette::charcoal);
    // Only 0.002 wider than the cell it crosses, so it stands out by 0.001 on each side and its
    // faces do not coincide with the cell's.
    gun += Box({0.068f, 0.016f, 0.09f}).Move({0, 0.065f, -0.2f}).Paint(Palette::sky, Finish::lamp);
    gun += Cylinder(0.02f, 0.16f, 10).Turn({90, 0, 0}).Move({0, 0.15f, -0.05f}).Paint(Palette::ink, gunmetal);
    gun += Cylinder(0.024f, 0.015f, 10).Turn({90, 0, 0}).Move({0, 0.15f, 0.1f}).Paint(Palette::violet, Finish::glass);
    gun += Grip(0.1f, Palette::ink).Move({0, -0.02f, 0});
    gun += Box({0.035f, 0.07f, 0.05f}, 0.008f).Move({0, 0.005f, 0.32f}).Paint(Palette::ink);
    return Firearm("Railgun", gun, {0, 0.07f, 0.9f});
}

/// A shoulder pod of four homing rockets with a targeting sight on its flank, red-eyed while it seeks.
Model HomingLauncher()
{
    Mesh pod = Box({0.16f, 0.16f, 0.62f}, 0.02f).Move({0, 0.15f, 0.12f}).Paint(Palette::slate, gunmetal);
    pod += Block({-0.082f, 0.1f, -0.12f}, {0.082f, 0.12f, 0.36f}).Paint(Palette::orange);
    // One mouth is set off the axis by 0.04 both ways, and the quarter turns carry it to the other
    // three corners. The copying goes around the origin's Z axis, so it must come before the lift
    // to 0.15; lifted first, the mouths would circle the grip. They reach 0.437, a little proud of
    // the pod's front at 0.43.
    Mesh mouths = Cylinder(0.032f, 0.012f, 10).Turn({90, 0, 0}).Move({0.04f, 0.04f, 0.425f});
    mouths.RepeatAround(4, {0, 0, 1}).Move({0, 0.15f, 0}).Paint(Palette::ink);
    pod += mouths;
    // Placed by the same steps as the mouths, so the two stay concentric. The tips end at 0.44 and
    // show 0.003 in front of the mouths.
    Mesh tips = Cone(0.024f, 0.004f, 0.03f, 8).Turn({90, 0, 0}).Move({0.04f, 0.04f, 0.41f});
    tips.RepeatAround(4, {0, 0, 1}).Move({0, 0.15f, 0}).Paint(Palette::red);
    pod += tips;
    pod += Box({0.06f, 0.07f, 0.12f}, 0.01f).Move({-0.115f, 0.19f, 0.0f}).Paint(Palette::charcoal, gunmetal);
    pod += Box({0.012f, 0.04f, 0.04f}).Move({-0.148f, 0.19f, 0.06f}).Paint(Palette::red, Finish::lamp);
    pod += Rod({-0.11f, 0.225f, -0.02f}, {-0.11f, 0.3f, -0.04f}, 0.004f).Paint(Palette::ink);
    pod += Sphere(0.008f, 6, 4).Move({-0.11f, 0.3f, -0.04f}).Paint(Palette::red, Finish::lamp);
    pod += Box({0.1f, 0.12f, 0.08f}, 0.015f).Move({0, 0.15f, -0.23f}).Paint(Palette::charcoal);
    pod += Grip(0.09f, Palette::ink).Move({0, -0.02f, 0});
    pod += Box({0.04f, 0.05f, 0.09f}, 0.006f).Move({0, 0.05f, 0}).Paint(Palette::charcoal);
    pod += Box({0.03f, 0.08f, 0.03f}).Move({0, 0.05f, 0.22f}).Paint(Palette::ink);
    return Firearm("HomingLauncher", pod, {0, 0.15f, 0.55f});
}

/// A stubby drum-fed launcher with a fuel tank on its back and a pilot flame at the mouth.
Model IncendiaryLauncher()
{
    Mesh gun = Barrel(0.04f, 0.1f, 0.42f, Palette::charcoal, 0.13f);
    gun += Cylinder(0.048f, 0.05f, 12, 0.006f).Turn({90, 0, 0}).Move({0, 0.13f, 0.4f}).Paint(Palette::ink, gunmetal);
    gun += Cylinder(0.075f, 0.11f, 8, 0.01f).Turn({90, 0, 0}).Move({0, 0.11f, -0.02f}).Paint(Palette::brick, gunmetal);
    // The chambers are 0.112 long against the drum's 0.11 and start 0.001 behind it, so their dark
    // ends show on both faces. They are copied around the axis first and only then raised to the
    // drum's height. At 0.048 from the axis with radius 0.02 they stay inside the drum's 0.075.
    Mesh chambers = Cylinder(0.02f, 0.112f, 8).Turn({90, 0, 0}).Move({0.048f, 0, -0.021f}).RepeatAround(6, {0, 0, 1});
    gun += chambers.Move({0, 0.11f, 0}).Paint(Palette::ink);
    gun += Box({0.05f, 0.07f, 0.24f}, 0.01f).Move({0, 0.09f, -0.14f}).Paint(Palette::red, gunmetal);
    gun += Cylinder(0.035f, 0.26f, 10, 0.01f).Turn({90, 0, 0}).Move({0, 0.2f, -0.16f}).Paint(Palette::orange, gunmetal);
    gun += Cylinder(0.037f, 0.02f, 10).Turn({90, 0, 0}).Move({0, 0.2f, -0.06f}).Paint(Palette::yellow);
    // The hose leaves the tank's front end at 0.1 and bends down to height 0.16, which is inside
    // the barrel, whose top is at 0.17.
    gun += Tube({{0, 0.2f, 0.1f}, {0, 0.2f, 0.18f}, {0, 0.16f, 0.24f}}, 0.008f).Paint(Palette::ink);
    gun += Cone(0.012f, 0.0f, 0.04f, 6).Move({0, 0.17f, 0.41f}).Paint(Palette::yellow, Finish::lamp);
    gun += Box({0.01f, 0.02f, 0.02f}).Move({0, 0.17f, 0.41f}).Paint(Palette::ink);
    gun += Grip(0.09f, Palette::ink).Move({0, -0.02f, 0});
    gun += Box({0.03f, 0.09f, 0.04f}, 0.006f).Turn({-10, 0, 0}).Move({0, 0.05f, 0.22f}).Paint(Palette::ink);
    return Firearm("IncendiaryLauncher", gun, {0, 0.13f, 0.5f});
}

// The name becomes the picture's file name, without folder or extension. The builder is a plain
// function pointer without arguments, which is why Launcher needs the two small wrappers below.
struct Entry {
    const char* name;
    Model (*make)();
};

Model GrenadeLauncher()
{
    return Launcher("GrenadeLauncher", Palette::olive, 0.045f, 0.5f);
}

Model RocketLauncher()
{
    return Launcher("RocketLauncher", Palette::green, 0.06f, 0.9f);
}

// HeatVisor is left out on purpose of the loop's reach: heat vision's picture is written
// separately by PaintPictures, and the visor has only a model recipe.
const Entry weapons[] = {
    {"pistol", Pistol},
    {"revolver", Revolver},
    {"smg", Smg},
    {"assault_rifle", AssaultRifle},
    {"marksman_rifle", MarksmanRifle},
    {"shotgun", Shotgun},
    {"minigun", Minigun},
    {"laser_gun", LaserGun},
    {"blaster", Blaster},
    {"grenade_launcher", GrenadeLauncher},
    {"rocket_launcher", RocketLauncher},
    {"railgun", Railgun},
    {"homing_launcher", HomingLauncher},
    {"incendiary_launcher", IncendiaryLauncher},
    {"knife", Knife},
    {"bat", Bat},
    {"axe", Axe},
    {"plasma_blade", PlasmaBlade},
};

/// The weapon seen from its left, barrel to the right, for the HUD and the shop.
Image SidePicture(const Model& model)
{
    constexpr int width = 256, height = 128, margin = 10;
    // Turned a quarter round, its left side faces the viewer; lit from above, ahead and a little behind.
    std::vector<FlatTriangle> triangles =
        Flatten(model, glm::rotate(Matrix4(1), Platform::Radians(90), Platform::Axis::up), {-0.3f, 0.8f, 0.6f});
    // A blade or a club, which stands upright, is laid across the picture.
    if (const auto [low, high] = BoundsOf(triangles); high.y - low.y > high.x - low.x) {
        // Whether to tilt is decided from the projected bounds, so it needs no flag per weapon,
        // but a firearm built taller than it is long would be tilted too. The tilt leans the top
        // to the right: a point at (0, 1) goes to about (0.82, 0.57). The light was already given
        // to Flatten, before this turn. Both new coordinates are worked out from the old corner
        // before it is overwritten.
        const float turn = Platform::Radians(-55);
        for (FlatTriangle& triangle : triangles)
            for (Vector2& corner : triangle.corners)
                corner = {corner.x * std::cos(turn) - corner.y * std::sin(turn),
                          corner.x * std::sin(turn) + corner.y * std::cos(turn)};
    }
    return Snapshot(std::move(triangles), width, height, margin);
}

/// A clenched fist seen from the front, for the bare hands.
Image FistPicture()
{
    // Later shapes cover earlier ones, so the order runs from the glove through the shaded hand
    // and the fingers to the thumb. The fingers are 18 wide with a rounding of 9, which makes
    // their ends half circles; they start at 92, 110, 128 and 146, and the crease runs down the
    // middle of each.
    Image picture(256, 128, Color{0, 0, 0, 0});
    const Color skin = Palette::sand, shade = Palette::Shade(Palette::sand, 0.8f), glove = Palette::teal;
    picture.Rectangle({96, 6, 64, 34}, glove, 10);
    picture.Rectangle({90, 30, 76, 60}, shade, 22);
    for (int finger = 0; finger < 4; ++finger)
        picture.Rectangle({92.0f + finger * 18, 64, 18, 52}, skin, 9)
            .Line({101.0f + finger * 18, 70}, {101.0f + finger * 18, 108}, 2, shade);
    picture.Rectangle({78, 40, 52, 24}, skin, 12);
    return picture;
}

/// A pair of eyes in a mask sending out two red-hot beams, for heat vision.
Image HeatVisionPicture()
{
    Image picture(256, 128, Color{0, 0, 0, 0});
    picture.Rectangle({20, 34, 120, 60}, Palette::ink, 28);
    // Each eye is drawn over the start of its own beam. The left eye must also come first, because
    // its beam crosses the place of the right eye, at a height of about 57 where x is 104, and is
    // covered there when that eye is drawn. The beams spread to 40 and 88 at the right, and the
    // yellow core leaves 3 of red on either side.
    for (const float eye : {50.0f, 104.0f}) {
        picture.Line({eye, 64}, {250, eye < 80 ? 40.0f : 88.0f}, 10, Palette::red)
            .Line({eye, 64}, {250, eye < 80 ? 40.0f : 88.0f}, 4, Palette::yellow);
        picture.Rectangle({eye - 16, 54, 32, 20}, Palette::white, 10)
            .Rectangle({eye - 8, 58, 16, 12}, Palette::orange, 6);
    }
    return picture;
}

// Builds each model in the table afresh rather than reading the output of the model recipes, so
// the pictures do not depend on those having run.
void PaintPictures(Output& output)
{
    output.Write("pictures/weapons/fists.png", FistPicture().ToPng());
    output.Write("pictures/weapons/heat_vision.png", HeatVisionPicture().ToPng());
    for (const Entry& entry : weapons)
        output.Write(std::string("pictures/weapons/") + entry.name + ".png", SidePicture(entry.make()).ToPng());
}

// The last part of a recipe's path repeats the name in the weapons table. Nothing here checks that
// they agree, so rename both together.
const Recipe pistol = ModelRecipe("models/weapons/pistol", Pistol);
const Recipe revolver = ModelRecipe("models/weapons/revolver", Revolver);
const Recipe smg = ModelRecipe("models/weapons/smg", Smg);
const Recipe assaultRifle = ModelRecipe("models/weapons/assault_rifle", AssaultRifle);
const Recipe marksmanRifle = ModelRecipe("models/weapons/marksman_rifle", MarksmanRifle);
const Recipe shotgun = ModelRecipe("models/weapons/shotgun", Shotgun);
const Recipe minigun = ModelRecipe("models/weapons/minigun", Minigun);
const Recipe laserGun = ModelRecipe("models/weapons/laser_gun", LaserGun);
const Recipe blaster = ModelRecipe("models/weapons/blaster", Blaster);
const Recipe grenadeLauncher = ModelRecipe("models/weapons/grenade_launcher", GrenadeLauncher);
const Recipe rocketLauncher = ModelRecipe("models/weapons/rocket_launcher", RocketLauncher);
const Recipe railgun = ModelRecipe("models/weapons/railgun", Railgun);
const Recipe homingLauncher = ModelRecipe("models/weapons/homing_launcher", HomingLauncher);
const Recipe incendiaryLauncher = ModelRecipe("models/weapons/incendiary_launcher", IncendiaryLauncher);
const Recipe knife = ModelRecipe("models/weapons/knife", Knife);
const Recipe bat = ModelRecipe("models/weapons/bat", Bat);
const Recipe axe = ModelRecipe("models/weapons/axe", Axe);
const Recipe plasmaBlade = ModelRecipe("models/weapons/plasma_blade", PlasmaBlade);
const Recipe heatVisor = ModelRecipe("models/weapons/heat_visor", HeatVisor);
// One recipe covers the whole folder of pictures, so a change to a single weapon's picture means
// running PaintPictures for the lot.
const Recipe pictures("pictures/weapons", PaintPictures);

} // namespace
} // namespace Content
