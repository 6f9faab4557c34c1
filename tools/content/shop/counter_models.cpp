// What the shop's counter shows for a power-up that changes no form: the adrenaline shot, an auto-injector standing
// in a little holder, its window lit by the red dose inside. It stands on the origin, made half again as large as life
// (about 0.7 tall) so that it reads from across the counter.
#include "tools/content/modelling/model.h"
#include "tools/content/modelling/palette.h"
#include "tools/content/modelling/shapes.h"

namespace Content {
namespace {

constexpr Finish plastic{.gloss = 0.35f};
constexpr Finish dose{.glow = 0.8f, .gloss = 0.6f};

Model AdrenalineShot()
{
    // The holder: a dark puck with a collar the pen sits in.
    Mesh shot = Cylinder(0.11f, 0.025f, 24, 0.008f).Paint(Palette::charcoal, plastic);
    shot += Cylinder(0.058f, 0.04f, 20, 0.006f).Move({0, 0.02f, 0}).Paint(Palette::ink, plastic);
    // The pen, from its needle end up: a yellow tip, the white barrel, a band of window, the barrel again.
    shot += Lathe({{0.0f, 0.035f}, {0.036f, 0.035f}, {0.044f, 0.06f}, {0.044f, 0.1f}, {0.0f, 0.1f}}, 20)
                .Paint(Palette::yellow, plastic);
    shot += Cylinder(0.046f, 0.1f, 20, 0.004f).Move({0, 0.1f, 0}).Paint(Palette::white, plastic);
    shot += Cylinder(0.045f, 0.11f, 20).Move({0, 0.2f, 0}).Paint(Palette::red, dose);
    shot += Cylinder(0.046f, 0.06f, 20, 0.004f).Move({0, 0.31f, 0}).Paint(Palette::white, plastic);
    for (const float y : {0.2f, 0.31f})
        shot += Torus(0.047f, 0.005f, 20, 6).Move({0, y, 0}).Paint(Palette::coral, plastic);
    // The safety cap, orange, rounded at the top.
    shot +=
        Lathe({{0.048f, 0.37f}, {0.05f, 0.4f}, {0.042f, 0.418f}, {0.0f, 0.424f}}, 20).Paint(Palette::orange, plastic);
    Model model;
    model.Add("AdrenalineShot", std::move(shot.Scale(1.65f).Shade()));
    return model;
}

const Recipe adrenaline = ModelRecipe("models/shop/adrenaline_shot", AdrenalineShot);

} // namespace
} // namespace Content
