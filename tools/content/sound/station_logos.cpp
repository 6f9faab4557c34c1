// The radio stations' badges.

#include "tools/content/modelling/image.h"
#include "tools/content/modelling/palette.h"

namespace Content {
namespace {

// The pictures below are placed with plain numbers for a canvas of 192, so changing this alone
// would move the discs of Badge and leave the rest behind.
constexpr int side = 192;
constexpr Vector2 middle{side / 2, side / 2};

Image Badge(Color ground, Color rim)
{
    // The corners are transparent but keep the rim's colour, so that blending at the edge doesn't
    // bring in another hue.
    Image badge(side, side, rim.WithAlpha(0));
    // The smaller disc covers the larger one and leaves a rim 8 wide.
    return badge.Disc(middle, 94, rim).Disc(middle, 86, ground);
}

Image Lettered(Image badge, std::string_view name, Color color)
{
    return badge.Text(name, {42, 38, 108, 28}, color);
}

Image SunsetLogo()
{
    Image badge = Badge(Palette::navy, Palette::pink).Disc({96, 116}, 44, Palette::orange);
    // The stripes have the colour of the ground, so they read as cuts in the sun. They start at
    // 80, 93 and 106 and thin out from 7 to 5 to 3.
    for (const float line : {0.0f, 1.0f, 2.0f})
        badge.Rectangle({44, 80 + 13 * line, 104, 7 - 2 * line}, Palette::navy);
    return Lettered(badge, "NEON", Palette::white);
}

Image BoltLogo()
{
    const Outline bolt{{112, 168}, {64, 112}, {92, 112}, {80, 72}, {130, 128}, {101, 128}};
    return Lettered(Badge(Palette::ink, Palette::red).Polygon(bolt, Palette::yellow), "ANVIL", Palette::white);
}

Image WaveLogo()
{
    Image badge = Badge(Palette::teal, Palette::yellow).Disc({96, 134}, 24, Palette::yellow);
    for (const float height : {84.0f, 102.0f}) {
        // Negative inside the line, which is 9 thick. The crest reaches 5 + 4.5 = 9.5 from the
        // middle and so stays within the box, which allows 12.
        const auto wave = [=](Vector2 point) { return std::abs(point.y - height - 5 * std::sin(point.x / 6)) - 4.5f; };
        badge.Shape({44, height - 12, 104, 24}, wave, Palette::white);
    }
    return Lettered(badge, "BREEZE", Palette::white);
}

Image PowerLogo()
{
    Image badge = Badge(Palette::charcoal, Palette::steel);
    badge.Disc({96, 114}, 38, Palette::steel).Disc({96, 114}, 28, Palette::charcoal);
    // The broad line in the ground's colour opens the ring, passing its outer edge at 152; the
    // narrow bar then goes into the gap. Swapped, the bar would be painted over.
    badge.Line({96, 120}, {96, 154}, 28, Palette::charcoal).Line({96, 120}, {96, 156}, 10, Palette::steel);
    return Lettered(badge, "OFF", Palette::steel);
}

void PaintLogos(Output& output)
{
    output.Write("pictures/radio/neon.png", SunsetLogo().ToPng());
    output.Write("pictures/radio/anvil.png", BoltLogo().ToPng());
    output.Write("pictures/radio/breeze.png", WaveLogo().ToPng());
    output.Write("pictures/radio/off.png", PowerLogo().ToPng());
}

const Recipe recipe("pictures/radio", PaintLogos);

} // namespace
} // namespace Content
