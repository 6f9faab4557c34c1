// The two mechs. Each is a tree of rigid parts that its animator swings: the two-legged "big-foot" walks on hips,
// knees and feet with two arm guns and a missile pod on its shoulder; the spider stands on four jointed legs under a
// turret that turns with the camera. Both face -Z, where their guns point.

#include "tools/content/modelling/model.h"
#include "tools/content/modelling/shapes.h"
#include "tools/content/modelling/snapshot.h"

namespace Content {
namespace {

using Palette::Shade;

const Color plating = Palette::slate;
const Color platingLight = Shade(Palette::steel, 1.1f);
const Color joint = Palette::charcoal;
const Color trim = Palette::orange;
const Material glass{.name = "glass", .transparent = true};

constexpr float thigh = 1.1f;
constexpr float shin = 1.1f;
constexpr float hipHeight = 2.3f; ///< where the big-foot's hips stand above its feet

/// A gun on its arm, along -Z, with its muzzle point at the end.
void Arm(Node& parent, const char* name, float side, const char* point)
{
    Mesh arm = Block({-0.28f, -0.3f, -0.5f}, {0.28f, 0.3f, 0.6f}, 0.06f).Paint(plating);
    arm += Rod({0, -0.05f, -0.4f}, {0, -0.05f, -1.45f}, 0.11f, 10).Paint(Palette::ink, Finish::metal);
    arm += Rod({0, 0.16f, -0.3f}, {0, 0.16f, -1.1f}, 0.06f, 8).Paint(joint, Finish::metal);
    arm += Cylinder(0.16f, 0.2f, 10).Turn({90, 0, 0}).Move({0, -0.05f, -1.45f}).Paint(trim, Finish::lamp);
    arm += Sphere(0.3f, 10, 6).Move({-side * 0.2f, 0.05f, 0.2f}).Paint(joint, Finish::metal);
    Node& node = parent.Add(name, arm, {side * 1.35f, 0.35f, 0});
    node.Add(point, {}, {0, -0.05f, -1.7f});
}

/// A leg from the hip down: thigh, knee, shin and foot, each on its own node.
void Leg(Node& pelvis, const char* side, float x)
{
    const std::string s = side;
    Mesh upper = Block({-0.26f, -thigh, -0.3f}, {0.26f, 0.1f, 0.3f}, 0.06f).Paint(plating);
    upper += Block({-0.3f, -thigh * 0.6f, -0.34f}, {0.3f, -thigh * 0.2f, 0.34f}, 0.04f).Paint(platingLight);
    upper += Cylinder(0.3f, 0.7f, 12).Move({0, -0.35f, 0}).Turn({0, 0, 90}).Paint(joint, Finish::metal);
    Node& hip = pelvis.Add("Thigh" + s, upper, {x, -0.05f, 0});
    Mesh lower = Block({-0.22f, -shin + 0.1f, -0.26f}, {0.22f, 0, 0.26f}, 0.05f).Paint(plating);
    lower += Rod({0, -0.15f, 0.28f}, {0, -shin + 0.25f, 0.26f}, 0.07f).Paint(Palette::steel, Finish::metal); // a piston
    lower += Cylinder(0.24f, 0.56f, 12).Move({0, -0.28f, 0}).Turn({0, 0, 90}).Paint(joint, Finish::metal);
    Node& knee = hip.Add("Shin" + s, lower, {0, -thigh, 0});
    Mesh foot = Block({-0.36f, -0.08f, -0.7f}, {0.36f, 0.16f, 0.45f}, 0.05f).Paint(Shade(plating, 0.8f));
    foot += Block({-0.38f, -0.1f, -0.78f}, {0.38f, 0.02f, -0.55f}, 0.03f).Paint(trim);
    knee.Add("Foot" + s, foot, {0, -shin, 0});
}

Model Bigfoot()
{
    Model model;
    Node& root = model.Add("Body");
    Node& pelvis = root.Add("Pelvis", Block({-0.75f, -0.25f, -0.45f}, {0.75f, 0.2f, 0.45f}, 0.06f).Paint(joint),
                            {0, hipHeight, 0});
    // The cockpit: an armoured box with its canopy in front, a stripe, vents behind.
    Mesh torso = Block({-1.0f, 0, -0.8f}, {1.0f, 1.25f, 0.85f}, 0.1f).Paint(plating);
    torso += Block({-1.02f, 0.55f, -0.82f}, {1.02f, 0.68f, 0.87f}).Paint(trim);
    torso += Block({-0.6f, 1.25f, -0.5f}, {0.6f, 1.45f, 0.6f}, 0.06f).Paint(platingLight);
    torso += Box({1.2f, 0.05f, 0.06f}).Move({0, 0.3f, 0.87f}).Repeat(4, {0, 0.12f, 0}).Paint(Palette::ink);
    Node& body = pelvis.Add("Torso", torso, {0, 0.25f, 0});
    body.surfaces.push_back({Block({-0.7f, 0.7f, -0.86f}, {0.7f, 1.15f, -0.6f}, 0.05f)
                                 .Paint(Shade(Palette::teal, 0.7f).WithAlpha(0.55f), Finish::glass),
                             glass});
    Arm(body, "GunL", -1, "LaserPointL");
    Arm(body, "GunR", 1, "LaserPointR");
    // The missile pod on the right shoulder, with its launch point on its own node.
    Mesh pod = Block({-0.42f, 0, -0.5f}, {0.42f, 0.55f, 0.55f}, 0.05f).Paint(platingLight);
    pod += Cylinder(0.09f, 0.04f, 8)
               .Turn({90, 0, 0})
               .Move({-0.18f, 0.16f, -0.5f})
               .Repeat(3, {0.18f, 0, 0})
               .Repeat(2, {0, 0.22f, 0})
               .Paint(Palette::ink);
    Node& podNode = body.Add("Pod", pod, {0.55f, 1.3f, 0.15f});
    podNode.Add("LauncherPoint", {}, {0, 0.27f, -0.7f});
    Leg(pelvis, "L", -0.62f);
    Leg(pelvis, "R", 0.62f);
    return model;
}

/// One of the spider's legs, reaching out at `yaw` from the hull's side.
void SpiderLeg(Node& hull, int index, float yaw)
{
    const std::string n = std::to_string(index);
    Mesh upper = Block({-0.2f, -0.2f, -0.1f}, {0.2f, 0.2f, 1.6f}, 0.05f).Paint(plating);
    upper += Sphere(0.28f, 10, 6).Paint(joint, Finish::metal);
    Node& hip = hull.Add("Leg" + n, upper, {0, 0, 0});
    hip.rotation = Platform::Euler(-35, yaw, 0);
    Mesh lower = Block({-0.14f, -0.14f, 0}, {0.14f, 0.14f, 2.0f}, 0.04f).Paint(platingLight);
    lower += Block({-0.2f, -0.2f, 1.9f}, {0.2f, 0.2f, 2.15f}, 0.03f).Paint(trim);
    lower += Sphere(0.2f, 8, 6).Paint(joint, Finish::metal);
    Node& knee = hip.Add("Knee" + n, lower, {0, 0, 1.6f});
    knee.rotation = Platform::Euler(95, 0, 0);
}

Model Spider()
{
    Model model;
    Node& root = model.Add("Body");
    Node& hull = root.Add("Hull", Prism(Circle(1.0f, 8), -0.35f, 0.35f, 0.08f).Paint(plating), {0, 1.0f, 0});
    hull.surfaces.front().mesh += Prism(Circle(0.7f, 8), 0.35f, 0.45f, 0.04f).Paint(trim);
    SpiderLeg(hull, 1, 45);
    SpiderLeg(hull, 2, 135);
    SpiderLeg(hull, 3, 225);
    SpiderLeg(hull, 4, 315);
    // The turret, which turns on its own toward where the camera looks; its guns point along its -Z.
    Mesh top = Block({-0.7f, 0, -0.7f}, {0.7f, 0.6f, 0.6f}, 0.08f).Paint(platingLight);
    top += Block({-0.5f, 0.15f, -0.75f}, {0.5f, 0.45f, -0.65f}).Paint(Shade(Palette::teal, 0.6f), Finish::lamp);
    Node& turret = hull.Add("Turret", top, {0, 0.45f, 0});
    for (float side : {-1.0f, 1.0f}) {
        Mesh gun = Rod({0, 0, 0.2f}, {0, 0, -1.3f}, 0.09f, 8).Paint(Palette::ink, Finish::metal);
        gun += Block({-0.14f, -0.14f, -0.1f}, {0.14f, 0.14f, 0.4f}, 0.03f).Paint(joint);
        Node& barrel = turret.Add(side < 0 ? "GunL" : "GunR", gun, {side * 0.85f, 0.3f, 0});
        barrel.Add(side < 0 ? "LaserPointL" : "LaserPointR", {}, {0, 0, -1.4f});
    }
    Mesh rack = Block({-0.35f, 0, -0.3f}, {0.35f, 0.3f, 0.4f}, 0.04f).Paint(plating);
    rack += Cylinder(0.08f, 0.04f, 8)
                .Turn({90, 0, 0})
                .Move({-0.15f, 0.15f, -0.3f})
                .Repeat(3, {0.15f, 0, 0})
                .Paint(Palette::ink);
    Node& rackNode = turret.Add("Pod", rack, {0, 0.6f, 0.1f});
    rackNode.Add("LauncherPoint", {}, {0, 0.15f, -0.5f});
    return model;
}

const Recipe bigfoot = ModelRecipe("models/vehicles/mech_bigfoot", Bigfoot);
const Recipe spider = ModelRecipe("models/vehicles/mech_spider", Spider);

/// The shop's picture of the walking mech it sells.
const Recipe picture("pictures/vehicles/mech_bigfoot", [](Output& output) {
    output.Write("pictures/vehicles/mech_bigfoot.png", ShowroomPicture(Bigfoot()).ToPng());
});

} // namespace
} // namespace Content
