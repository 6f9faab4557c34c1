// The casino's two machines: a slot machine with three reels of six symbols, and a video poker cabinet with its deck
// of 52 faces and a back. The symbols and cards are bold and flat, to read at a glance on a phone.

#include "tools/content/modelling/image.h"
#include "tools/content/modelling/model.h"
#include "tools/content/modelling/palette.h"
#include "tools/content/modelling/shapes.h"

#include <array>
#include <cmath>

namespace Content {
namespace {

// Symbols are squares of this many pixels. y grows upwards: the cherry's stems meet at y = 104 and
// the fruit hangs at 40 to 44.
constexpr int symbolSide = 128;
constexpr Vector2 centre{symbolSide / 2, symbolSide / 2};

/// The reel's symbols in the order of their angles, 0, 60 ... 300 degrees.
constexpr std::array<std::string_view, 6> symbolNames{"cherry", "lemon", "bell", "star", "seven", "diamond"};

// Painted from back to front. The stems end inside the fruit, at y = 58 and 54, so the dark discs
// drawn after them hide the ends. A red disc of radius 18 on a dark one of 22 leaves an outline 4
// wide.
Image Cherry()
{
    Image image(symbolSide, symbolSide, Palette::white);
    image.Line({64, 104}, {42, 58}, 6, Palette::green).Line({64, 104}, {88, 54}, 6, Palette::green);
    image.Polygon({{64, 104}, {92, 116}, {80, 98}}, Palette::grass);
    image.Disc({42, 44}, 22, Palette::ink).Disc({42, 44}, 18, Palette::red).Disc({35, 51}, 5, Palette::coral);
    return image.Disc({88, 40}, 22, Palette::ink).Disc({88, 40}, 18, Palette::red).Disc({81, 47}, 5, Palette::coral);
}

Image Lemon()
{
    Image image(symbolSide, symbolSide, Palette::white);
    // Makes the function of an ellipse: below zero inside, zero on the edge, above zero outside.
    // The offset is divided by the half-axes, so with grow 0 a point 52 to the right of the centre
    // has length 1 and gives 0. The factor 38, the shorter half-axis, turns the result into
    // roughly a distance in pixels.
    const auto lemon = [](float grow) {
        return [grow](Vector2 p) {
            const Vector2 d = (p - centre) / Vector2(52 + grow, 38 + grow);
            return (Platform::Length(d) - 1) * 38;
        };
    };
    // Grown by 4 on both axes, the dark ellipse shows as an outline round the yellow one painted
    // over it.
    image.Shape({0, 0, symbolSide, symbolSide}, lemon(4), Palette::ink);
    image.Shape({0, 0, symbolSide, symbolSide}, lemon(0), Palette::yellow);
    return image.Disc({50, 76}, 8, Palette::cream).Polygon({{108, 70}, {122, 78}, {114, 62}}, Palette::green);
}

Image Bell()
{
    Image image(symbolSide, symbolSide, Palette::white);
    image.Polygon({{64, 112}, {36, 88}, {26, 34}, {102, 34}, {92, 88}}, Palette::ink);
    image.Polygon({{64, 106}, {41, 86}, {32, 38}, {96, 38}, {87, 86}}, Palette::orange);
    // The bar spans y = 26 to 38 and hides the feet of both polygons, which end at 34 and 38, so
    // it has to come after them. Its corner radius of 6 is half its height, which makes the ends
    // round.
    image.Rectangle({22, 26, 84, 12}, Palette::ink, 6)
        .Disc({64, 22}, 11, Palette::ink)
        .Disc({64, 22}, 7, Palette::yellow);
    return image.Line({50, 80}, {44, 48}, 5, Palette::yellow);
}

Image Star()
{
    Image image(symbolSide, symbolSide, Palette::white);
    const auto star = [](float outer, float inner) {
        Outline points;
        for (int k = 0; k < 10; ++k) {
            // Ten corners 36 degrees apart, the first straight up. Even ones lie on the outer
            // radius and odd ones on the inner: k = 0 is a tip at 90 degrees, k = 1 a notch at
            // 126.
            const float angle = Platform::Radians(90.0f + 36.0f * static_cast<float>(k));
            const float radius = k % 2 == 0 ? outer : inner;
            points.push_back(centre + Vector2(std::cos(angle), std::sin(angle)) * radius);
        }
        return points;
    };
    return image.Polygon(star(60, 26), Palette::ink).Polygon(star(52, 21), Palette::violet);
}

Image Seven()
{
    Image image(symbolSide, symbolSide, Palette::white);
    // This box is 6 larger on each side than the red digit's, and both are centred on (66, 64).
    image.Text("7", {14, 6, 104, 116}, Palette::ink);
    return image.Text("7", {20, 12, 92, 104}, Palette::red);
}

Image Diamond()
{
    Image image(symbolSide, symbolSide, Palette::white);
    image.Polygon({{64, 10}, {10, 78}, {30, 104}, {98, 104}, {118, 78}}, Palette::ink);
    image.Polygon({{64, 20}, {20, 78}, {35, 96}, {93, 96}, {108, 78}}, Palette::sky);
    return image.Polygon({{64, 20}, {44, 78}, {84, 78}}, Palette::blue).Line({20, 78}, {108, 78}, 3, Palette::white);
}

// The painters stand in the order of symbolNames, because PaintPictures pairs a name with its
// picture by index alone. The index is not checked and must be below 6.
Image SymbolOf(size_t index)
{
    static constexpr Image (*painters[])() = {Cherry, Lemon, Bell, Star, Seven, Diamond};
    return painters[index]();
}

// Cards: 160 x 224, the rank in the corners and a large suit in the middle.
constexpr int cardWidth = 160;
constexpr int cardHeight = 224;

// A suit is an index into this list. IsRed, PaintSuit and the cards' file names all depend on the
// order, with the two red suits first.
constexpr std::array<std::string_view, 4> suitLetters{"h", "d", "c", "s"};

bool IsRed(size_t suit)
{
    return suit < 2;
}

// Composes the suit from overlapping discs and polygons of one colour, reaching about size / 2
// from the point at. For a heart of size 64, r is 32: the lobes are discs of radius 17.6, set 16
// to either side and 8 above the middle, and the tip is 32 below it.
void PaintSuit(Image& card, size_t suit, Vector2 at, float size, Color color)
{
    const float r = size / 2;
    switch (suit) {
    case 0: // hearts
        card.Disc(at + Vector2(-r * 0.5f, r * 0.25f), r * 0.55f, color)
            .Disc(at + Vector2(r * 0.5f, r * 0.25f), r * 0.55f, color);
        // The upper corners lie just within the outer edge of the lobes, 0.54 r from a disc's
        // centre against its radius of 0.55 r, so the sides run on from the lobes without a step.
        card.Polygon({at + Vector2(-r * 1.02f, r * 0.12f), at + Vector2(0, -r), at + Vector2(r * 1.02f, r * 0.12f)},
                     color);
        break;
    case 1: // diamonds
        card.Polygon({at + Vector2(0, r), at + Vector2(r * 0.75f, 0), at + Vector2(0, -r), at + Vector2(-r * 0.75f, 0)},
                     color);
        break;
    case 2: // clubs
        card.Disc(at + Vector2(0, r * 0.45f), r * 0.45f, color)
            .Disc(at + Vector2(-r * 0.5f, -r * 0.1f), r * 0.45f, color)
            .Disc(at + Vector2(r * 0.5f, -r * 0.1f), r * 0.45f, color);
        card.Polygon({at + Vector2(0, 0), at + Vector2(-r * 0.35f, -r), at + Vector2(r * 0.35f, -r)}, color);
        break;
    // An index above 3 would end up here too. The shape is a heart turned over, with a stem that
    // starts between the lobes so that no gap shows.
    default: // spades
        card.Disc(at + Vector2(-r * 0.45f, -r * 0.15f), r * 0.5f, color)
            .Disc(at + Vector2(r * 0.45f, -r * 0.15f), r * 0.5f, color);
        card.Polygon({at + Vector2(-r * 0.95f, -r * 0.05f), at + Vector2(0, r), at + Vector2(r * 0.95f, -r * 0.05f)},
                     color);
        card.Polygon({at + Vector2(0, -r * 0.2f), at + Vector2(-r * 0.35f, -r), at + Vector2(r * 0.35f, -r)}, color);
        break;
    }
}

// Ranks run from 2 to 14, the ace being the highest; 2 to 10 are written as numbers.
std::string RankName(int rank)
{
    switch (rank) {
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    case 14:
        return "A";
    default:
        return std::to_string(rank);
    }
}

Image CardFace(int rank, size_t suit)
{
    // Starts fully transparent, so that what lies outside the rounded corners stays see-through in
    // the picture.
    Image card(cardWidth, cardHeight, Palette::white.WithAlpha(0));
    // The white rectangle is 3 smaller on each side, which leaves the grey as a thin border.
    card.Rectangle({0, 0, cardWidth, cardHeight}, Palette::concrete, 16)
        .Rectangle({3, 3, cardWidth - 6, cardHeight - 6}, Palette::white, 14);
    const Color ink = IsRed(suit) ? Palette::red : Palette::ink;
    const std::string name = RankName(rank);
    card.Text(name, {10, cardHeight - 52, 44, 42}, ink);
    PaintSuit(card, suit, {32, cardHeight - 70}, 22, ink);
    // The lower corner mirrors the upper one through the card's middle, in place only: rank and
    // suit stand upright in both. The upper rank fills x 10 to 54 and y 172 to 214, this one x 106
    // to 150 and y 10 to 52.
    card.Text(name, {cardWidth - 54, 10, 44, 42}, ink);
    PaintSuit(card, suit, {cardWidth - 32, 70}, 22, ink);
    // Jack, queen and king get a coloured panel with their letter. The ace is 14 and takes the
    // other branch, where it differs from the number cards by a larger suit, 84 instead of 64.
    // Number cards show one suit in the middle, whatever their rank.
    if (rank >= 11 && rank <= 13) {
        card.Rectangle({34, 52, 92, 120}, IsRed(suit) ? Palette::Shade(Palette::coral, 1.15f) : Palette::sky, 10);
        card.Text(name, {44, 86, 72, 70}, ink);
        PaintSuit(card, suit, {80, 72}, 26, ink);
    } else {
        PaintSuit(card, suit, {cardWidth / 2, cardHeight / 2}, rank == 14 ? 84 : 64, ink);
    }
    return card;
}

Image CardBack()
{
    Image card(cardWidth, cardHeight, Palette::white.WithAlpha(0));
    card.Rectangle({0, 0, cardWidth, cardHeight}, Palette::concrete, 16)
        .Rectangle({3, 3, cardWidth - 6, cardHeight - 6}, Palette::white, 14);
    card.Rectangle({12, 12, cardWidth - 24, cardHeight - 24}, Palette::navy, 10);
    // The lozenges' centres run from 26 to 136 across and from 26 to 202 up. With 8 to each side
    // they stay inside the navy field, which ends at 148 and 212.
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Vector2 at{26 + column * 22.0f, 26 + row * 22.0f};
            card.Polygon({at + Vector2(0, 8), at + Vector2(8, 0), at + Vector2(0, -8), at + Vector2(-8, 0)},
                         Brush(Palette::blue, 0.9f));
        }
    }
    return card.Disc({cardWidth / 2, cardHeight / 2}, 30, Palette::yellow).Text("V", {62, 94, 36, 36}, Palette::navy);
}

