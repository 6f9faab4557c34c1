// The city's cars. Each is drawn twice: whole, as it stands in the street, and as the cabin the hero sits in, whose
// doors swing on their own nodes and whose brake lamps light apart. Wheels are models of their own, which follow the
// wheel colliders. Bodywork is painted white and takes its colour from the renderer; a taxi's or a patrol car's
// livery is fixed.

#include "tools/content/modelling/model.h"
#include "tools/content/modelling/shapes.h"
#include "tools/content/modelling/snapshot.h"

#include <fmt/format.h>

namespace Content {
namespace {

using Palette::Shade;

/// The shape of one car, in metres. The body's outlines are side views: x forward, y up.
struct CarStyle {
    std::string name;
    float width = 1.8f;
    // Its first point must be the tail's upper corner, since the spoiler takes its height from
    // there. The points run from tail to nose along the top.
    Outline body;  ///< the lower body, with the wheel arches cut in
    // Listed from the rear foot up, forward and down again. Shell reads the second point as the
    // top rear corner and ends the pillar behind the door just under its height.
    Outline cabin; ///< the glasshouse
    // The second and third points are the ends of the flat top; Shell puts the taxi sign and the
    // light bar midway between them.
    Outline roof;  ///< a painted lid over the glass
    float cabinWidth = 1.56f;
    float frontAxle = 1.3f;
    float rearAxle = -1.3f;
    // Sets the arches, the dark wells and the sill. The wheel is a model of its own, so the radius
    // given to its recipe below has to agree.
    float wheelRadius = 0.34f;
    float noseZ = 2.2f; ///< where lamps and bumpers go
    float tailZ = -2.2f;
    float lampY = 0.74f;
    float bumperY = 0.38f;
    float doorFront = 0.95f; ///< the hinge
    float doorRear = -0.25f;
    float doorBottom = 0.42f;
    float doorTop = 0.96f;
    // Negative x is the left, so the driver sits on the left. The seats, the steering wheel and
    // the height and depth of the dashboard in Cabin all follow from this point.
    Vector3 hips{-0.42f, 0.52f, -0.05f}; ///< the driver's, seated
    Color bodyColour = Palette::white;
    Finish bodyFinish = Finish::bodywork;
    bool spoiler = false;
    bool taxiSign = false;
    bool lightBar = false;
    bool stripe = false;
};

/// A side view with the wheel arches cut into its bottom edge between `front` and `back`.
Outline WithArches(Outline top, float frontAxle, float rearAxle, float radius, float bottom, float nose, float tail)
{
    // Nine points over a half circle from the front of the wheel to the back, with a radius 8 cm
    // larger than the tyre's. For a tyre of 0.34 the centre is at 0.323 and the crown at 0.743.
    // The clamp keeps a point from dropping under the body's bottom edge.
    const auto arch = [&](Outline& outline, float axle) {
        const float r = radius + 0.08f;
        for (int i = 0; i <= 8; ++i) {
            const float a = Platform::pi * static_cast<float>(i) / 8;
            outline.push_back({axle + r * std::cos(a), std::max(bottom, radius * 0.95f + r * std::sin(a))});
        }
    };
    // The top runs from tail to nose, so the bottom has to come back from nose to tail, front arch
    // first. Another order would make the outline cross itself.
    Outline outline = std::move(top);
    outline.push_back({nose, bottom + 0.05f});
    arch(outline, frontAxle);
    arch(outline, rearAxle);
    outline.push_back({tail, bottom + 0.05f});
    return outline;
}

// Tyre, rim and hub are built on one upright axis, each smaller across and a little thicker than
// the last, so that it stands out. The finished wheel is centred on its width and turned until the
// axle lies across the car.
Mesh Wheel(float radius, float width)
{
    Mesh wheel = Cylinder(radius, width, 16, 0.05f).Paint(Palette::ink);
    wheel += Cylinder(radius * 0.62f, width + 0.02f, 10, 0.015f).Paint(Palette::steel, Finish::metal);
    wheel += Cylinder(radius * 0.2f, width + 0.05f, 6).Paint(Palette::slate, Finish::metal);
    // Spokes, so that a turning wheel is seen to turn.
    wheel += Box({radius * 1.05f, width + 0.03f, 0.05f})
                 .Move({0, width / 2, 0})
                 .RepeatAround(5)
                 .Paint(Shade(Palette::steel, 0.8f), Finish::metal);
    return wheel.Move({0, -width / 2, 0}).Turn({0, 0, 90});
}

/// Everything but the doors and the brake lamps.
Mesh Shell(const CarStyle& style)
{
    const float w = style.width;
    Mesh shell = ExtrudeSideView(style.body, w, 0.06f).Paint(style.bodyColour, style.bodyFinish);
    shell += ExtrudeSideView(style.roof, style.cabinWidth + 0.04f, 0.03f).Paint(style.bodyColour, style.bodyFinish);

    // Pillars down the glasshouse's corners.
    const Outline& glass = style.cabin;
    const float px = style.cabinWidth / 2 + 0.005f;
    for (size_t i = 0; i + 1 < glass.size(); ++i) {
        const Vector2 a = glass[i], b = glass[i + 1];
        if (std::abs(a.x - b.x) < 0.05f || std::abs(a.y - b.y) < 0.05f)
            continue; // a level or upright edge lies along the roof or the body
        shell += Beam({px, a.y, a.x}, {px, b.y, b.x}, 0.07f).Paint(style.bodyColour, style.bodyFinish);
    }
    shell += Beam({px, style.doorTop, style.doorRear}, {px, glass[1].y - 0.02f, style.doorRear}, 0.08f)
                 .Paint(Palette::charcoal);
    // The pillars were laid on the right side only, and this gives the left its own. Whatever
    // paired part is added to the shell later has to span both sides or be mirrored apart, as the
    // lamps are.
    shell.Mirror();

    // Bumpers, grille, lamps and plates.
    const float bw = w * 0.96f;
    shell += Block({-bw / 2, style.bumperY - 0.1f, style.noseZ - 0.12f},
                   {bw / 2, style.bumperY + 0.1f, style.noseZ + 0.06f}, 0.04f)
                 .Paint(Palette::charcoal);
    shell += Block({-bw / 2, style.bumperY - 0.1f, style.tailZ - 0.06f},
                   {bw / 2, style.bumperY + 0.1f, style.tailZ + 0.12f}, 0.04f)
                 .Paint(Palette::charcoal);
    shell += Block({-0.42f, style.lampY - 0.16f, style.noseZ - 0.1f}, {0.42f, style.lampY - 0.02f, style.noseZ + 0.01f},
                   0.02f)
                 .Paint(Palette::ink, Finish::metal);
    shell +=
        Block({-0.25f, style.bumperY - 0.06f, style.noseZ + 0.05f}, {0.25f, style.bumperY + 0.06f, style.noseZ + 0.08f})
            .Paint(Palette::white);
    shell += Block({-0.25f, style.bumperY + 0.12f, style.tailZ - 0.03f}, {0.25f, style.bumperY + 0.24f, style.tailZ})
                 .Paint(Palette::white);
    Mesh lamps = Block({w / 2 - 0.42f, style.lampY - 0.07f, style.noseZ - 0.1f},
                       {w / 2 - 0.08f, style.lampY + 0.07f, style.noseZ + 0.015f}, 0.02f)
                     .Paint(Palette::cream, Finish::lamp);
    // The tail lamps as they look unlit, in dull red metal. BrakeLamps puts lit ones over them
    // that reach 1.5 cm farther back and 5 mm farther up and down, so these are hidden once the
    // others are shown.
    lamps += Block({w / 2 - 0.4f, style.lampY - 0.06f, style.tailZ - 0.015f},
                   {w / 2 - 0.08f, style.lampY + 0.06f, style.tailZ + 0.08f}, 0.02f)
                 .Paint(Shade(Palette::red, 0.7f), Finish::metal);
    lamps += Block({w / 2 - 0.12f, style.bumperY - 0.02f, style.noseZ - 0.05f},
                   {w / 2 - 0.02f, style.bumperY + 0.04f, style.noseZ + 0.08f})
                 .Paint(Palette::orange, Finish::lamp);
    // Mirrors, a sill and the exhaust.
    lamps += Block({w / 2, style.doorTop - 0.02f, style.doorFront - 0.12f},
                   {w / 2 + 0.16f, style.doorTop + 0.1f, style.doorFront + 0.02f}, 0.02f)
                 .Paint(style.bodyColour, style.bodyFinish);
    // Fills the space between the wheels and stays 10 cm clear of each tyre: for the saloon from z
    // -0.86 to 0.86. Its top meets the door's bottom, which must therefore be above 0.95 of the
    // wheel radius.
    lamps += Block({w / 2 - 0.02f, style.wheelRadius * 0.95f, style.rearAxle + style.wheelRadius + 0.1f},
                   {w / 2 + 0.02f, style.doorBottom, style.frontAxle - style.wheelRadius - 0.1f})
                 .Paint(Palette::charcoal);
    shell += lamps.Mirror();
    // Added after the mirroring, so there is a single pipe, on the right.
    shell += Rod({0.5f, style.bumperY - 0.08f, style.tailZ + 0.1f}, {0.5f, style.bumperY - 0.08f, style.tailZ - 0.12f},
                 0.045f)
                 .Paint(Palette::steel, Finish::metal);

    // The dark of the wheel wells, so that the arches read.
    const float r = style.wheelRadius + 0.06f;
    // The radius is 2 cm less than the arch's and the ends lie 6 cm inside the flanks, so the dark
    // fills the openings without poking out of the bodywork.
    for (float axle : {style.frontAxle, style.rearAxle})
        shell += Cylinder(r, w - 0.12f, 12)
                     .Move({0, -(w - 0.12f) / 2, 0})
                     .Turn({0, 0, 90})
                     .Move({0, style.wheelRadius, axle})
                     .Paint(Palette::ink);

    if (style.spoiler) {
        const float z = style.tailZ + 0.2f;
        // The wing's height is taken from the tail: 0.86 for the sports car, which puts it at 1.04
        // to 1.09. The struts start 2 cm below that tail height and end 1 cm inside the wing, so
        // they join it without a gap.
        const float y = style.body.front().y;
        Mesh wing = Block({-w / 2 + 0.1f, y + 0.18f, z - 0.12f}, {w / 2 - 0.1f, y + 0.23f, z + 0.16f}, 0.02f)
                        .Paint(Palette::ink);
        wing += Block({0.5f, y - 0.02f, z - 0.02f}, {0.58f, y + 0.19f, z + 0.06f}).Paint(Palette::ink);
        wing += Block({-0.58f, y - 0.02f, z - 0.02f}, {-0.5f, y + 0.19f, z + 0.06f}).Paint(Palette::ink);
        shell += wing;
    }
    // Read for every style, with or without a sign, so no roof may have fewer than three points.
    // The saloon's gives a height of 1.5 and a middle of -0.135.
    const float roofY = style.roof[1].y;
    const float roofZ = (style.roof[1].x + style.roof[2].x) / 2;
    if (style.taxiSign) {
        shell += Block({-0.32f, roofY, roofZ - 0.12f}, {0.32f, roofY + 0.2f, roofZ + 0.12f}, 0.03f)
                     .Paint(Palette::cream, Finish::lamp);
        shell +=
            Block({-0.33f, roofY + 0.05f, roofZ - 0.125f}, {0.33f, roofY + 0.11f, roofZ + 0.125f}).Paint(Palette::ink);
    }
    if (style.lightBar)
        shell +=
            Block({-0.62f, roofY, roofZ - 0.16f}, {0.62f, roofY + 0.05f, roofZ + 0.16f}, 0.02f).Paint(Palette::ink);
    if (style.stripe) {
        // The door carries its own piece of this stripe, since its panel stands 4 cm out from the
        // flank and covers this one. Both use the heights 0.62 to 0.74, which have to be changed
        // together.
        Mesh stripe = Block({w / 2 + 0.005f, 0.62f, style.tailZ + 0.15f}, {w / 2 + 0.02f, 0.74f, style.noseZ - 0.2f})
                          .Paint(Palette::blue);
        shell += stripe.Mirror();
    }
    return shell;
}

/// Tinted, so that the driver shows through it.
Mesh Glass(const CarStyle& style)
{
    return ExtrudeSideView(style.cabin, style.cabinWidth, 0.03f)
        .Paint(Shade(Palette::navy, 0.75f).WithAlpha(0.45f), Finish::glass);
}

// Kept apart from the painted body: Street and Cabin add the tinted mesh as a further surface of
// the node, with this transparent material.
const Material glass{.name = "glass", .transparent = true};

/// The left door about its hinge, which is its origin.
Mesh Door(const CarStyle& style, bool left)
{
    const float length = style.doorFront - style.doorRear;
    const float h = style.doorTop - style.doorBottom;
    // The panel runs back from the hinge along negative z and up from its own bottom, 1.2 m by
    // 0.54 m for the saloon, with the outside towards positive x.
    Mesh door = Block({0, 0, -length}, {0.05f, h, 0}, 0.015f).Paint(style.bodyColour, style.bodyFinish);
    door += Block({0.045f, h * 0.62f, -length + 0.1f}, {0.065f, h * 0.7f, -length + 0.28f})
                .Paint(Palette::steel, Finish::metal);
    if (style.stripe)
        door += Block({0.05f, 0.62f - style.doorBottom, -length}, {0.06f, 0.74f - style.doorBottom, 0})
                    .Paint(Palette::blue);
    // The window frame above the panel.
    door += Beam({0.01f, h, 0}, {0.01f, h, -length}, 0.04f).Paint(Palette::charcoal);
    // The door is modelled for the right. Scaling x by -1 makes the left one but also reverses the
    // winding of its faces, and Flip turns them outwards again.
    if (left)
        door.Scale({-1, 1, 1}).Flip();
    return door;
}

// Used in two ways: Street moves the door's mesh here, while Cabin makes it the position of the
// door's node. The hinge is 1 cm inside the flank, so panel and body overlap.
Vector3 Hinge(const CarStyle& style, bool left)
{
    return {(left ? -1 : 1) * (style.width / 2 - 0.01f), style.doorBottom, style.doorFront};
}

Mesh BrakeLamps(const CarStyle& style)
{
    const float w = style.width;
    Mesh lamps = Block({w / 2 - 0.4f, style.lampY - 0.065f, style.tailZ - 0.03f},
                       {w / 2 - 0.08f, style.lampY + 0.065f, style.tailZ + 0.02f}, 0.02f)
                     .Paint(Palette::red, Finish::lamp);
    return lamps.Mirror();
}

/// The whole car, as it stands in the street.
Model Street(const CarStyle& style)
{
    Model model;
    Mesh body = Shell(style);
    // Merged into the body's mesh, as nothing opens here. The lit brake lamps are left out too,
    // and the dull ones in the shell remain.
    body += Door(style, true).Move(Hinge(style, true));
    body += Door(style, false).Move(Hinge(style, false));
    Node& node = model.Add("Body", body);
    node.surfaces.push_back({Glass(style), glass});
    return model;
}

/// The car the hero sits in: the same car, with its doors and brake lamps apart.
Model Cabin(const CarStyle& style)
{
    Model model;
    Node& shell = model.Add("Shell", Shell(style));
    shell.surfaces.push_back({Glass(style), glass});
    // Seats under the driver's hips, a wheel at his hands and a dashboard before him.
    const Vector3 hips = style.hips;
    Mesh seats = Block({-0.24f, -0.28f, -0.25f}, {0.24f, -0.13f, 0.25f}, 0.04f).Paint(Palette::charcoal);
    seats += Block({-0.24f, -0.16f, -0.37f}, {0.24f, 0.46f, -0.21f}, 0.04f).Paint(Palette::charcoal);
    // Mirroring here gives the passenger a seat. The steering wheel and its column are added
    // afterwards and so stay on the driver's side.
    seats.Move(hips).Mirror();
    const Vector3 hands = hips + Vector3{0, 0.32f, 0.45f};
    seats += Torus(0.17f, 0.022f, 12, 4).Turn({70, 0, 0}).Move(hands).Paint(Palette::ink);
    seats += Rod(hands, hands + Vector3{0, -0.12f, 0.35f}, 0.03f).Paint(Palette::ink);
    seats += Block({-style.cabinWidth / 2 + 0.05f, hands.y - 0.14f, hands.z + 0.3f},
                   {style.cabinWidth / 2 - 0.05f, hands.y + 0.1f, hands.z + 0.55f}, 0.03f)
                 .Paint(Palette::charcoal);
    shell.Add("Seats", seats);
    // Unlike in Street, the door meshes keep the hinge as their origin and the node's position
    // puts them in place, so turning a node swings its door.
    Node& doors = model.Add("Doors");
    doors.Add("LeftDoor", Door(style, true), Hinge(style, true));
    doors.Add("RightDoor", Door(style, false), Hinge(style, false));
    Node& lamps = model.Add("BrakeLamps", BrakeLamps(style));
    // A piece of JSON for the node: the lit lamps start inactive, and until they are shown the
    // dull ones under them are seen.
    lamps.data = R"("active": false)";
    return model;
}

CarStyle Saloon()
{
    CarStyle style{.name = "saloon"};
    style.body =
        WithArches({{-2.2f, 0.9f}, {-1.95f, 0.98f}, {-1.2f, 1.0f}, {1.15f, 0.98f}, {2.05f, 0.86f}, {2.22f, 0.7f}},
                   style.frontAxle, style.rearAxle, style.wheelRadius, 0.28f, 2.2f, -2.2f);
    style.cabin = {{-1.25f, 0.98f}, {-0.75f, 1.44f}, {0.5f, 1.44f}, {1.12f, 0.98f}};
    style.roof = {{-0.8f, 1.42f}, {-0.72f, 1.5f}, {0.45f, 1.5f}, {0.55f, 1.42f}};
    return style;
}

CarStyle Taxi()
{
    CarStyle style = Saloon();
    style.name = "taxi";
    style.bodyColour = Palette::yellow;
    style.bodyFinish = {.gloss = 0.6f};
    style.taxiSign = true;
    return style;
}

CarStyle Police()
{
    CarStyle style = Saloon();
    style.name = "police";
    style.bodyColour = Palette::white;
    // The colour is white like the saloon's; it is the finish, no longer Finish::bodywork, that
    // tells this fixed livery from paint the renderer colours.
    style.bodyFinish = {.gloss = 0.6f};
    style.lightBar = true;
    style.stripe = true;
    return style;
}

CarStyle Sports()
{
    CarStyle style{.name = "sports",
                   .width = 1.9f,
                   .cabinWidth = 1.5f,
                   .frontAxle = 1.4f,
                   .rearAxle = -1.3f,
                   .wheelRadius = 0.34f,
                   .noseZ = 2.3f,
                   .tailZ = -2.15f,
                   .lampY = 0.66f,
                   .bumperY = 0.34f,
                   .doorFront = 0.85f,
                   .doorRear = -0.45f,
                   .doorBottom = 0.38f,
                   .doorTop = 0.84f,
                   .hips = {-0.42f, 0.46f, -0.15f}};
    // Axles and wheel radius are read from the style, so they must be set before the outline is
    // made. The nose and tail are written out again and have to match noseZ and tailZ.
    style.body =
        WithArches({{-2.15f, 0.86f}, {-1.6f, 0.9f}, {-0.9f, 0.86f}, {1.0f, 0.84f}, {2.1f, 0.68f}, {2.32f, 0.56f}},
                   style.frontAxle, style.rearAxle, style.wheelRadius, 0.24f, 2.3f, -2.15f);
    style.cabin = {{-1.55f, 0.86f}, {-0.55f, 1.22f}, {0.15f, 1.22f}, {0.98f, 0.84f}};
    style.roof = {{-0.62f, 1.2f}, {-0.52f, 1.26f}, {0.1f, 1.26f}, {0.2f, 1.2f}};
    style.spoiler = true;
    return style;
}

CarStyle Van()
{
    CarStyle style{.name = "van",
                   .width = 1.95f,
                   .cabinWidth = 1.8f,
                   .frontAxle = 1.55f,
                   .rearAxle = -1.45f,
                   .wheelRadius = 0.37f,
                   .noseZ = 2.45f,
                   .tailZ = -2.45f,
                   .lampY = 0.9f,
                   .bumperY = 0.42f,
                   .doorFront = 1.35f,
                   .doorRear = 0.45f,
                   .doorBottom = 0.48f,
                   .doorTop = 1.15f,
                   .hips = {-0.45f, 0.86f, 0.85f}};
    style.body =
        WithArches({{-2.45f, 2.1f}, {-2.35f, 2.2f}, {0.8f, 2.2f}, {0.95f, 1.15f}, {2.3f, 1.05f}, {2.47f, 0.8f}},
                   style.frontAxle, style.rearAxle, style.wheelRadius, 0.3f, 2.45f, -2.45f);
    // The glass covers only the front, z 0.4 to 1.6, while the body behind it rises to 2.2. The
    // driver's hips are therefore set 0.85 forward and 0.86 up.
    style.cabin = {{0.4f, 1.15f}, {0.45f, 1.95f}, {0.86f, 1.95f}, {1.6f, 1.15f}};
    style.roof = {{-2.3f, 2.18f}, {-2.25f, 2.24f}, {0.7f, 2.24f}, {0.75f, 2.18f}};
    return style;
}

/// An open dune buggy: a low tub, a roll cage and fat tyres, and no doors to open.
Mesh BuggyFrame(bool withBrakeLamps)
{
    // No CarStyle is used: the axles at 1.2 and -1.15 and the radius of 0.4 are written out, and
    // the buggy's wheel recipe repeats the radius.
    const Outline tub = WithArches({{-1.7f, 0.75f}, {-1.2f, 0.8f}, {1.1f, 0.8f}, {1.75f, 0.65f}, {1.85f, 0.5f}}, 1.2f,
                                   -1.15f, 0.4f, 0.32f, 1.85f, -1.7f);
    Mesh frame = ExtrudeSideView(tub, 1.7f, 0.06f).Paint(Palette::white, Finish::bodywork);
    // The cage: two hoops joined along the top, and braces down to the tub.
    Mesh cage;
    const float y = 1.55f;
    cage += Tube({{0.75f, 0.8f, 0.45f}, {0.7f, y, 0.3f}, {-0.7f, y, 0.3f}, {-0.75f, 0.8f, 0.45f}}, 0.04f);
    cage += Tube({{0.75f, 0.8f, -0.75f}, {0.7f, y, -0.7f}, {-0.7f, y, -0.7f}, {-0.75f, 0.8f, -0.75f}}, 0.04f);
    cage += Rod({0.7f, y, 0.3f}, {0.7f, y, -0.7f}, 0.04f);
    cage += Rod({-0.7f, y, 0.3f}, {-0.7f, y, -0.7f}, 0.04f);
    cage += Rod({0.7f, y, -0.7f}, {0.6f, 0.8f, -1.45f}, 0.035f);
    cage += Rod({-0.7f, y, -0.7f}, {-0.6f, 0.8f, -1.45f}, 0.035f);
    cage += Rod({0.7f, y, 0.3f}, {0.75f, 0.82f, 1.1f}, 0.035f);
    cage += Rod({-0.7f, y, 0.3f}, {-0.75f, 0.82f, 1.1f}, 0.035f);
    frame += cage.Paint(Palette::ink, Finish::metal);
    // Seats, a wheel, a spare tyre, a front bar with lamps, and a skid plate.
    Mesh seats = Block({-0.2f, 0.46f, -0.55f}, {0.2f, 0.6f, -0.1f}, 0.04f).Paint(Palette::charcoal);
    seats += Block({-0.2f, 0.56f, -0.66f}, {0.2f, 1.2f, -0.52f}, 0.04f).Paint(Palette::charcoal);
    // Moved off the middle first, then mirrored, which gives two seats 0.76 m apart; the steering
    // wheel at -0.38 belongs to the left one.
    seats.Move({0.38f, 0, 0}).Mirror();
    frame += seats;
    frame += Torus(0.16f, 0.022f, 12, 4).Turn({70, 0, 0}).Move({-0.38f, 1.0f, 0.25f}).Paint(Palette::ink);
    frame += Rod({-0.38f, 1.0f, 0.25f}, {-0.38f, 0.85f, 0.6f}, 0.03f).Paint(Palette::ink);
    frame += Cylinder(0.36f, 0.2f, 14, 0.04f).Turn({90, 0, 0}).Move({0, 0.95f, -1.78f}).Paint(Palette::ink);
    frame += Rod({-0.8f, 0.6f, 1.95f}, {0.8f, 0.6f, 1.95f}, 0.045f).Paint(Palette::steel, Finish::metal);
    Mesh lamps =
        Cylinder(0.1f, 0.08f, 10).Turn({90, 0, 0}).Move({0.55f, 0.72f, 1.92f}).Paint(Palette::cream, Finish::lamp);
    lamps += Block({0.45f, 0.6f, -1.72f}, {0.7f, 0.7f, -1.66f})
                 .Paint(withBrakeLamps ? Palette::red : Shade(Palette::red, 0.7f),
                        withBrakeLamps ? Finish::lamp : Finish::metal);
    frame += lamps.Mirror();
    frame += Block({-0.6f, 0.3f, -1.2f}, {0.6f, 0.36f, 1.4f}).Paint(Palette::slate, Finish::metal);
    return frame;
}

Model BuggyStreet()
{
    Model model;
    model.Add("Body", BuggyFrame(false));
    return model;
}

Model BuggyCabin()
{
    Model model;
    model.Add("Shell", BuggyFrame(false));
    // The lit block reaches z -1.735, 1.5 cm behind the dull lamp's face at -1.72, so it covers
    // that lamp once it is made active.
    Node& lamps = model.Add(
        "BrakeLamps", Block({0.45f, 0.6f, -1.735f}, {0.7f, 0.7f, -1.7f}).Paint(Palette::red, Finish::lamp).Mirror());
    lamps.data = R"("active": false)";
    return model;
}

Model Wheels(float radius, float width)
{
    Model model;
    model.Add("Wheel", Wheel(radius, width));
    return model;
}

Model SaloonStreet()
{
    return Street(Saloon());
}
Model SaloonCabin()
{
    return Cabin(Saloon());
}
Model TaxiStreet()
{
    return Street(Taxi());
}
Model TaxiCabin()
{
    return Cabin(Taxi());
}
Model PoliceStreet()
{
    return Street(Police());
}
Model PoliceCabin()
{
    return Cabin(Police());
}
Model SportsStreet()
{
    return Street(Sports());
}
Model SportsCabin()
{
    return Cabin(Sports());
}
Model VanStreet()
{
    return Street(Van());
}
Model VanCabin()
{
    return Cabin(Van());
}

const Recipe saloon = ModelRecipe("models/vehicles/saloon", SaloonStreet);
const Recipe saloonCabin = ModelRecipe("models/vehicles/saloon_cabin", SaloonCabin);
const Recipe taxi = ModelRecipe("models/vehicles/taxi", TaxiStreet);
const Recipe taxiCabin = ModelRecipe("models/vehicles/taxi_cabin", TaxiCabin);
const Recipe police = ModelRecipe("models/vehicles/police", PoliceStreet);
const Recipe policeCabin = ModelRecipe("models/vehicles/police_cabin", PoliceCabin);
const Recipe sports = ModelRecipe("models/vehicles/sports", SportsStreet);
const Recipe sportsCabin = ModelRecipe("models/vehicles/sports_cabin", SportsCabin);
const Recipe van = ModelRecipe("models/vehicles/van", VanStreet);
const Recipe vanCabin = ModelRecipe("models/vehicles/van_cabin", VanCabin);
// Its radius of 0.34 is that of the saloon, taxi, police and sports styles; the van's 0.37 and the
// buggy's 0.4 have wheels of their own.
const Recipe roadWheel = ModelRecipe("models/vehicles/wheel", [] { return Wheels(0.34f, 0.24f); });
const Recipe vanWheel = ModelRecipe("models/vehicles/wheel_van", [] { return Wheels(0.37f, 0.26f); });
const Recipe buggy = ModelRecipe("models/vehicles/buggy", BuggyStreet);
const Recipe buggyCabin = ModelRecipe("models/vehicles/buggy_cabin", BuggyCabin);
const Recipe buggyWheel = ModelRecipe("models/vehicles/wheel_buggy", [] { return Wheels(0.4f, 0.34f); });

/// A car on its four wheels, as the show room's template stands it: `x` either side and `y` up, the front pair at
/// `front` and the rear pair at `rear`.
Model OnWheels(Model car, const Model& wheel, float x, float y, float front, float rear)
{
    for (const float z : {front, rear})
        for (const float side : {-x, x})
            Attach(car, wheel, {side, y, z});
    return car;
}

/// The shop's pictures of the cars it sells, each on its wheels and in its showroom paint.
const Recipe pictures("pictures/vehicles/cars", [](Output& output) {
    const Model road = Wheels(0.34f, 0.24f);
    // This is a wheel model, and inside the function it hides the recipe of the same name.
    const Model van = Wheels(0.37f, 0.26f);
    // Axle places and wheel heights repeat the numbers of the styles, so a change to a style's
    // axles has to be made here too. A height equal to the wheel's radius sets the tyre on the
    // ground at 0.
    const std::pair<const char*, Image> cars[] = {
        {"saloon", ShowroomPicture(OnWheels(SaloonStreet(), road, 0.74f, 0.34f, 1.3f, -1.3f), Color::Hex(0xd8342c))},
        {"sports", ShowroomPicture(OnWheels(SportsStreet(), road, 0.8f, 0.34f, 1.4f, -1.3f), Color::Hex(0xf0842f))},
        {"van", ShowroomPicture(OnWheels(VanStreet(), van, 0.82f, 0.37f, 1.55f, -1.45f), Color::Hex(0x3373c4))},
    };
    for (const auto& [name, picture] : cars)
        output.Write(std::string("pictures/vehicles/") + name + ".png", picture.ToPng());
});

} // namespace
} // namespace Content
