// Small things for the hero to wear. Each is modelled about the joint of the bone that carries it.
#include "tools/content/modelling/model.h"
#include "tools/content/modelling/shapes.h"

namespace Content {
namespace {

Model Single(std::string name, Mesh mesh)
{
    Model model;
    model.Add(std::move(name), std::move(mesh));
    return model;
}

Model TopHat()
{
    // The profile is pairs of radius and height; it starts and ends at radius 0, so the hat is
    // closed below and above.
    Mesh hat = Lathe({{0, 0}, {0.19f, 0.012f}, {0.19f, 0.022f}, {0.118f, 0.02f}, {0.132f, 0.23f}, {0, 0.23f}}, 14)
                   .Paint(Palette::ink);
    // The band must stay wider than the crown it wraps: 0.122 against 0.118 at its foot.
    hat += Cone(0.122f, 0.125f, 0.05f, 14).Move({0, 0.02f, 0}).Paint(Palette::red);
    // Tilting before moving turns the hat about its own base rather than about the head's joint.
    return Single("TopHat", hat.Scale({1, 1, 1.2f}).Turn({-5, 0, 0}).Move({0, 0.185f, -0.015f}));
}

Model Goggles()
{
    Mesh goggles = Cylinder(0.042f, 0.04f, 10, 0.006f).Paint(Palette::wood, Finish::metal);
    goggles += Cylinder(0.032f, 0.043f, 10).Paint(Palette::orange, Finish::glass);
    // One eyepiece is built on the +X side and mirrored. The strap is added afterwards because it
    // already goes all the way round.
    goggles.Turn({90, 10, 0}).Move({0.046f, 0.125f, 0.112f}).Mirror();
    goggles += Torus(0.12f, 0.012f, 12, 4).Scale({1, 1.6f, 1.08f}).Move({0, 0.125f, 0}).Paint(Palette::brown);
    return Single("Goggles", goggles);
}

Model Bracelet()
{
    Mesh bracelet = Cylinder(0.058f, 0.05f, 10, 0.008f).Paint(Palette::yellow, Finish::metal);
    bracelet +=
        Box({0.02f, 0.026f, 0.02f}).Move({0.052f, 0.025f, 0}).RepeatAround(4).Paint(Palette::pink, Finish::lamp);
    return Single("Bracelet", bracelet.Move({0, -0.255f, 0}));
}

const Recipe topHat = ModelRecipe("models/people/top_hat", TopHat);
const Recipe goggles = ModelRecipe("models/people/goggles", Goggles);
const Recipe bracelet = ModelRecipe("models/people/bracelet", Bracelet);

} // namespace
} // namespace Content