void PaintPictures(Output& output)
{
    // Reel names its textures by these same file names, so a renamed symbol has to come from
    // symbolNames to reach both.
    for (size_t symbol = 0; symbol < symbolNames.size(); ++symbol) {
        output.Write("models/minigames/" + std::string(symbolNames[symbol]) + ".png", SymbolOf(symbol).ToPng());
    }
    // Thirteen ranks of four suits give the 52 faces. File names hold the rank as a number, not as
    // the letter on the card: the jack of hearts is 11h.png and the ace of spades 14s.png.
    for (int rank = 2; rank <= 14; ++rank) {
        for (size_t suit = 0; suit < suitLetters.size(); ++suit)
            output.Write(fmt::format("pictures/minigames/cards/{}{}.png", rank, suitLetters[suit]),
                         CardFace(rank, suit).ToPng());
    }
    output.Write("pictures/minigames/cards/back.png", CardBack().ToPng());
}

// The recipe's name is not that of a file: it writes the symbols to models/minigames and the cards
// to pictures/minigames/cards.
const Recipe pictures("models/minigames/symbols", PaintPictures);

// The reel turns about its own y axis; the game stands it on its side. A symbol of angle a faces the player when the
// reel has turned by a, so it sits at a round the drum, upright across the axis.
constexpr float reelRadius = 0.26f;
constexpr float reelWidth = 0.24f;

