// The ammunition on the show room's counter: a box of each calibre with a few rounds stood on its lid, the shotgun's
// shells, the two kinds of energy cell, a crate of grenades and the two rockets. Like the counter's other goods they
// stand on the origin, larger than life, with their front toward -Z.
#include "tools/content/modelling/model.h"
#include "tools/content/modelling/palette.h"
#include "tools/content/modelling/shapes.h"
#include "tools/content/modelling/snapshot.h"

namespace Content {
namespace {

constexpr Finish card{.gloss = 0.15f};
constexpr Finish plastic{.gloss = 0.35f};
constexpr Finish brass{.gloss = 0.85f};
constexpr Finish lit{.glow = 0.85f, .gloss = 0.6f};

Model Single(std::string name, Mesh mesh, float scale)
{
    // Smaller than the counter's other goods, so drawn larger still to read as well from the camera.
    constexpr float counterScale = 1.4f;
    Model model;
    model.Add(std::move(name), std::move(mesh.Turn({0, 180, 0}).Scale(scale * counterScale).Shade()));
    return model;
}

/// One round standing on its base: a brass case, necked when `neck` is below the case's radius, and a copper bullet.
Mesh Round(float radius, float caseLength, float neck, float bulletLength)
{
    const float shoulder = caseLength * (neck < radius ? 0.78f : 1.0f);
    Mesh round = Lathe({{0.0f, 0.0f},
                        {radius * 1.05f, 0.0f},
                        {radius * 1.05f, radius * 0.25f},
                        {radius * 0.9f, radius * 0.35f},
                        {radius, radius * 0.5f},
                        {radius, shoulder},
                        {neck, caseLength},
                        {0.0f, caseLength}},
                       16)
                     .Paint(Palette::yellow, brass);
    round += Lathe({{neck * 0.98f, caseLength},
                    {neck * 0.98f, caseLength + bulletLength * 0.45f},
                    {neck * 0.6f, caseLength + bulletLength * 0.85f},
                    {0.0f, caseLength + bulletLength}},
                   16)
                 .Paint(Palette::brick, brass);
    return round;
}

/// A card box of rounds with a calibre band across its front, the lid open a crack, and `standing` rounds before it.
Model RoundsBox(std::string name, Color box, Color band, Mesh round, int standing, float roundSpacing)
{
    Mesh pack = Box({0.34f, 0.16f, 0.22f}, 0.012f).Move({0, 0.08f, 0.04f}).Paint(box, card);
    pack += Box({0.345f, 0.045f, 0.225f}, 0.006f).Move({0, 0.11f, 0.04f}).Paint(band, card);
    // A row of round bases showing through the open top.
    Mesh bases = Cylinder(0.018f, 0.01f, 10).Paint(Palette::yellow, brass);
    bases.Move({-0.12f, 0.16f, -0.02f}).Repeat(7, {0.04f, 0, 0});
    Mesh row = bases;
    row.Move({0, 0, 0.06f});
    pack += bases;
    pack += row;
    pack += Box({0.34f, 0.012f, 0.12f}, 0.004f).Turn({-35, 0, 0}).Move({0, 0.2f, 0.17f}).Paint(box, card);
    const float first = -roundSpacing * (standing - 1) / 2.0f;
    for (int index = 0; index < standing; ++index)
        pack += Mesh(round).Move({first + roundSpacing * index, 0, -0.14f});
    return Single(std::move(name), std::move(pack), 1.35f);
}

Model Rounds9mm()
{
    return RoundsBox("Rounds9mm", Palette::navy, Palette::yellow, Round(0.022f, 0.06f, 0.022f, 0.04f), 3, 0.07f);
}

Model Rounds357()
{
    return RoundsBox("Rounds357", Palette::brown, Palette::cream, Round(0.024f, 0.1f, 0.024f, 0.045f), 3, 0.075f);
}

Model Rounds556()
{
    return RoundsBox("Rounds556", Palette::olive, Palette::sand, Round(0.02f, 0.14f, 0.012f, 0.07f), 4, 0.06f);
}

Model Rounds762()
{
    return RoundsBox("Rounds762", Palette::charcoal, Palette::red, Round(0.024f, 0.16f, 0.014f, 0.08f), 3, 0.07f);
}

/// A red shotgun shell on its brass head.
Mesh Shell()
{
    Mesh shell = Cylinder(0.034f, 0.035f, 16, 0.004f).Paint(Palette::yellow, brass);
    shell += Cylinder(0.031f, 0.13f, 16, 0.006f).Move({0, 0.035f, 0}).Paint(Palette::red, plastic);
    shell += Cylinder(0.024f, 0.004f, 12).Move({0, 0.165f, 0}).Paint(Palette::Shade(Palette::red, 0.7f), plastic);
    return shell;
}

Model Shells()
{
    // A short stack of them lying in a little tray, two stood up in front.
    Mesh tray = Box({0.32f, 0.05f, 0.2f}, 0.01f).Move({0, 0.025f, 0.03f}).Paint(Palette::charcoal, plastic);
    for (int index = 0; index < 4; ++index)
        tray += Shell()
                    .Turn({0, 0, 90})
                    .Move({0.085f, 0.085f, -0.03f + 0.065f * (index % 2)})
                    .Move({0, 0.06f * (index / 2), 0});
    for (const float x : {-0.05f, 0.05f})
        tray += Shell().Move({x, 0, -0.13f});
    return Single("Shells", std::move(tray), 1.4f);
}

/// An energy cell: a capsule of `body` colour with a lit band in `glow` between two steel caps.
Mesh Cell(float radius, float height, Color body, Color glow)
{
    Mesh cell = Cylinder(radius, height * 0.14f, 16, 0.006f).Paint(Palette::steel, brass);
    cell += Cylinder(radius * 0.92f, height * 0.72f, 16).Move({0, height * 0.14f, 0}).Paint(body, plastic);
    cell += Cylinder(radius * 0.95f, height * 0.16f, 16).Move({0, height * 0.42f, 0}).Paint(glow, lit);
    cell += Cylinder(radius, height * 0.14f, 16, 0.006f).Move({0, height * 0.86f, 0}).Paint(Palette::steel, brass);
    cell += Cylinder(radius * 0.35f, height * 0.05f, 10).Move({0, height, 0}).Paint(Palette::steel, brass);
    return cell;
}

/// A charging dock of `cells` cells in a row.
Model CellDock(std::string name, int cells, float radius, float height, Color body, Color glow)
{
    const float spacing = radius * 2.4f;
    Mesh dock =
        Box({spacing * cells + 0.04f, 0.04f, radius * 2.6f}, 0.01f).Move({0, 0.02f, 0}).Paint(Palette::ink, plastic);
    for (int index = 0; index < cells; ++index)
        dock += Cell(radius, height, body, glow).Move({spacing * (index - (cells - 1) / 2.0f), 0.04f, 0});
    dock += Box({spacing * cells, 0.01f, 0.01f}).Move({0, 0.035f, -radius * 1.3f}).Paint(glow, lit);
    return Single(std::move(name), std::move(dock), 1.3f);
}

Model EnergyCells()
{
    return CellDock("EnergyCells", 3, 0.045f, 0.26f, Palette::white, Palette::sky);
}

Model HeavyCells()
{
    return CellDock("HeavyCells", 2, 0.065f, 0.32f, Palette::charcoal, Palette::pink);
}

/// A round for the grenade launchers: a squat brass case under an olive, round-nosed shell with a yellow band.
Mesh Grenade()
{
    Mesh grenade = Cylinder(0.04f, 0.045f, 16, 0.004f).Paint(Palette::yellow, brass);
    grenade += Lathe({{0.0f, 0.045f}, {0.041f, 0.045f}, {0.041f, 0.09f}, {0.03f, 0.125f}, {0.0f, 0.135f}}, 16)
                   .Paint(Palette::olive, plastic);
    grenade += Torus(0.041f, 0.004f, 16, 4).Move({0, 0.075f, 0}).Paint(Palette::yellow, plastic);
    return grenade;
}

Model Grenades()
{
    // An open wooden crate, six rounds in two rows.
    Mesh crate = Box({0.32f, 0.1f, 0.22f}, 0.008f).Move({0, 0.05f, 0}).Paint(Palette::wood, card);
    crate += Box({0.33f, 0.02f, 0.225f}).Move({0, 0.085f, 0}).Paint(Palette::brown, card);
    for (int index = 0; index < 6; ++index)
        crate += Grenade().Move({-0.1f + 0.1f * (index % 3), 0.06f, -0.05f + 0.1f * (index / 3)});
    return Single("Grenades", std::move(crate), 1.4f);
}

/// A rocket standing on its fins, with `tip` on its nose and a band of `band` behind the warhead.
Mesh Rocket(Color body, Color tip, Color band)
{
    Mesh rocket = Cylinder(0.035f, 0.3f, 16, 0.004f).Move({0, 0.04f, 0}).Paint(body, plastic);
    rocket +=
        Lathe({{0.0f, 0.34f}, {0.05f, 0.34f}, {0.052f, 0.4f}, {0.035f, 0.48f}, {0.0f, 0.52f}}, 16).Paint(body, plastic);
    rocket += Lathe({{0.026f, 0.47f}, {0.0f, 0.525f}}, 16).Paint(tip, lit);
    rocket += Cylinder(0.053f, 0.02f, 16).Move({0, 0.34f, 0}).Paint(band, plastic);
    rocket += Cone(0.03f, 0.036f, 0.04f, 12).Paint(Palette::charcoal, brass);
    Mesh fin = Prism({{0, 0}, {0.06f, 0}, {0, 0.12f}}, -0.005f, 0.005f).Turn({-90, 0, 0});
    fin.Move({0.03f, 0.0f, 0});
    rocket += fin.RepeatAround(4).Paint(Palette::slate, plastic);
    return rocket;
}

Model Rockets()
{
    Mesh stand = Cylinder(0.12f, 0.02f, 20, 0.006f).Paint(Palette::charcoal, plastic);
    stand += Rocket(Palette::olive, Palette::olive, Palette::yellow).Move({0, 0.02f, 0});
    return Single("Rockets", std::move(stand), 0.8f);
}

Model HomingRockets()
{
    Mesh stand = Cylinder(0.12f, 0.02f, 20, 0.006f).Paint(Palette::charcoal, plastic);
    stand += Rocket(Palette::white, Palette::red, Palette::red).Move({0, 0.02f, 0});
    return Single("HomingRockets", std::move(stand), 0.8f);
}

struct Entry {
    const char* name;
    Model (*make)();
};

const Entry ammunition[] = {
    {"rounds_9mm", Rounds9mm},         {"rounds_357", Rounds357}, {"rounds_556", Rounds556},
    {"rounds_762", Rounds762},         {"shells", Shells},        {"energy_cells", EnergyCells},
    {"heavy_cells", HeavyCells},       {"grenades", Grenades},    {"rockets", Rockets},
    {"homing_rockets", HomingRockets},
};

const Recipe rounds9mm = ModelRecipe("models/shop/rounds_9mm", Rounds9mm);
const Recipe rounds357 = ModelRecipe("models/shop/rounds_357", Rounds357);
const Recipe rounds556 = ModelRecipe("models/shop/rounds_556", Rounds556);
const Recipe rounds762 = ModelRecipe("models/shop/rounds_762", Rounds762);
const Recipe shells = ModelRecipe("models/shop/shells", Shells);
const Recipe energyCells = ModelRecipe("models/shop/energy_cells", EnergyCells);
const Recipe heavyCells = ModelRecipe("models/shop/heavy_cells", HeavyCells);
const Recipe grenades = ModelRecipe("models/shop/grenades", Grenades);
const Recipe rockets = ModelRecipe("models/shop/rockets", Rockets);
const Recipe homingRockets = ModelRecipe("models/shop/homing_rockets", HomingRockets);

/// The shop's pictures of them, drawn from the same models.
const Recipe pictures("pictures/shop/ammunition", [](Output& output) {
    for (const Entry& entry : ammunition)
        output.Write(std::string("pictures/shop/") + entry.name + ".png", ShowcasePicture(entry.make()).ToPng());
});

} // namespace
} // namespace Content
