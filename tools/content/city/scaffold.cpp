// A builders' scaffold against a house in the old town, wrapped in a safety net. The net is what the rope cannot
// reach through: it stands on the props' layer, which stops a rope shot, so the wall behind it cannot be hooked.
// The camera sees through it and fades it rather than stopping at it.
#include "tools/content/modelling/image.h"
#include "tools/content/modelling/model.h"
#include "tools/content/modelling/palette.h"
#include "tools/content/modelling/shapes.h"

namespace Content::City {
namespace {

constexpr float width = 10;   ///< along the wall, centred on the origin
constexpr float depth = 1.1f; ///< from the wall, which is at z = -depth, to the net at z = 0
constexpr float height = 14;
constexpr float lift = 2;    ///< between two decks
constexpr float bay = 2.5;   ///< between two standards along the wall
constexpr float netTile = 2; ///< metres that one copy of the net's picture covers

Mesh Frame()
{
    Mesh frame;
    const int bays = static_cast<int>(width / bay);
    for (int i = 0; i <= bays; ++i) {
        const float x = -width / 2 + bay * static_cast<float>(i);
        for (const float z : {-depth + 0.1f, -0.15f}) {
            frame += Rod({x, 0, z}, {x, height + 1, z}, 0.035f, 6).Paint(Palette::steel, Finish::metal);
            frame += Box({0.22f, 0.04f, 0.22f}).Move({x, 0.02f, z}).Paint(Palette::charcoal);
        }
    }
    for (float y = lift; y <= height; y += lift) {
        for (const float z : {-depth + 0.1f, -0.15f})
            frame += Rod({-width / 2, y, z}, {width / 2, y, z}, 0.03f, 6).Paint(Palette::steel, Finish::metal);
        // A guard rail on the open side of each deck, and the boards.
        frame += Rod({-width / 2, y + 1, -0.15f}, {width / 2, y + 1, -0.15f}, 0.025f, 6)
                     .Paint(Palette::yellow, Finish::metal);
        frame += Block({-width / 2, y + 0.04f, -depth + 0.05f}, {width / 2, y + 0.09f, -0.1f}).Paint(Palette::wood);
    }
    // Braces across every other bay, as builders tie them.
    for (int i = 0; i < bays; i += 2) {
        const float x = -width / 2 + bay * static_cast<float>(i);
        for (float y = 0; y < height; y += 2 * lift)
            frame += Rod({x, y, -0.18f}, {x + bay, y + 2 * lift, -0.18f}, 0.025f, 6).Paint(Palette::steel);
    }
    return frame.Shade();
}

/// Green netting: a loose weave with a hem along one edge, translucent enough to make out the house behind.
Image NetPicture()
{
    constexpr int side = 128;
    Image net(side, side, Palette::green.WithAlpha(0.35f));
    for (int k = 0; k < side; k += 8) {
        const float at = static_cast<float>(k) + 0.5f;
        net.Line({at, 0}, {at, side}, 2, {Palette::Shade(Palette::green, 0.8f), 0.9f});
        net.Line({0, at}, {side, at}, 2, {Palette::Shade(Palette::green, 0.8f), 0.9f});
    }
    return net.Rectangle({0, side - 6, side, 6}, {Palette::Shade(Palette::green, 0.6f), 0.95f});
}

std::string BoxCollider(std::string_view suffix, Vector3 centre, Vector3 size)
{
    return fmt::format(R"(, "BoxCollider{}": {{"center": [{:.3f}, {:.3f}, {:.3f}], "size": [{:.3f}, {:.3f}, {:.3f}]}})",
                       suffix, centre.x, centre.y, centre.z, size.x, size.y, size.z);
}

Model Scaffold()
{
    Model model;
    Node& frame = model.Add("Frame", Frame());
    frame.data = R"("layer": "ComplexStaticObject")";
    // The net hangs on the open side and round the two ends, from just above the pavement to the top deck's rail.
    constexpr float bottom = 0.3f;
    const float top = height + 1.1f;
    const Vector2 front{width, top - bottom};
    const Vector2 end{depth, top - bottom};
    Mesh net = Panel(front, {0, 0, front.x / netTile, front.y / netTile}).Move({0, (top + bottom) / 2, 0.02f});
    net += Panel(end, {0, 0, end.x / netTile, end.y / netTile})
               .Turn({0, 90, 0})
               .Move({width / 2 + 0.02f, (top + bottom) / 2, -depth / 2});
    net += Panel(end, {0, 0, end.x / netTile, end.y / netTile})
               .Turn({0, -90, 0})
               .Move({-width / 2 - 0.02f, (top + bottom) / 2, -depth / 2});
    Node& netNode = model.Add("Net", net.Paint(Palette::white), {},
                              {.texture = "scaffold_net.png", .transparent = true, .doubleSided = true});
    const float middle = (top + bottom) / 2;
    netNode.data = R"("layer": "ComplexStaticObject", "tag": "CameraTransparent")" +
                   BoxCollider("", {0, middle, 0}, {width, top - bottom, 0.1f}) +
                   BoxCollider("#2", {width / 2, middle, -depth / 2}, {0.1f, top - bottom, depth}) +
                   BoxCollider("#3", {-width / 2, middle, -depth / 2}, {0.1f, top - bottom, depth});
    return model;
}

const Recipe netPicture("models/city/scaffold_net",
                        [](Output& output) { output.Write("models/city/scaffold_net.png", NetPicture().ToPng()); });
const Recipe scaffold = ModelRecipe("models/city/scaffold", Scaffold);

} // namespace
} // namespace Content::City
