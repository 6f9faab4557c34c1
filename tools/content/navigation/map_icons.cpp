// The map's icons: round badges with a dark rim, so each reads on the pale streets and on the sea alike.

#include "tools/content/modelling/image.h"
#include "tools/content/modelling/palette.h"
#include "tools/content/modelling/shapes.h"

namespace Content {
namespace {

constexpr int side = 128;
// Drawing coordinates grow upward: the arrows below that point up have their tips at the large y.
constexpr Vector2 middle{side / 2, side / 2};

Image Badge(Color ground)
{
    // The canvas begins fully transparent, so the corners outside the disc stay clear. The discs
    // are painted from largest to smallest, each covering the middle of the last, which leaves a
    // dark rim 7 wide (62 to 55) and a white one 6 wide (55 to 49).
    Image badge(side, side, ground.WithAlpha(0));
    return badge.Disc(middle, 62, Palette::ink).Disc(middle, 55, Palette::white).Disc(middle, 49, ground);
}

Image Lettered(Color ground, std::string_view letter)
{
    // The box is a corner and a size, centred on the badge: 30 + 68 / 2 = 64.
    return Badge(ground).Text(letter, {30, 30, 68, 68}, Palette::white);
}

// Points up, which is north on the map and the way its holder faces.
Image PlayerArrow()
{
    Image arrow(side, side, Palette::yellow.WithAlpha(0));
    // The dark shape goes first and the smaller yellow one on top, so what still shows of the
    // first is the outline.
    arrow.Polygon({{64, 126}, {8, 6}, {64, 34}, {120, 6}}, Palette::ink);
    return arrow.Polygon({{64, 110}, {22, 18}, {64, 42}, {106, 18}}, Palette::yellow);
}

Image EdgeArrow()
{
    Image arrow(side, side, Palette::white.WithAlpha(0));
    // The outline is 16 deep at the tip (124 to 108) and 10 at the base (20 to 30).
    arrow.Polygon({{64, 124}, {14, 20}, {114, 20}}, Palette::ink);
    return arrow.Polygon({{64, 108}, {30, 30}, {98, 30}}, Palette::white);
}

Image UserMark()
{
    Image pin(side, side, Palette::pink.WithAlpha(0));
    // Point and head overlap to make one pin. Both dark pieces must be down before either pink
    // one, or the dark disc would cover the pink point.
    pin.Polygon({{64, 2}, {26, 60}, {102, 60}}, Palette::ink).Disc({64, 78}, 46, Palette::ink);
    pin.Polygon({{64, 14}, {34, 62}, {94, 62}}, Palette::pink).Disc({64, 78}, 38, Palette::pink);
    return pin.Disc({64, 78}, 15, Palette::white);
}

Image Property()
{
    Image badge = Badge(Palette::green);
    badge.Polygon({{64, 98}, {30, 66}, {98, 66}}, Palette::white);
    // The walls reach y = 68, two above the roof's lower edge at 66, so no seam shows between
    // them. The door is painted last, over the walls.
    return badge.Rectangle({40, 32, 48, 36}, Palette::white).Rectangle({58, 32, 12, 20}, Palette::green);
}

Image Club()
{
    Image badge = Badge(Palette::violet);
    // A glass: the bowl is a triangle standing on its tip, and the stem starts at 62, inside the
    // bowl, so the two join.
    badge.Polygon({{34, 94}, {94, 94}, {64, 60}}, Palette::white);
    return badge.Line({64, 62}, {64, 36}, 7, Palette::white).Line({48, 34}, {80, 34}, 7, Palette::white);
}

// A car under a roof: the bay where the hero's own vehicle waits.
Image Garage()
{
    Image badge = Badge(Palette::teal);
    // From the top down: roof, cabin, car body. The wheels come last because they overlap the
    // body's lower edge at y = 44.
    badge.Polygon({{64, 102}, {24, 78}, {104, 78}}, Palette::white);
    badge.Polygon({{44, 64}, {52, 74}, {76, 74}, {84, 64}}, Palette::white);
    badge.Rectangle({30, 44, 68, 20}, Palette::white);
    return badge.Disc({44, 42}, 9, Palette::ink).Disc({84, 42}, 9, Palette::ink);
}

Image Siren(Color light)
{
    Image siren(side, side, light.WithAlpha(0));
    return siren.Disc(middle, 50, Palette::ink).Disc(middle, 44, Palette::white).Disc(middle, 38, light);
}

Image Ring()
{
    Image ring(side, side, Palette::yellow.WithAlpha(0));
    // Negative where the distance from the middle is between 51 and 63, the band to be painted: at
    // 60 it is 3 - 6 = -3, at the centre 57 - 6 = 51. The outer edge stays just inside the
    // picture's half width of 64.
    const auto rim = [](Vector2 point) { return std::abs(Platform::Length(point - middle) - 57) - 6; };
    return ring.Shape({0, 0, side, side}, rim, Palette::yellow);
}

void PaintIcons(Output& output)
{
    const auto write = [&](std::string_view name, const Image& image) {
        output.Write(std::string("pictures/map/icons/") + std::string(name) + ".png", image.ToPng());
    };
    write("player", PlayerArrow());
    write("arrow", EdgeArrow());
    write("user_mark", UserMark());
    write("quest", Lettered(Palette::yellow, "!"));
    write("mission", Lettered(Palette::orange, "M"));
    write("property", Property());
    write("metro", Lettered(Palette::blue, "T"));
    write("club", Club());
    write("garage", Garage());
    write("siren_red", Siren(Palette::red));
    write("siren_blue", Siren(Palette::blue));
    write("highlight", Ring());
}

const Recipe recipe("pictures/map/icons", PaintIcons);

} // namespace
} // namespace Content
