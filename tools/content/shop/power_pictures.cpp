// Pictures of what the shop sells that has no model of its own: the superpowers and the accessories, which are worn
// but never drawn. Each is painted on a clear square for the shop's round entry.
#include "tools/content/modelling/image.h"
#include "tools/content/modelling/palette.h"
#include "tools/content/recipe.h"

#include <cmath>

namespace Content {
namespace {

// Paints twelve flat icons out of polygons, lines, discs and rectangles and writes them as PNG
// files. A painter starts from a fresh Blank and works from back to front, so the order of its
// calls is part of the picture. Star and Shield only return corners, while Flyer, SpeedLines, Rope
// and Impact paint into the image they are given. Positions are in pixels of the 256 square, with
// y growing upward. PaintPictures pairs file names with painters, and the recipe at the end takes
// it as a function.
constexpr int side = 256;
constexpr float pi = 3.14159265f;

Image Blank()
{
    return Image(side, side, Color{0, 0, 0, 0});
}

/// A star of `points` points round `center`, from `inner` to `outer` in radius.
Outline Star(Vector2 center, int points, float inner, float outer, float turn = 0)
{
    // Corners alternate between the two radii, beginning with an outer one straight up when `turn`
    // is 0. Angles are in radians and run clockwise, since sin gives x and cos gives y. Four
    // points make eight corners, 45 degrees apart.
    Outline corners;
    for (int index = 0; index < points * 2; ++index) {
        const float angle = turn + pi * index / points;
        const float radius = index % 2 == 0 ? outer : inner;
        corners.push_back(center + Vector2(std::sin(angle), std::cos(angle)) * radius);
    }
    return corners;
}

/// A shield's outline: flat shoulders, curved sides, a point below.
Outline Shield(Vector2 center, float size)
{
    // The left side is walked down and the right side back up, which keeps the corners in order
    // round the edge. The t * t term bends the sides in slowly, then faster. For size 50 the left
    // side runs from (-50, 45) to (-5, -50), so the point is really a flat edge 10 wide.
    Outline corners;
    for (int step = 0; step <= 8; ++step) {
        const float t = step / 8.0f;
        corners.push_back(center + Vector2(-size + size * t * t * 0.9f, size * 0.9f - t * size * 1.9f));
    }
    for (int step = 8; step >= 0; --step) {
        const float t = step / 8.0f;
        corners.push_back(center + Vector2(size - size * t * t * 0.9f, size * 0.9f - t * size * 1.9f));
    }
    return corners;
}

/// The hero in flight, rising to the upper right with his cape streaming behind.
void Flyer(Image& picture, Vector2 head, float scale)
{
    // The body has its own axes: `along` leads from the head toward the feet, `across` at right
    // angles to it, down and to the right. Both are about `scale` long. Stroke widths are divided
    // by 40 to keep pace, so a leg is 12 thick at scale 40 and 9 at scale 30.
    const Vector2 along = Vector2(-0.7f, -0.7f) * scale, across = Vector2(0.7f, -0.7f) * scale;
    picture.Polygon({head + across * 0.3f, head + along * 2.6f + across * 0.9f, head + along * 3.4f - across * 0.2f,
                     head + along * 1.2f - across * 0.6f},
                    Palette::red);
    picture.Polygon({head + along * 0.5f + across * 0.45f, head + along * 2.2f + across * 0.4f,
                     head + along * 2.2f - across * 0.4f, head + along * 0.5f - across * 0.45f},
                    Palette::teal);
    picture
        .Line(head + along * 2.1f + across * 0.2f, head + along * 3.2f + across * 0.35f, 12 * scale / 40, Palette::navy)
        .Line(head + along * 2.1f - across * 0.2f, head + along * 3.0f - across * 0.45f, 12 * scale / 40,
              Palette::navy);
    picture.Line(head + along * 0.3f, head - along * 0.9f + across * 0.2f, 10 * scale / 40, Palette::teal);
    picture.Disc(head - along * 0.95f + across * 0.2f, 7 * scale / 40, Palette::sand);
    picture.Disc(head, 0.5f * scale, Palette::sand)
        .Disc(head + Vector2(0, 0.18f) * scale, 0.42f * scale, Palette::orange);
}

void SpeedLines(Image& picture, Vector2 from, Vector2 direction, int count, Color color)
{
    for (int line = 0; line < count; ++line) {
        // Offsets are centred on `from`: three lines sit at -26, 0 and 26 with lengths 44, 60 and
        // 44. `direction` must have unit length, as it scales both spacing and length. From nine
        // lines on, the outermost length would go negative and point the other way.
        const Vector2 start = from + Vector2(-direction.y, direction.x) * (line - (count - 1) / 2.0f) * 26.0f;
        picture.Line(start, start + direction * (60.0f - std::abs(line - (count - 1) / 2.0f) * 16), 7, color);
    }
}

Image Flight()
{
    Image picture = Blank();
    SpeedLines(picture, {70, 60}, Platform::Normalized(Vector2(-1, -1)), 3, Color(1, 1, 1, 0.7f));
    Flyer(picture, {168, 170}, 40);
    return picture;
}

Image BlastProofFlight()
{
    Image picture = Blank();
    picture.Polygon(Star({128, 128}, 9, 62, 118, 0.2f), Palette::orange)
        .Polygon(Star({128, 128}, 9, 40, 80, 0.5f), Palette::yellow);
    picture.Polygon(Shield({128, 122}, 62), Palette::navy).Polygon(Shield({128, 124}, 50), Palette::teal);
    picture.Polygon(Star({128, 124}, 4, 9, 26), Palette::white);
    return picture;
}

Image CrashProofFlight()
{
    Image picture = Blank();
    // Bricks step by 62 but are 58 wide, leaving joints of 4, and odd rows shift by half a step.
    // Column -1 fills the left edge: in an odd row it covers -11 to 47, while column 0 starts at
    // 51.
    for (int row = 0; row < 6; ++row)
        for (int column = -1; column < 4; ++column)
            picture.Rectangle({20.0f + column * 62 + (row % 2) * 31, 26.0f + row * 34, 58, 30}, Palette::brick, 4);
    picture.Polygon(Shield({128, 126}, 66), Palette::ink).Polygon(Shield({128, 128}, 54), Palette::sky);
    picture.Line({100, 170}, {122, 132}, 8, Palette::white)
        .Line({122, 132}, {112, 118}, 8, Palette::white)
        .Line({112, 118}, {150, 80}, 8, Palette::white);
    return picture;
}

/// A rope thrown in an arc from the lower left to a hook at the upper right.
void Rope(Image& picture, Vector2 from, Vector2 to, float sag)
{
    Vector2 last = from;
    for (int step = 1; step <= 16; ++step) {
        const float t = step / 16.0f;
        // The factor 4 * t * (1 - t) is 0 at both ends and 1 halfway, so the rope meets `from` and
        // `to` exactly. From (40, 40) to (186, 196) with a sag of 40, the middle moves from (113,
        // 118) to (153, 78).
        const Vector2 point = from + (to - from) * t + Vector2(sag, -sag) * (4 * t * (1 - t));
        picture.Line(last, point, 9, Palette::wood).Line(last, point, 3, Palette::sand);
        last = point;
    }
    // Adding 0.8 radians, nearly 45 degrees, aims the middle prong to the upper right, with the
    // others 0.9 to either side.
    for (const float angle : {-0.9f, 0.0f, 0.9f}) {
        const Vector2 prong = Vector2(std::sin(angle + 0.8f), std::cos(angle + 0.8f)) * 30.0f;
        picture.Line(to, to + prong, 8, Palette::steel).Disc(to + prong, 6, Palette::steel);
    }
    picture.Disc(to, 10, Palette::slate);
}

Image RopePower()
{
    Image picture = Blank();
    picture.Rectangle({150, 196, 90, 40}, Palette::concrete, 6).Rectangle({150, 190, 90, 8}, Palette::steel);
    Rope(picture, {40, 40}, {186, 196}, 40);
    return picture;
}

Image RopeInFlight()
{
    Image picture = Blank();
    // The rope goes first so that the flyer's head, 15 in radius, hides its lower end.
    Rope(picture, {96, 88}, {206, 210}, 26);
    Flyer(picture, {84, 92}, 30);
    SpeedLines(picture, {40, 50}, Platform::Normalized(Vector2(-1, -0.6f)), 3, Color(1, 1, 1, 0.7f));
    return picture;
}

/// The street below a landing, split by cracks from where the hero comes down.
void Impact(Image& picture, Color cracks)
{
    picture.Polygon({{16, 30}, {240, 30}, {220, 80}, {36, 80}}, Palette::asphalt);
    for (const float x : {-90.0f, -45.0f, 0.0f, 45.0f, 90.0f})
        picture.Line({128, 58}, {128 + x, x == 0 ? 34.0f : 40.0f + std::abs(x) * 0.1f}, 5, cracks);
    picture.Line({128, 58}, {40, 66}, 4, cracks).Line({128, 58}, {216, 66}, 4, cracks);
}

Image SuperLanding()
{
    Image picture = Blank();
    Impact(picture, Palette::charcoal);
    picture.Polygon({{128, 84}, {88, 140}, {112, 140}, {112, 226}, {144, 226}, {144, 140}, {168, 140}},
                    Palette::orange);
    return picture;
}

Image ShockwaveLanding()
{
    Image picture = Blank();
    Impact(picture, Palette::yellow);
    for (const float radius : {56.0f, 86.0f, 116.0f}) {
        // Each wave is half an ellipse in twelve strokes, from the left end over the top to the
        // right. Alpha falls from about 0.67 at radius 56 to 0.32 at 116 and would reach zero at
        // 170, which limits how wide a wave can be.
        Vector2 last{128 - radius, 60};
        for (int step = 1; step <= 12; ++step) {
            const float angle = pi * step / 12;
            const Vector2 point{128 - std::cos(angle) * radius, 60 + std::sin(angle) * radius * 0.55f};
            picture.Line(last, point, 7, Color(0.55f, 0.85f, 1, 1.0f - radius / 170));
            last = point;
        }
    }
    picture.Polygon({{140, 230}, {104, 160}, {126, 160}, {112, 100}, {152, 176}, {130, 176}}, Palette::yellow);
    return picture;
}

Image SuperKick()
{
    Image picture = Blank();
    picture.Polygon(Star({196, 150}, 8, 26, 56, 0.3f), Palette::yellow);
    picture.Rectangle({40, 118, 110, 46}, Palette::teal, 20);
    // The boot overlaps the leg by 18, and the cuff painted next covers the seam.
    picture.Polygon({{132, 108}, {196, 118}, {206, 150}, {190, 176}, {132, 176}}, Palette::navy);
    picture.Rectangle({132, 104, 20, 76}, Palette::orange, 6);
    SpeedLines(picture, {34, 141}, {-1, 0}, 3, Color(1, 1, 1, 0.7f));
    return picture;
}

Image WallClimb()
{
    Image picture = Blank();
    for (int row = 0; row < 7; ++row)
        for (int column = -1; column < 4; ++column)
            picture.Rectangle({16.0f + column * 70 + (row % 2) * 35, 12.0f + row * 34, 66, 30}, Palette::brick, 4);
    // Angle 0 points straight up, so `lean` tips one hand left and the other right. The 1.5 is the
    // middle of fingers 0 to 3, which spread from -0.525 to 0.525 about the lean.
    for (const auto& [palm, lean] : {std::pair(Vector2(86, 150), -0.3f), std::pair(Vector2(166, 96), 0.3f)}) {
        picture.Disc(palm, 26, Palette::teal);
        for (int finger = 0; finger < 4; ++finger) {
            const float angle = lean + (finger - 1.5f) * 0.35f;
            picture.Line(palm, palm + Vector2(std::sin(angle), std::cos(angle)) * 46.0f, 13, Palette::teal);
        }
        picture.Line(palm, palm + Vector2(std::sin(lean - 1.4f), std::cos(lean - 1.4f)) * 36.0f, 13, Palette::teal);
    }
    return picture;
}

Image DominoMask()
{
    Image picture = Blank();
    picture.Polygon({{24, 150},
                     {60, 176},
                     {108, 172},
                     {128, 156},
                     {148, 172},
                     {196, 176},
                     {232, 150},
                     {214, 100},
                     {170, 84},
                     {128, 104},
                     {86, 84},
                     {42, 100}},
                    Palette::violet);
    for (const float x : {84.0f, 172.0f})
        picture.Polygon({{x - 32, 134}, {x, 150}, {x + 30, 132}, {x + 4, 114}}, Palette::white);
    picture.Line({60, 170}, {104, 166}, 4, Color(1, 1, 1, 0.5f));
    return picture;
}

Image Shades()
{
    Image picture = Blank();
    // The arms and the bridge reach in under the frames, which are painted afterwards and cover
    // their ends.
    picture.Line({28, 150}, {8, 164}, 8, Palette::yellow).Line({228, 150}, {248, 164}, 8, Palette::yellow);
    picture.Line({104, 148}, {152, 148}, 8, Palette::yellow);
    for (const float x : {66.0f, 190.0f}) {
        picture.Rectangle({x - 52, 96, 104, 64}, Palette::yellow, 24);
        picture.Gradient({x - 46, 102, 92, 52}, Palette::blue, Palette::sky);
        picture.Line({x - 26, 140}, {x - 6, 116}, 6, Color(1, 1, 1, 0.6f));
    }
    return picture;
}

Image SteelBracers()
{
    Image picture = Blank();
    for (const float x : {76.0f, 180.0f}) {
        picture.Rectangle({x - 40, 40, 80, 176}, Palette::slate, 22)
            .Rectangle({x - 32, 48, 64, 160}, Palette::steel, 18);
        picture.Rectangle({x - 40, 84, 80, 14}, Palette::charcoal, 4)
            .Rectangle({x - 40, 158, 80, 14}, Palette::charcoal, 4);
        // The rivet rows fall below, between and above the bands at 84 to 98 and 158 to 172, so
        // none lands on a band.
        for (const float y : {66.0f, 128.0f, 190.0f})
            picture.Disc({x - 18, y}, 5, Palette::white).Disc({x + 18, y}, 5, Palette::white);
    }
    return picture;
}

void PaintPictures(Output& output)
{
    // A new icon needs a painter without arguments and a row here. The name becomes the file name:
    // "rope" is written to pictures/powers/rope.png.
    const std::pair<const char*, Image (*)()> pictures[] = {
        {"flight", Flight},
        {"blast_proof_flight", BlastProofFlight},
        {"crash_proof_flight", CrashProofFlight},
        {"rope", RopePower},
        {"rope_in_flight", RopeInFlight},
        {"super_landing", SuperLanding},
        {"shockwave_landing", ShockwaveLanding},
        {"super_kick", SuperKick},
        {"wall_climb", WallClimb},
        {"domino_mask", DominoMask},
        {"shades", Shades},
        {"steel_bracers", SteelBracers},
    };
    for (const auto& [name, paint] : pictures)
        output.Write(fmt::format("pictures/powers/{}.png", name), paint().ToPng());
}

const Recipe pictures("pictures/powers", PaintPictures);

} // namespace
} // namespace Content