Model Reel()
{
    Model model;
    // Moved down by half its width to centre the drum on the origin. Its radius is 0.01 less than
    // the faces' distance from the axis, so it stays behind them.
    Node& reel = model.Add(
        "Drum",
        Cylinder(reelRadius - 0.01f, reelWidth, 24).Move({0, -reelWidth / 2, 0}).Paint(Palette::white).Shade(20));
    // Six flat faces touching a circle of radius r form a hexagon with sides of 2 r tan 30°. For
    // 0.26 that is 0.300, and the factor 0.98 makes it 0.294, so neighbouring faces do not quite
    // meet.
    const float panel = 2 * reelRadius * std::tan(Platform::Radians(30.0f)) * 0.98f;
    for (size_t symbol = 0; symbol < symbolNames.size(); ++symbol) {
        const float angle = 60.0f * static_cast<float>(symbol);
        const float a = Platform::Radians(angle);
        Mesh face = Panel({panel, panel});
        // The order matters. The quarter turn lays the symbol on its side, the second turn points
        // the face outwards at its angle, and only then is it pushed out from the axis. Symbol 0
        // ends up at z = 0.26, and the one at 60 degrees at x = -0.225, z = 0.13.
        face.Turn({0, 0, 90}).Turn({0, -angle, 0}).Move(Vector3(-std::sin(a), 0, std::cos(a)) * reelRadius);
        reel.Add(std::string(symbolNames[symbol]), face.Paint(Palette::white), {},
                 {.texture = std::string(symbolNames[symbol]) + ".png"});
    }
    return model;
}

