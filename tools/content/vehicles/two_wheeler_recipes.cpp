// The two-wheelers and the helicopters. Like the cars, each is drawn whole for the street and again as the model the
// rider sees, with its moving parts on their own nodes: the motorbike's handlebar, the helicopter's rotors. Wheels and
// rotors are models of their own, which follow their colliders or spin on the body. The metres here match the seated
// poses: a rider's hips sit on the saddle and his hands reach the grips.

#include "tools/content/modelling/model.h"
#include "tools/content/modelling/shapes.h"
#include "tools/content/modelling/snapshot.h"

namespace Content {
namespace {

using Palette::Shade;

// ---------------------------------------------------------------- motorbike

constexpr float motoWheelRadius = 0.33f;
constexpr float motoFrontAxle = 0.72f;
constexpr float motoRearAxle = -0.68f;
const Vector3 headstock{0, 0.98f, 0.46f};

/// A wheel with a fat tyre, a disc and spokes, turning about x.
Mesh SpokedWheel(float radius, float width, float tyre, int spokes, Color rim)
{
    Mesh wheel = Cylinder(radius, width, 18, 0.04f).Paint(Palette::ink);
    wheel += Cylinder(radius - tyre, width + 0.01f, 18).Paint(rim, Finish::metal);
    wheel += Cylinder(radius - tyre - 0.02f, width + 0.02f, 18).Paint(Palette::charcoal);
    wheel += Cylinder(0.05f, width + 0.08f, 8).Paint(Palette::steel, Finish::metal);
    wheel += Box({(radius - tyre) * 2, 0.02f, 0.025f})
                 .Move({0, width / 2 + 0.005f, 0})
                 .RepeatAround(spokes)
                 .Paint(rim, Finish::metal);
    return wheel.Move({0, -width / 2, 0}).Turn({0, 0, 90});
}

/// An arc of tube over a wheel, from `from` to `to` degrees measured from the front.
Mesh Fender(float radius, float axle, float from, float to, float width)
{
    std::vector<Vector3> path;
    for (int i = 0; i <= 8; ++i) {
        const float a = (from + (to - from) * static_cast<float>(i) / 8) * Platform::pi / 180;
        path.push_back({0, motoWheelRadius + radius * std::sin(a), axle + radius * std::cos(a)});
    }
    return Tube(path, width / 2, 6);
}

/// Everything of the motorbike but its handlebar and brake lamp.
Mesh MotoFrame(Color paint)
{
    Mesh frame;
    // The tank, the seat and the tail.
    frame +=
        ExtrudeSideView({{0.08f, 0.86f}, {0.12f, 1.0f}, {0.32f, 1.06f}, {0.46f, 0.98f}, {0.4f, 0.84f}}, 0.34f, 0.06f)
            .Paint(paint, Finish::bodywork);
    frame +=
        ExtrudeSideView({{-0.62f, 0.9f}, {-0.55f, 0.96f}, {0.1f, 0.96f}, {0.12f, 0.88f}, {-0.5f, 0.86f}}, 0.3f, 0.05f)
            .Paint(Palette::ink);
    frame += ExtrudeSideView({{-0.86f, 0.94f}, {-0.78f, 0.99f}, {-0.55f, 0.96f}, {-0.5f, 0.84f}, {-0.8f, 0.86f}}, 0.22f,
                             0.03f)
                 .Paint(paint, Finish::bodywork);
    frame += Block({-0.1f, 0.86f, -0.9f}, {0.1f, 0.93f, -0.86f}).Paint(Shade(Palette::red, 0.7f), Finish::metal);
    // The engine and its cylinders, the frame rails and the swing arm.
    frame += Block({-0.15f, 0.3f, -0.24f}, {0.15f, 0.62f, 0.3f}, 0.05f).Paint(Palette::slate, Finish::metal);
    Mesh fins;
    for (int i = 0; i < 4; ++i)
        fins += Block({-0.17f, 0.64f + 0.04f * static_cast<float>(i), 0.02f},
                      {0.17f, 0.66f + 0.04f * static_cast<float>(i), 0.3f});
    frame += fins.Paint(Palette::steel, Finish::metal);
    Mesh rails = Rod(headstock + Vector3{0.09f, -0.05f, 0}, {0.09f, 0.46f, -0.3f}, 0.03f);
    rails += Rod({0.09f, 0.46f, -0.3f}, {0.09f, 0.86f, -0.55f}, 0.025f);
    rails += Rod({0.1f, 0.42f, -0.2f}, {0.1f, motoWheelRadius, motoRearAxle}, 0.035f);
    frame += rails.Mirror().Paint(Palette::charcoal, Finish::metal);
    // The exhaust along the right, ending in a silencer.
    frame += Tube({{0.1f, 0.45f, 0.32f}, {0.18f, 0.28f, 0.2f}, {0.2f, 0.3f, -0.3f}}, 0.035f)
                 .Paint(Palette::steel, Finish::metal);
    frame += Rod({0.2f, 0.32f, -0.28f}, {0.22f, 0.46f, -0.82f}, 0.065f, 10).Paint(Palette::steel, Finish::metal);
    // Footpegs where the rider's feet rest.
    frame += Rod({-0.3f, 0.42f, -0.1f}, {0.3f, 0.42f, -0.1f}, 0.018f).Paint(Palette::ink);
    // Fenders over both wheels.
    frame += Fender(motoWheelRadius + 0.06f, motoFrontAxle, 30, 130, 0.14f).Paint(paint, Finish::bodywork);
    frame += Fender(motoWheelRadius + 0.06f, motoRearAxle, 60, 170, 0.16f).Paint(Palette::charcoal);
    // A plate under the tail.
    frame += Block({-0.1f, 0.62f, -0.92f}, {0.1f, 0.72f, -0.9f}).Paint(Palette::white);
    return frame;
}

/// The handlebar, the fork's top and the headlamp, about the steering head.
Mesh MotoHelm()
{
    Mesh helm;
    helm += Tube({{-0.34f, 0.13f, -0.06f}, {-0.2f, 0.1f, 0}, {0.2f, 0.1f, 0}, {0.34f, 0.13f, -0.06f}}, 0.016f)
                .Paint(Palette::steel, Finish::metal);
    Mesh grips = Rod({0.26f, 0.12f, -0.03f}, {0.36f, 0.14f, -0.08f}, 0.024f).Paint(Palette::ink);
    grips += Block({0.2f, 0.08f, 0.02f}, {0.28f, 0.11f, 0.06f}).Paint(Palette::ink);
    helm += grips.Mirror();
    helm += Block({-0.11f, -0.06f, -0.04f}, {0.11f, 0.06f, 0.06f}, 0.02f).Paint(Palette::charcoal, Finish::metal);
    helm += Cylinder(0.09f, 0.08f, 14, 0.02f).Turn({90, 0, 0}).Move({0, -0.04f, 0.1f}).Paint(Palette::charcoal);
    helm += Cylinder(0.075f, 0.02f, 14).Turn({90, 0, 0}).Move({0, -0.04f, 0.18f}).Paint(Palette::cream, Finish::lamp);
    helm += Block({-0.08f, 0.06f, 0.02f}, {0.08f, 0.12f, 0.06f}).Paint(Palette::ink); // the clocks
    return helm;
}

/// The two fork legs down to the front axle, seen from the steering head.
Mesh MotoFork()
{
    const Vector3 axle = Vector3{0, motoWheelRadius, motoFrontAxle} - headstock;
    Mesh fork = Rod({0.09f, 0, 0}, axle + Vector3{0.09f, 0, 0}, 0.028f);
    fork.Mirror();
    return fork.Paint(Palette::steel, Finish::metal);
}

Model MotoStreet()
{
    Model model;
    Mesh body = MotoFrame(Palette::white);
    body += MotoHelm().Move(headstock);
    body += MotoFork().Move(headstock);
    model.Add("Body", body);
    return model;
}

Model MotoCabin()
{
    Model model;
    model.Add("Shell", MotoFrame(Palette::white));
    Node& helm = model.Add("Helm", MotoHelm(), headstock);
    helm.Add("Fork", MotoFork());
    helm.Add("FrontWheelPoint", {}, Vector3{0, motoWheelRadius, motoFrontAxle} - headstock);
    Node& lamps = model.Add("BrakeLamps",
                            Block({-0.1f, 0.86f, -0.915f}, {0.1f, 0.93f, -0.89f}).Paint(Palette::red, Finish::lamp));
    lamps.data = R"("active": false)";
    return model;
}

// ---------------------------------------------------------------- bicycle

constexpr float bicycleWheelRadius = 0.34f;
const Vector3 bicycleFrontAxle{0, bicycleWheelRadius, 0.56f};
const Vector3 bicycleRearAxle{0, bicycleWheelRadius, -0.5f};
const Vector3 bottomBracket{0, 0.3f, -0.11f};
const Vector3 seatTop{0, 0.8f, -0.3f};
const Vector3 bicycleHead{0, 0.86f, 0.4f};

Mesh BicycleFrame()
{
    const Color paint = Palette::teal;
    Mesh tubes = Rod(bottomBracket, seatTop, 0.022f);                       // seat tube
    tubes += Rod(bottomBracket, bicycleHead - Vector3{0, 0.1f, 0}, 0.026f); // down tube
    tubes += Rod(seatTop - Vector3{0, 0.04f, 0}, bicycleHead, 0.022f);      // top tube
    Mesh stays = Rod(bottomBracket + Vector3{0.04f, 0, 0}, bicycleRearAxle + Vector3{0.06f, 0, 0}, 0.014f);
    stays += Rod(seatTop - Vector3{-0.03f, 0.06f, 0}, bicycleRearAxle + Vector3{0.06f, 0, 0}, 0.012f);
    tubes += stays.Mirror();
    Mesh frame = tubes.Paint(paint, Finish::bodywork);
    // The head tube; the fork and the handlebar turn in it on their own node.
    frame += Rod(bicycleHead - Vector3{0, 0.14f, 0}, bicycleHead + Vector3{0, 0.12f, -0.02f}, 0.02f)
                 .Paint(Palette::charcoal, Finish::metal);
    // The saddle on its post and the chainring; the cranks turn on their own node.
    frame += Rod(seatTop, seatTop + Vector3{0, 0.1f, -0.03f}, 0.014f).Paint(Palette::steel, Finish::metal);
    frame +=
        ExtrudeSideView({{-0.14f, 0.0f}, {-0.12f, 0.05f}, {0.1f, 0.04f}, {0.14f, 0.02f}, {0.1f, 0.0f}}, 0.14f, 0.02f)
            .Move(seatTop + Vector3{0, 0.1f, -0.03f})
            .Paint(Palette::ink);
    frame += Cylinder(0.1f, 0.012f, 16)
                 .Move({0, -0.006f, 0})
                 .Turn({0, 0, 90})
                 .Move(bottomBracket + Vector3{0.05f, 0, 0})
                 .Paint(Palette::steel, Finish::metal);
    // The chain to the rear hub, and mudguards.
    frame += Rod(bottomBracket + Vector3{0.06f, 0.1f, 0}, bicycleRearAxle + Vector3{0.06f, 0.05f, 0}, 0.008f)
                 .Paint(Palette::slate, Finish::metal);
    frame += Rod(bottomBracket + Vector3{0.06f, -0.1f, 0}, bicycleRearAxle + Vector3{0.06f, -0.05f, 0}, 0.008f)
                 .Paint(Palette::slate, Finish::metal);
    frame += Block({-0.03f, 0.7f, 0.5f}, {0.03f, 0.74f, 0.52f}).Paint(Palette::cream, Finish::lamp);
    frame += Block({-0.03f, 0.68f, -0.58f}, {0.03f, 0.72f, -0.56f}).Paint(Palette::red, Finish::lamp);
    return frame;
}

// The stem and a flat bar whose grips the rider holds, about the top of the head tube: the steering turns them.
Mesh BicycleHandlebar()
{
    Mesh bar = Rod({-0.32f, 1.0f, 0.36f}, {0.32f, 1.0f, 0.36f}, 0.013f).Paint(Palette::charcoal, Finish::metal);
    bar +=
        Rod(bicycleHead + Vector3{0, 0.12f, -0.02f}, {0, 1.0f, 0.36f}, 0.016f).Paint(Palette::charcoal, Finish::metal);
    Mesh grips = Rod({0.24f, 1.0f, 0.36f}, {0.33f, 1.0f, 0.36f}, 0.02f).Paint(Palette::ink);
    bar += grips.Mirror();
    return bar.Move(-bicycleHead);
}

// The fork from the head tube down to the front axle, about the top of the head tube.
Mesh BicycleFork()
{
    Mesh fork = Rod(bicycleHead + Vector3{0.05f, -0.12f, 0.02f}, bicycleFrontAxle + Vector3{0.05f, 0, 0}, 0.014f);
    return fork.Mirror().Paint(Palette::steel, Finish::metal).Move(-bicycleHead);
}

/// The steering axis runs from the top of the head tube through the front axle, raked back by this many degrees.
const float bicycleRake =
    Platform::Degrees(std::atan2(bicycleFrontAxle.z - bicycleHead.z, bicycleHead.y - bicycleFrontAxle.y));

// The cranks and pedals about the bottom bracket, the right pedal down: the rider's pedalling turns them.
Mesh BicycleCranks()
{
    Mesh crank = Rod({0.07f, 0, 0}, {0.08f, -0.16f, 0.02f}, 0.012f);
    crank += Block({0.08f, -0.18f, -0.03f}, {0.17f, -0.16f, 0.07f});
    Mesh other = Rod({-0.07f, 0, 0}, {-0.08f, 0.16f, -0.02f}, 0.012f);
    other += Block({-0.17f, 0.14f, -0.07f}, {-0.08f, 0.16f, 0.03f});
    crank += other;
    return crank.Paint(Palette::charcoal);
}

Model BicycleModel()
{
    Model model;
    model.Add("Body", BicycleFrame());
    model.Add("Cranks", BicycleCranks(), bottomBracket);
    // The handlebar and the fork turn together about the raked steering axis, so that the fork's feet stay on the
    // front axle at any lock; the node above them leans along that axis.
    Node& head = model.Add("Steering", {}, bicycleHead);
    head.rotation = Platform::Euler(-bicycleRake, 0, 0);
    Mesh steered = BicycleHandlebar();
    steered += BicycleFork();
    head.Add("Handlebar", steered.Turn({bicycleRake, 0, 0}));
    return model;
}

// ---------------------------------------------------------------- helicopter

/// The cabin's side view: nose forward, the boom running back to the tail.
Mesh HelicopterHull(Color paint, bool armed)
{
    Mesh hull = ExtrudeSideView({{-1.5f, 1.25f},
                                 {-1.2f, 2.2f},
                                 {0.2f, 2.35f},
                                 {1.05f, 2.1f},
                                 {1.75f, 1.55f},
                                 {1.8f, 1.05f},
                                 {1.2f, 0.72f},
                                 {-1.3f, 0.72f}},
                                1.7f, 0.14f)
                    .Paint(paint, Finish::bodywork);
    // The tail boom, its fin and the tail plane.
    hull += Rod({0, 1.75f, -1.4f}, {0, 2.0f, -5.2f}, 0.22f, 10).Paint(paint, Finish::bodywork);
    hull += ExtrudeSideView({{-5.5f, 1.9f}, {-5.1f, 1.95f}, {-4.9f, 2.9f}, {-5.25f, 2.95f}}, 0.08f, 0.02f)
                .Paint(paint, Finish::bodywork);
    hull += Block({-0.75f, 1.95f, -4.9f}, {0.75f, 2.0f, -4.55f}, 0.02f).Paint(Palette::charcoal);
    // The engine housing and the mast that carries the rotor.
    hull += Block({-0.55f, 2.3f, -1.1f}, {0.55f, 2.72f, 0.4f}, 0.12f).Paint(Shade(paint, 0.85f), Finish::bodywork);
    hull += Cylinder(0.1f, 0.35f, 10).Move({0, 2.7f, -0.2f}).Paint(Palette::charcoal, Finish::metal);
    // Skids on struts.
    Mesh skid = Tube({{0.95f, 0.1f, 1.6f}, {0.95f, 0.04f, 1.3f}, {0.95f, 0.04f, -1.5f}}, 0.055f);
    skid += Rod({0.95f, 0.06f, 0.8f}, {0.65f, 0.78f, 0.7f}, 0.045f);
    skid += Rod({0.95f, 0.06f, -0.9f}, {0.65f, 0.78f, -0.8f}, 0.045f);
    hull += skid.Mirror().Paint(Palette::charcoal, Finish::metal);
    // Lamps and a band along the side.
    Mesh band = Block({0.855f, 1.1f, -1.2f}, {0.87f, 1.22f, 1.5f}).Paint(armed ? Palette::ink : Palette::orange);
    hull += band.Mirror();
    hull += Block({-0.06f, 2.88f, -5.3f}, {0.06f, 2.96f, -5.2f}).Paint(Palette::red, Finish::lamp);
    hull += Cylinder(0.08f, 0.05f, 10).Turn({90, 0, 0}).Move({0, 0.85f, 1.7f}).Paint(Palette::cream, Finish::lamp);
    if (armed) {
        // Stub wings with rocket pods, and the gun under the nose.
        Mesh wing = Block({0.8f, 1.2f, -0.5f}, {1.55f, 1.28f, 0.1f}, 0.02f).Paint(Palette::charcoal);
        wing += Cylinder(0.14f, 0.9f, 10).Turn({90, 0, 0}).Move({1.45f, 1.05f, -0.6f}).Paint(Palette::olive);
        wing += Cylinder(0.1f, 0.02f, 10).Turn({90, 0, 0}).Move({1.45f, 1.05f, 0.3f}).Paint(Palette::ink);
        hull += wing.Mirror();
        hull += Cylinder(0.06f, 0.7f, 8).Turn({90, 0, 0}).Move({0, 0.62f, 1.3f}).Paint(Palette::ink, Finish::metal);
        hull += Sphere(0.16f, 10, 6).Move({0, 0.66f, 1.25f}).Paint(Palette::charcoal, Finish::metal);
    }
    return hull;
}

Mesh HelicopterGlass()
{
    return ExtrudeSideView({{0.3f, 2.25f}, {1.0f, 2.05f}, {1.68f, 1.55f}, {1.7f, 1.2f}, {0.3f, 1.2f}}, 1.74f, 0.08f)
        .Paint(Shade(Palette::navy, 0.75f).WithAlpha(0.5f), Finish::glass);
}

const Material glass{.name = "glass", .transparent = true};

/// Where the pilot's door hangs: on the left, hinged at its front edge.
const Vector3 pilotDoorHinge{-0.87f, 0.86f, 0.62f};

/// The pilot's door about its hinge, reaching back from it, with its window.
Mesh PilotDoor(Color paint)
{
    Mesh door = Block({-0.05f, 0, -1.05f}, {0, 1.12f, 0}, 0.02f).Paint(paint, Finish::bodywork);
    door +=
        Block({-0.06f, 0.5f, -0.9f}, {-0.045f, 1.02f, -0.12f}, 0.01f).Paint(Shade(Palette::navy, 0.75f), Finish::glass);
    door += Block({-0.08f, 0.42f, -0.95f}, {-0.05f, 0.46f, -0.8f}).Paint(Palette::steel, Finish::metal);
    return door;
}

Model Helicopter(Color paint, bool armed, bool cabin)
{
    Model model;
    Mesh hull = HelicopterHull(paint, armed);
    if (!cabin)
        hull += PilotDoor(paint).Move(pilotDoorHinge);
    Node& body = model.Add(cabin ? "Shell" : "Body", hull);
    body.surfaces.push_back({HelicopterGlass(), glass});
    if (cabin) {
        // The door swings on its own node, as a car's does.
        Node& doors = model.Add("Doors");
        doors.Add("LeftDoor", PilotDoor(paint), pilotDoorHinge);
    }
    if (cabin) {
        // Two seats and the stick before the pilot.
        Mesh seats = Block({-0.24f, 0.78f, -0.3f}, {0.24f, 0.95f, 0.15f}, 0.04f).Paint(Palette::charcoal);
        seats += Block({-0.24f, 0.9f, -0.42f}, {0.24f, 1.6f, -0.28f}, 0.04f).Paint(Palette::charcoal);
        seats.Move({0.42f, 0, 0}).Mirror();
        seats += Rod({-0.42f, 0.8f, 0.45f}, {-0.42f, 1.15f, 0.35f}, 0.025f).Paint(Palette::ink);
        seats += Block({-0.8f, 1.05f, 0.9f}, {0.8f, 1.3f, 1.2f}, 0.03f).Paint(Palette::charcoal);
        body.Add("Seats", seats);
    }
    return model;
}

Model MainRotor()
{
    Model model;
    Mesh rotor = Cylinder(0.22f, 0.12f, 12, 0.03f).Paint(Palette::charcoal, Finish::metal);
    rotor += Block({-0.12f, 0.03f, 0.15f}, {0.12f, 0.06f, 4.6f}, 0.01f).RepeatAround(4).Paint(Palette::ink);
    model.Add("Blades", rotor);
    return model;
}

Model TailRotor()
{
    Model model;
    Mesh rotor = Cylinder(0.07f, 0.08f, 8).Turn({0, 0, 90}).Paint(Palette::charcoal, Finish::metal);
    rotor +=
        Block({0.02f, -0.05f, 0.05f}, {0.05f, 0.05f, 0.72f}).RepeatAround(2, Platform::Axis::right).Paint(Palette::ink);
    model.Add("Blades", rotor);
    return model;
}

Model Wheels(Mesh wheel)
{
    Model model;
    model.Add("Wheel", std::move(wheel));
    return model;
}

const Recipe motorbike = ModelRecipe("models/vehicles/motorbike", MotoStreet);
const Recipe motorbikeCabin = ModelRecipe("models/vehicles/motorbike_cabin", MotoCabin);
const Recipe motorbikeWheel = ModelRecipe("models/vehicles/wheel_motorbike", [] {
    return Wheels(SpokedWheel(motoWheelRadius, 0.13f, 0.07f, 6, Palette::steel));
});
const Recipe bicycle = ModelRecipe("models/vehicles/bicycle", BicycleModel);
const Recipe bicycleWheel = ModelRecipe("models/vehicles/wheel_bicycle", [] {
    return Wheels(SpokedWheel(bicycleWheelRadius, 0.04f, 0.025f, 12, Palette::white));
});
const Recipe helicopter =
    ModelRecipe("models/vehicles/helicopter", [] { return Helicopter(Palette::blue, false, false); });
const Recipe helicopterCabin =
    ModelRecipe("models/vehicles/helicopter_cabin", [] { return Helicopter(Palette::blue, false, true); });
const Recipe gunship = ModelRecipe("models/vehicles/gunship", [] { return Helicopter(Palette::olive, true, false); });
const Recipe gunshipCabin =
    ModelRecipe("models/vehicles/gunship_cabin", [] { return Helicopter(Palette::olive, true, true); });
const Recipe mainRotor = ModelRecipe("models/vehicles/rotor_main", MainRotor);
const Recipe tailRotor = ModelRecipe("models/vehicles/rotor_tail", TailRotor);

/// The shop's pictures of the motorbike on its wheels in its showroom paint, and of the helicopter with its rotors.
const Recipe pictures("pictures/vehicles/two_wheelers", [](Output& output) {
    Model motorbike = MotoStreet();
    const Model wheel = Wheels(SpokedWheel(motoWheelRadius, 0.13f, 0.07f, 6, Palette::steel));
    Attach(motorbike, wheel, {0, motoWheelRadius, 0.72f});
    Attach(motorbike, wheel, {0, motoWheelRadius, -0.68f});
    output.Write("pictures/vehicles/motorbike.png", ShowroomPicture(motorbike, Color::Hex(0xd8342c)).ToPng());
    Model helicopter = Helicopter(Palette::blue, false, false);
    Attach(helicopter, MainRotor(), {0, 3.05f, -0.2f});
    Attach(helicopter, TailRotor(), {0.14f, 2.45f, -5.25f});
    output.Write("pictures/vehicles/helicopter.png", ShowroomPicture(helicopter).ToPng());
});

} // namespace
} // namespace Content
