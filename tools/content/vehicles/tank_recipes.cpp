// The army's tank, in parts that the game moves apart: the hull, the turret with its barrel and muzzle, a road wheel,
// an idler gear, the track loop over each side's wheels (whose texture scrolls as the wheels turn) and the track pad
// that rides under each road wheel on its suspension.

#include "tools/content/modelling/image.h"
#include "tools/content/modelling/model.h"
#include "tools/content/modelling/shapes.h"
#include "tools/content/modelling/snapshot.h"

namespace Content {
namespace {

using Palette::Shade;

constexpr float wheelRadius = 0.38f;
constexpr float trackWidth = 0.56f;
constexpr float trackThickness = 0.07f;
constexpr float trackX = 1.38f; ///< the middle of each track, either side
constexpr float gearZ = 2.95f;  ///< the idler in front and the sprocket behind
constexpr float gearY = 0.78f;
constexpr float gearRadius = 0.3f;
constexpr float firstWheelZ = 2.2f;        ///< the road wheels run from here back to its mirror
constexpr float trackTextureLength = 1.2f; ///< metres of track that one repeat of its picture covers

const Color armour = Palette::olive;
const Color armourDark = Shade(Palette::olive, 0.72f);
const Color armourLight = Shade(Palette::olive, 1.18f);

/// A road wheel about its hub, turning about x.
Mesh RoadWheel()
{
    Mesh wheel = Cylinder(wheelRadius, 0.34f, 16, 0.03f).Move({0, -0.17f, 0}).Paint(Palette::ink);
    wheel += Cylinder(wheelRadius * 0.78f, 0.36f, 14, 0.02f).Move({0, -0.18f, 0}).Paint(armourDark);
    wheel += Cylinder(wheelRadius * 0.3f, 0.4f, 8, 0.01f).Move({0, -0.2f, 0}).Paint(Palette::steel, Finish::metal);
    // Bolts round the hub, so that a turning wheel is seen to turn.
    wheel += Box({0.07f, 0.42f, 0.07f}).Move({wheelRadius * 0.52f, 0, 0}).RepeatAround(6).Paint(Palette::charcoal);
    return wheel.Turn({0, 0, 90});
}

/// The toothed sprocket and the idler, which carry the track at its ends.
Mesh Gear()
{
    Mesh gear = Cylinder(gearRadius, 0.3f, 14, 0.02f).Move({0, -0.15f, 0}).Paint(Palette::charcoal, Finish::metal);
    gear += Box({0.12f, 0.32f, 0.12f}).Move({gearRadius, 0, 0}).RepeatAround(10).Paint(Palette::ink, Finish::metal);
    gear += Cylinder(gearRadius * 0.35f, 0.36f, 8).Move({0, -0.18f, 0}).Paint(Palette::steel, Finish::metal);
    return gear.Turn({0, 0, 90});
}

/// One strip of the track from `a` to `b` (points in the side's plane: z forward, y up), with its texture running
/// along it from `u`. Returns the length laid.
float TrackStrip(Mesh& track, Vector2 a, Vector2 b, float u)
{
    const float length = Platform::Distance(a, b);
    const float u1 = u + length / trackTextureLength;
    const float h = trackWidth / 2;
    const auto corner = [](float x, Vector2 p, float uCoord, float v) {
        Vertex vertex;
        vertex.position = {x, p.y, p.x};
        vertex.uv = {uCoord, v};
        vertex.color = Palette::white;
        return vertex;
    };
    Mesh strip;
    strip.AddFace({corner(-h, a, u, 0), corner(-h, b, u1, 0), corner(h, b, u1, 1), corner(h, a, u, 1)});
    track += strip.DoubleSided();
    return length;
}

/// A side's track over the gears and the top of the wheels; the run under the wheels is pads that ride with them.
Mesh TrackLoop()
{
    Mesh track;
    const float top = gearY + gearRadius + trackThickness / 2;
    float u = 0;
    const Vector2 rearLow{-firstWheelZ - 0.1f, trackThickness / 2};
    const Vector2 frontLow{firstWheelZ + 0.1f, trackThickness / 2};
    u += TrackStrip(track, rearLow, {-gearZ - 0.1f, gearY}, u) / trackTextureLength;
    u += TrackStrip(track, {-gearZ - 0.1f, gearY}, {-gearZ + 0.05f, top}, u) / trackTextureLength;
    u += TrackStrip(track, {-gearZ + 0.05f, top}, {gearZ - 0.05f, top}, u) / trackTextureLength;
    u += TrackStrip(track, {gearZ - 0.05f, top}, {gearZ + 0.12f, gearY}, u) / trackTextureLength;
    TrackStrip(track, {gearZ + 0.12f, gearY}, frontLow, u);
    return track;
}

/// The stretch of track under one road wheel, laid from its bone on the ground.
Mesh TrackPad()
{
    const float length = 2 * firstWheelZ / 4 + 0.02f;
    Mesh pad = Block({-trackWidth / 2, 0, -length / 2}, {trackWidth / 2, trackThickness, length / 2}, 0.01f)
                   .Paint(Palette::ink);
    // Cleats across it, where the tread bites.
    pad += Box({trackWidth + 0.02f, 0.035f, 0.07f})
               .Move({0, 0, -length / 2 + 0.1f})
               .Repeat(5, {0, 0, length / 5})
               .Paint(Palette::charcoal, Finish::metal);
    return pad;
}

Mesh Hull()
{
    // The glacis slopes up from the nose; the engine deck steps down behind the turret.
    const Outline side = {{-3.05f, 1.42f}, {-2.2f, 1.5f}, {2.0f, 1.52f}, {3.25f, 1.02f},
                          {3.2f, 0.62f},   {2.6f, 0.5f},  {-2.7f, 0.5f}, {-3.15f, 0.75f}};
    Mesh hull = ExtrudeSideView(side, 2.2f, 0.06f).Paint(armour);
    // Track guards with stowage boxes on them.
    Mesh guard = Block({1.08f, 1.2f, -3.25f}, {1.72f, 1.26f, 3.25f}, 0.02f).Paint(armourDark);
    guard += Block({1.15f, 1.26f, -2.6f}, {1.62f, 1.55f, -1.3f}, 0.03f).Paint(armourLight);
    guard += Block({1.15f, 1.26f, 0.9f}, {1.62f, 1.5f, 1.9f}, 0.03f).Paint(armourLight);
    guard += Block({1.72f, 0.62f, -3.0f}, {1.76f, 1.2f, 3.0f}).Paint(armourDark); // the side skirt
    hull += guard.Mirror();
    // Lamps on the glacis, an exhaust grille behind, tow hooks and a spare track run on the nose.
    Mesh lamps =
        Cylinder(0.1f, 0.1f, 10).Turn({90, 0, 0}).Move({0.85f, 1.18f, 3.08f}).Paint(Palette::cream, Finish::lamp);
    lamps += Block({0.5f, 0.5f, 3.12f}, {0.65f, 0.64f, 3.3f}).Paint(Palette::charcoal, Finish::metal);
    hull += lamps.Mirror();
    hull += Block({-0.8f, 1.43f, -3.08f}, {0.8f, 1.47f, -2.3f}).Paint(Palette::ink);
    hull += Box({1.7f, 0.03f, 0.06f}).Move({0, 1.475f, -3.0f}).Repeat(7, {0, 0, 0.11f}).Paint(Palette::charcoal);
    hull += Block({-0.95f, 0.95f, 3.2f}, {0.95f, 1.0f, 3.27f}).Paint(Palette::ink);
    // Road-wheel arms, which show between the wheels.
    Mesh arms = Box({0.16f, 0.14f, 0.5f}).Move({1.05f, 0.55f, -firstWheelZ}).Repeat(5, {0, 0, firstWheelZ / 2});
    hull += arms.Paint(Palette::charcoal).Mirror();
    // A white star on the turret ring's flanks would be a nation's; a plain number plate is ours.
    hull += Block({1.765f, 0.8f, -0.3f}, {1.77f, 1.05f, 0.5f}).Paint(Palette::cream).Mirror();
    return hull;
}

/// The turret about its ring's centre, with the barrel on its own node at the trunnions.
Model TankModel()
{
    Model model;
    model.Add("Hull", Hull());
    return model;
}

Model TurretModel()
{
    Model model;
    const Outline plan = {{-1.05f, -1.25f}, {-1.2f, -0.3f}, {-0.95f, 1.15f},
                          {0.95f, 1.15f},   {1.2f, -0.3f},  {1.05f, -1.25f}};
    Mesh turret = Prism(plan, 0, 0.62f, 0.06f).Taper({0.88f, 0.88f}).Paint(armour);
    turret += Prism({{-0.95f, -1.25f}, {-0.95f, -1.75f}, {0.95f, -1.75f}, {0.95f, -1.25f}}, 0.08f, 0.55f, 0.04f)
                  .Paint(armourDark);                                                            // the bustle
    turret += Cylinder(0.32f, 0.14f, 12, 0.03f).Move({0.45f, 0.62f, -0.35f}).Paint(armourLight); // the hatch
    turret += Cylinder(0.2f, 0.22f, 10, 0.02f).Move({-0.5f, 0.62f, 0.05f}).Paint(armourDark);    // the sight
    turret += Rod({-0.7f, 0.6f, -1.5f}, {-0.75f, 2.6f, -1.65f}, 0.015f, 4).Paint(Palette::ink);  // the aerial
    turret += Block({-0.55f, 0.12f, 1.0f}, {0.55f, 0.58f, 1.35f}, 0.05f).Paint(armourDark);      // the mantlet
    Node& root = model.Add("Turret", turret);
    Mesh barrel = Rod({0, 0, 0}, {0, 0, 3.3f}, 0.1f, 12).Paint(armourDark);
    barrel += Rod({0, 0, 0.2f}, {0, 0, 1.3f}, 0.15f, 12).Paint(armour); // the fume extractor
    barrel +=
        Cylinder(0.16f, 0.34f, 10, 0.02f).Turn({90, 0, 0}).Move({0, 0, 3.35f}).Paint(Palette::charcoal, Finish::metal);
    Node& gun = root.Add("Barrel", barrel, {0, 0.36f, 1.2f});
    gun.Add("Muzzle", {}, {0, 0, 3.6f});
    return model;
}

Model Part(Mesh mesh, const char* name, Material material = {})
{
    Model model;
    model.Add(name, std::move(mesh), {}, material);
    return model;
}

/// Links of steel across the track, which the scrolling shows moving.
Image TrackPicture()
{
    Image picture(64, 32, Palette::ink);
    for (int link = 0; link < 4; ++link) {
        const float x = static_cast<float>(link) * 16;
        picture.Rectangle({x + 2, 2, 11, 28}, Palette::charcoal, 2);
        picture.Rectangle({x + 5, 13, 5, 6}, Palette::steel);
    }
    return picture.Grain(0.08f, 4);
}

const Recipe hull = ModelRecipe("models/vehicles/tank", TankModel);
const Recipe turret = ModelRecipe("models/vehicles/tank_turret", TurretModel);
const Recipe roadWheel = ModelRecipe("models/vehicles/tank_wheel", [] { return Part(RoadWheel(), "Wheel"); });
const Recipe gear = ModelRecipe("models/vehicles/tank_gear", [] { return Part(Gear(), "Gear"); });
const Recipe pad = ModelRecipe("models/vehicles/tank_pad", [] { return Part(TrackPad(), "Pad"); });
const Recipe track = ModelRecipe("models/vehicles/tank_track", [] {
    return Part(TrackLoop(), "Track", {.name = "vehicles/tank_track", .texture = "tank_track.png"});
});
const Recipe trackPicture("models/vehicles/tank_track_png", [](Output& output) {
    output.Write("models/vehicles/tank_track.png", TrackPicture().ToPng());
});

/// The shop's picture of the tank with its turret and running gear, as it stands in the show room. The track, which
/// the game draws from its picture of links, is painted their colour.
const Recipe picture("pictures/vehicles/tank", [](Output& output) {
    Model tank = TankModel();
    Attach(tank, TurretModel(), {0, 1.52f, -0.2f});
    const Model wheel = Part(RoadWheel(), "Wheel");
    const Model gearWheel = Part(Gear(), "Gear");
    const Model trackPad = Part(TrackPad(), "Pad");
    const Model loop = Part(TrackLoop().Paint(Palette::charcoal), "Track");
    for (const float side : {-trackX, trackX}) {
        for (int index = 0; index < 5; ++index) {
            const float z = firstWheelZ - static_cast<float>(index) * firstWheelZ / 2;
            Attach(tank, wheel, {side, wheelRadius, z});
            Attach(tank, trackPad, {side, 0, z});
        }
        Attach(tank, gearWheel, {side, gearY, gearZ});
        Attach(tank, gearWheel, {side, gearY, -gearZ});
        Attach(tank, loop, {side, 0, 0});
    }
    output.Write("pictures/vehicles/tank.png", ShowroomPicture(tank).ToPng());
});

} // namespace
} // namespace Content