/// The cabinet of either machine, its front towards +z, with a window 0.92 wide and 0.6 high at the origin, where the
/// player's eye is. The window is a recess: what stands in it, reels or a screen, shows from the front.
Mesh Cabinet(Color body, Color trim)
{
    // A full block fills the cabinet from back to recess, and four blocks from recess to front
    // leave the opening between them, x from -0.46 to 0.46 and y from -0.3 to 0.3. The window is
    // therefore 0.31 deep. The dividers and the screen of the two machines repeat these numbers,
    // so change them together.
    constexpr float front = 0.35f;
    constexpr float back = -0.45f;
    constexpr float recess = 0.04f; ///< the back of the window
    Mesh cabinet = Block({-0.62f, -1.25f, back}, {0.62f, 0.72f, recess}, 0.04f).Paint(body, Finish::bodywork);
    cabinet += Block({-0.62f, 0.3f, recess}, {0.62f, 0.72f, front}, 0.03f).Paint(body, Finish::bodywork);
    cabinet += Block({-0.62f, -1.25f, recess}, {0.62f, -0.3f, front}, 0.03f).Paint(body, Finish::bodywork);
    cabinet += Block({-0.62f, -0.3f, recess}, {-0.46f, 0.3f, front}, 0.02f).Paint(body, Finish::bodywork);
    cabinet += Block({0.46f, -0.3f, recess}, {0.62f, 0.3f, front}, 0.02f).Paint(body, Finish::bodywork);
    cabinet += Block({-0.66f, 0.72f, back - 0.05f}, {0.66f, 0.98f, front + 0.05f}, 0.05f).Paint(trim, Finish::lamp);
    cabinet +=
        Block({-0.58f, -0.52f, front}, {0.58f, -0.38f, front + 0.24f}, 0.03f).Paint(Palette::charcoal, Finish::metal);
    cabinet += Block({-0.66f, -1.3f, back - 0.05f}, {0.66f, -1.18f, front + 0.07f}, 0.02f).Paint(Palette::ink);
    // A bright frame round the window.
    cabinet += Block({-0.5f, 0.3f, front}, {0.5f, 0.36f, front + 0.03f}).Paint(trim, Finish::lamp);
    // The four strips lie outside the opening's edges and stand 0.03 proud of the front, so they
    // do not narrow the window.
    cabinet += Block({-0.5f, -0.36f, front}, {0.5f, -0.3f, front + 0.03f}).Paint(trim, Finish::lamp);
    cabinet += Block({-0.5f, -0.3f, front}, {-0.46f, 0.3f, front + 0.03f}).Paint(trim, Finish::lamp);
    cabinet += Block({0.46f, -0.3f, front}, {0.5f, 0.3f, front + 0.03f}).Paint(trim, Finish::lamp);
    return cabinet;
}

Model SlotCabinet()
{
    Model model;
    Mesh body = Cabinet(Palette::red, Palette::yellow);
    // Dividers between the reels, and the lever on the right.
    for (const float x : {-0.15f, 0.15f})
        body += Block({x - 0.01f, -0.3f, 0.04f}, {x + 0.01f, 0.3f, 0.33f}).Paint(Palette::ink);
    // The cabinet's side is at x = 0.62, so the lever starts right beside it and leans outwards.
    // The ball, centred 0.03 above the rod's end, covers the tip.
    body += Rod({0.64f, -0.1f, 0}, {0.76f, 0.45f, 0}, 0.03f).Paint(Palette::steel, Finish::metal);
    body += Sphere(0.07f).Move({0.76f, 0.48f, 0}).Paint(Palette::red, Finish::bodywork);
    model.Add("Cabinet", body.Shade());
    return model;
}

Model PokerCabinet()
{
    Model model;
    Mesh body = Cabinet(Palette::navy, Palette::teal);
    // The screen fills the whole window as a slab against the back of the recess. Its face at z =
    // 0.08 lies 0.27 behind the cabinet's front.
    body += Block({-0.46f, -0.3f, 0.04f}, {0.46f, 0.3f, 0.08f}).Paint(Palette::green, Finish::glass);
    model.Add("Cabinet", body.Shade());
    return model;
}

// The reel is a model of its own and not part of the slot cabinet, whose window holds only the
// dividers.
const Recipe reel = ModelRecipe("models/minigames/reel", Reel);
const Recipe slotCabinet = ModelRecipe("models/minigames/slot_cabinet", SlotCabinet);
const Recipe pokerCabinet = ModelRecipe("models/minigames/poker_cabinet", PokerCabinet);

} // namespace
} // namespace Content
