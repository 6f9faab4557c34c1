// What the show room's counter holds for the goods that are neither worn, carried nor driven: the adrenaline shot,
// the first-aid case, the armour vest, the money and the boosts. Each stands on the origin, made larger than life
// (about 0.5 to 0.7 tall) so that it reads from across the counter.
#include "tools/content/modelling/model.h"
#include "tools/content/modelling/palette.h"
#include "tools/content/modelling/shapes.h"
#include "tools/content/modelling/snapshot.h"

#include <cmath>

namespace Content {
namespace {

constexpr Finish plastic{.gloss = 0.35f};
constexpr Finish lit{.glow = 0.8f, .gloss = 0.6f};
constexpr Finish gold{.gloss = 0.8f};

Model Single(std::string name, Mesh mesh, float scale)
{
    Model model;
    // Built with the face toward -Z, where it is easier to think of; the counter's turntable shows a model's +Z side.
    model.Add(std::move(name), std::move(mesh.Turn({0, 180, 0}).Scale(scale).Shade()));
    return model;
}

/// An auto-injector standing in a little holder, its window lit by the red dose inside.
Model AdrenalineShot()
{
    Mesh shot = Cylinder(0.11f, 0.025f, 24, 0.008f).Paint(Palette::charcoal, plastic);
    shot += Cylinder(0.058f, 0.04f, 20, 0.006f).Move({0, 0.02f, 0}).Paint(Palette::ink, plastic);
    // The pen, from its needle end up: a yellow tip, the white barrel, a band of window, the barrel again.
    shot += Lathe({{0.0f, 0.035f}, {0.036f, 0.035f}, {0.044f, 0.06f}, {0.044f, 0.1f}, {0.0f, 0.1f}}, 20)
                .Paint(Palette::yellow, plastic);
    shot += Cylinder(0.046f, 0.1f, 20, 0.004f).Move({0, 0.1f, 0}).Paint(Palette::white, plastic);
    shot += Cylinder(0.045f, 0.11f, 20).Move({0, 0.2f, 0}).Paint(Palette::red, lit);
    shot += Cylinder(0.046f, 0.06f, 20, 0.004f).Move({0, 0.31f, 0}).Paint(Palette::white, plastic);
    for (const float y : {0.2f, 0.31f})
        shot += Torus(0.047f, 0.005f, 20, 6).Move({0, y, 0}).Paint(Palette::coral, plastic);
    // The safety cap, orange, rounded at the top.
    shot +=
        Lathe({{0.048f, 0.37f}, {0.05f, 0.4f}, {0.042f, 0.418f}, {0.0f, 0.424f}}, 20).Paint(Palette::orange, plastic);
    return Single("AdrenalineShot", std::move(shot), 1.65f);
}

/// A white first-aid case stood on its long edge, the red cross to the front (-Z), a handle on top.
Model FirstAidCase()
{
    Mesh kit = Box({0.4f, 0.28f, 0.13f}, 0.025f).Move({0, 0.14f, 0}).Paint(Palette::white, plastic);
    kit += Box({0.41f, 0.02f, 0.135f}, 0.005f).Move({0, 0.2f, 0}).Paint(Palette::concrete, plastic);
    kit += Box({0.15f, 0.05f, 0.012f}, 0.004f).Move({0, 0.13f, -0.068f}).Paint(Palette::red, plastic);
    kit += Box({0.05f, 0.15f, 0.012f}, 0.004f).Move({0, 0.13f, -0.068f}).Paint(Palette::red, plastic);
    for (const float x : {-0.11f, 0.11f})
        kit += Box({0.03f, 0.03f, 0.02f}, 0.004f).Move({x, 0.2f, -0.07f}).Paint(Palette::steel, gold);
    kit += Tube({{-0.07f, 0.28f, 0}, {-0.06f, 0.33f, 0}, {0.06f, 0.33f, 0}, {0.07f, 0.28f, 0}}, 0.012f, 8)
               .Paint(Palette::charcoal, plastic);
    return Single("FirstAidCase", std::move(kit), 1.3f);
}

/// An armour vest as it hangs on a stand: front plate with pouches, shoulder straps, a collar.
Model ArmourVest()
{
    Mesh vest = Cylinder(0.02f, 0.36f, 8).Paint(Palette::steel, gold);
    vest += Cylinder(0.12f, 0.02f, 16, 0.006f).Paint(Palette::charcoal, plastic);
    vest += Box({0.36f, 0.42f, 0.12f}, 0.03f).Move({0, 0.5f, 0}).Paint(Palette::navy, plastic);
    vest += Box({0.28f, 0.26f, 0.02f}, 0.01f).Move({0, 0.52f, -0.065f}).Paint(Palette::slate, gold);
    for (const float x : {-0.1f, 0.0f, 0.1f})
        vest += Box({0.08f, 0.1f, 0.04f}, 0.01f).Move({x, 0.36f, -0.075f}).Paint(Palette::navy, plastic);
    for (const float x : {-0.12f, 0.12f})
        vest += Box({0.07f, 0.08f, 0.13f}, 0.015f).Move({x, 0.74f, 0}).Paint(Palette::navy, plastic);
    vest += Box({0.2f, 0.03f, 0.005f}).Move({0, 0.6f, -0.077f}).Paint(Palette::yellow, lit);
    return Single("ArmourVest", std::move(vest), 0.9f);
}

/// Bundles of banknotes, each with its paper band, stacked `layers` high in a fan.
Mesh Banknotes(int layers)
{
    Mesh cash;
    for (int layer = 0; layer < layers; ++layer) {
        const float y = 0.03f * layer, turn = layer % 2 == 0 ? -8.0f : 10.0f;
        for (const float x : {-0.09f, 0.09f}) {
            Mesh bundle = Box({0.16f, 0.028f, 0.08f}, 0.004f).Paint(Palette::green, plastic);
            bundle += Box({0.03f, 0.03f, 0.082f}).Paint(Palette::cream, plastic);
            cash += bundle.Turn({0, turn, 0}).Move({x, 0.015f + y, 0});
        }
    }
    return cash;
}

Model MoneyBag()
{
    Mesh bag = Lathe({{0.0f, 0.0f}, {0.13f, 0.01f}, {0.17f, 0.09f}, {0.15f, 0.2f}, {0.07f, 0.26f}, {0.0f, 0.27f}}, 20)
                   .Paint(Palette::sand, plastic);
    bag += Torus(0.06f, 0.016f, 16, 6).Move({0, 0.27f, 0}).Paint(Palette::wood, plastic);
    bag += Lathe({{0.05f, 0.28f}, {0.08f, 0.33f}, {0.0f, 0.34f}}, 12).Paint(Palette::sand, plastic);
    bag += Box({0.1f, 0.1f, 0.01f}, 0.004f).Move({0, 0.12f, -0.165f}).Paint(Palette::green, plastic);
    bag += Box({0.02f, 0.07f, 0.012f}).Move({0, 0.12f, -0.17f}).Paint(Palette::cream, plastic);
    bag += Banknotes(1).Move({0.06f, 0, -0.2f});
    return Single("MoneyBag", std::move(bag), 1.5f);
}

Model MoneyCase()
{
    // An open briefcase: the lid stands up behind, the notes fill the tray.
    Mesh briefcase = Box({0.46f, 0.06f, 0.32f}, 0.012f).Move({0, 0.03f, 0}).Paint(Palette::ink, plastic);
    briefcase +=
        Box({0.46f, 0.32f, 0.05f}, 0.012f).Turn({-12, 0, 0}).Move({0, 0.18f, 0.17f}).Paint(Palette::ink, plastic);
    briefcase += Box({0.42f, 0.27f, 0.01f}).Turn({-12, 0, 0}).Move({0, 0.18f, 0.14f}).Paint(Palette::red, plastic);
    for (const float z : {-0.07f, 0.07f})
        briefcase += Banknotes(2).Move({0, 0.06f, z});
    for (const float x : {-0.15f, 0.15f})
        briefcase += Box({0.04f, 0.03f, 0.02f}).Move({x, 0.05f, -0.165f}).Paint(Palette::yellow, gold);
    return Single("MoneyCase", std::move(briefcase), 1.3f);
}

/// A plan of a star of five points, for the experience boost.
Outline StarPlan(float inner, float outer)
{
    Outline corners;
    for (int index = 0; index < 10; ++index) {
        const float angle = 3.14159265f * index / 5;
        const float radius = index % 2 == 0 ? outer : inner;
        corners.push_back(Vector2(std::sin(angle), std::cos(angle)) * radius);
    }
    return corners;
}

Model ExperienceStar()
{
    Mesh star = Cylinder(0.12f, 0.03f, 20, 0.008f).Paint(Palette::charcoal, plastic);
    star += Cylinder(0.015f, 0.12f, 8).Move({0, 0.03f, 0}).Paint(Palette::steel, gold);
    // Stood up from its plan, facing the front.
    star += Prism(StarPlan(0.08f, 0.19f), -0.03f, 0.03f, 0.01f)
                .Turn({-90, 0, 0})
                .Move({0, 0.33f, 0})
                .Paint(Palette::violet, lit);
    return Single("ExperienceStar", std::move(star), 1.3f);
}

Model CashBoost()
{
    Mesh stack = Cylinder(0.16f, 0.02f, 20, 0.006f).Paint(Palette::charcoal, plastic);
    stack += Banknotes(4).Move({0, 0.02f, 0});
    // A gold arrow rising out of the stack.
    stack += Box({0.05f, 0.16f, 0.03f}, 0.008f).Move({0, 0.24f, 0}).Paint(Palette::yellow, gold);
    stack += Prism({{-0.1f, 0}, {0, 0.1f}, {0.1f, 0}}, -0.02f, 0.02f, 0.006f)
                 .Turn({-90, 0, 0})
                 .Move({0, 0.32f, 0})
                 .Paint(Palette::yellow, gold);
    return Single("CashBoost", std::move(stack), 1.4f);
}

/// A gift crate tied with a ribbon and a bow.
Model StarterCrate()
{
    Mesh crate = Box({0.36f, 0.3f, 0.36f}, 0.02f).Move({0, 0.15f, 0}).Paint(Palette::violet, plastic);
    crate += Box({0.38f, 0.05f, 0.38f}, 0.01f).Move({0, 0.31f, 0}).Paint(Palette::violet, plastic);
    crate += Box({0.06f, 0.34f, 0.385f}).Move({0, 0.17f, 0}).Paint(Palette::yellow, gold);
    crate += Box({0.385f, 0.34f, 0.06f}).Move({0, 0.17f, 0}).Paint(Palette::yellow, gold);
    for (const float turn : {-35.0f, 35.0f})
        crate += Torus(0.05f, 0.014f, 12, 6)
                     .Turn({90, turn, 0})
                     .Move({turn > 0 ? 0.04f : -0.04f, 0.37f, 0})
                     .Paint(Palette::yellow, gold);
    return Single("StarterCrate", std::move(crate), 1.3f);
}

const Recipe adrenaline = ModelRecipe("models/shop/adrenaline_shot", AdrenalineShot);
const Recipe firstAid = ModelRecipe("models/shop/first_aid_case", FirstAidCase);
const Recipe armour = ModelRecipe("models/shop/armour_vest", ArmourVest);
const Recipe moneyBag = ModelRecipe("models/shop/money_bag", MoneyBag);
const Recipe moneyCase = ModelRecipe("models/shop/money_case", MoneyCase);
const Recipe experience = ModelRecipe("models/shop/experience_star", ExperienceStar);
const Recipe cashBoost = ModelRecipe("models/shop/cash_boost", CashBoost);
const Recipe starter = ModelRecipe("models/shop/starter_crate", StarterCrate);

/// The shop's pictures of them, drawn from the same models.
const Recipe pictures("pictures/shop/counter", [](Output& output) {
    const std::pair<const char*, Model (*)()> goods[] = {
        {"adrenaline_shot", AdrenalineShot}, {"first_aid_case", FirstAidCase},
        {"armour_vest", ArmourVest},         {"money_bag", MoneyBag},
        {"money_case", MoneyCase},           {"experience_star", ExperienceStar},
        {"cash_boost", CashBoost},           {"starter_crate", StarterCrate},
    };
    for (const auto& [name, make] : goods)
        output.Write(std::string("pictures/shop/") + name + ".png", ShowcasePicture(make()).ToPng());
});

} // namespace
} // namespace Content
