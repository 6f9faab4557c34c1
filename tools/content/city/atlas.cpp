/*
 * Paints two textures, one for ground and one for facades, as stacks of horizontal bands, and
 * tells callers where each band lies. A Layout lists the bands from the bottom up and is the one
 * source for both sides: painting asks it for pixel rows, and the Band functions ask it for
 * fractions of the atlas height. Paint gives each painter a Painter that works in metres from the
 * band's bottom left, then repeats the band's edge rows into its padding. Changing a layout
 * therefore moves the bands in the image and in the coordinates together, and images made earlier
 * no longer fit.
 */
#include "tools/content/city/atlas.h"

using namespace Platform;

namespace Content::City {
namespace {

constexpr int groundPixelsPerMetre = 16;
constexpr int facadePixelsPerMetre = 32;
// Both atlases are 16 m wide: 256 pixels at 16 per metre, and 512 at 32. Patterns whose step
// divides 16 m, such as 4, 3.2 or 0.8, meet themselves at the right edge.
constexpr int groundWidth = 256;
constexpr int facadeWidth = 512;
// The bands and their padding must fit in this. The ground takes 1280 rows of bands and 11 times
// 64 of padding, 1984 in all; the facades take 1878 and 10 times 16, 2038 in all, which leaves 10
// rows free.
constexpr int atlasHeight = 2048;

struct Layout {
    std::vector<std::pair<int, float>> bands; ///< the key of each band and its metres across, from the bottom
    int pixelsPerMetre;
    int padding; ///< pixels repeated above and below a band, so that smaller mipmaps do not bleed between bands

    /// The pixel rows of a band, padding left out.
    std::pair<int, int> Rows(int key) const
    {
        int y = 0;
        for (const auto& [k, metres] : bands) {
            const int height = static_cast<int>(std::round(metres * static_cast<float>(pixelsPerMetre)));
            y += padding;
            if (k == key)
                return {y, y + height};
            y += height + padding;
        }
        // Nothing is returned after this, so Fail must not come back.
        Fail("no band {}", key);
    }

    Band Of(int key) const
    {
        const auto [from, to] = Rows(key);
        // Measured from the rounded rows, not taken from the list, so that it fits what was
        // painted: Brick asks for 9.6 m, gets 307 rows, and is reported as 9.59375 m.
        const float metres = static_cast<float>(to - from) / static_cast<float>(pixelsPerMetre);
        return {static_cast<float>(from) / atlasHeight, static_cast<float>(to) / atlasHeight, metres};
    }
};

const Layout& GroundLayout()
{
    static const Layout layout{{{int(Surface::Road), 8},
                                {int(Surface::Carriageway), 6.5f},
                                {int(Surface::Zebra), 4},
                                {int(Surface::Asphalt), 8},
                                {int(Surface::Pavement), 4},
                                {int(Surface::Grass), 8},
                                {int(Surface::Sand), 8},
                                {int(Surface::Plaza), 8},
                                {int(Surface::Helipad), 16},
                                {int(Surface::Concrete), 8},
                                {int(Surface::YardEdge), 1.5f}},
                               groundPixelsPerMetre,
                               32};
    return layout;
}

// These share one list of keys with the Facade values, and Rows takes the first match, so they
// must differ from all of those values.
constexpr int shopKey = 100, billboardKey = 101, signKey = 102;

const Layout& FacadeLayout()
{
    static const Layout layout{{{int(Facade::Glass), 10.5f},
                                {int(Facade::Office), 10.5f},
                                {int(Facade::Brick), 9.6f},
                                {shopKey, 4.5f},
                                {int(Facade::House), 3},
                                {int(Facade::Warehouse), 8},
                                {int(Facade::Plain), 4},
                                {int(Facade::Container), 2.6f},
                                {billboardKey, 4},
                                {signKey, 2}},
                               facadePixelsPerMetre,
                               8};
    return layout;
}

/// A band being painted in metres, with (0, 0) at its bottom left.
class Painter {
public:
    // The image is held by reference, so a copy of a Painter still paints the same image. Padding
    // matters to Pad alone.
    Painter(Image& image, std::pair<int, int> rows, int pixelsPerMetre, int padding = 0)
        : image(image), bottom(rows.first), top(rows.second), scale(static_cast<float>(pixelsPerMetre)),
          padding(padding)
    {
    }

    // Nothing is clipped to the band here: a box that reaches past Height() lands in the rows
    // above it.
    Rect Area(float x, float y, float w, float h) const
    {
        return {x * scale, static_cast<float>(bottom) + y * scale, w * scale, h * scale};
    }
    float Width() const { return static_cast<float>(image.Width()) / scale; }
    float Height() const { return static_cast<float>(top - bottom) / scale; }

    void Fill(Color color) { Box(0, 0, Width(), Height(), color); }
    void Box(float x, float y, float w, float h, Color color, float radius = 0)
    {
        image.Rectangle(Area(x, y, w, h), Brush(color), radius * scale);
    }
    /// A box repeated every `step` metres along the band.
    void Boxes(float x, float step, float y, float w, float h, Color color)
    {
        for (float at = x; at < Width(); at += step)
            Box(at, y, w, h, color);
    }
    void Text(std::string_view text, float x, float y, float w, float h, Color color)
    {
        image.Text(text, Area(x, y, w, h), Brush(color));
    }
    /// Varies the band's brightness in blotches; only its own rows change.
    void Grain(float amount, float size, int seed)
    {
        Image grain(image.Width(), top - bottom, Color::white);
        grain.Grain(amount, size * scale, seed);
        // The blotches are made in an image of the band's own size and multiplied in. Alpha is put
        // back afterwards, since alpha 0 marks glass and must survive.
        for (int y = bottom; y < top; ++y)
            for (int x = 0; x < image.Width(); ++x) {
                Color& pixel = image.At(x, y);
                const float a = pixel.a;
                pixel = (pixel * grain.At(x, y - bottom)).WithAlpha(a);
            }
    }
    /// Shades each pixel of the band by the factor that `shade` gives for its place in metres.
    void Shade(const std::function<float(Vector2)>& shade)
    {
        for (int y = bottom; y < top; ++y)
            for (int x = 0; x < image.Width(); ++x) {
                Color& pixel = image.At(x, y);
                // Sampled at pixel centres, so at 16 pixels per metre the first pixel is at
                // 0.03125 m. Alpha is kept, as in Grain.
                pixel = Palette::Shade(pixel, shade({(static_cast<float>(x) + 0.5f) / scale,
                                                     (static_cast<float>(y - bottom) + 0.5f) / scale}))
                            .WithAlpha(pixel.a);
            }
    }
    /// Copies the band's edge rows into its padding.
    void Pad()
    {
        // For rows 32 to 160 with a padding of 32, rows 0 to 31 repeat row 32 and rows 160 to 191
        // repeat row 159. This also paints over whatever a painter spilled into the padding.
        for (int k = 1; k <= padding; ++k)
            for (int x = 0; x < image.Width(); ++x) {
                if (bottom - k >= 0)
                    image.At(x, bottom - k) = image.At(x, bottom);
                if (top - 1 + k < image.Height())
                    image.At(x, top - 1 + k) = image.At(x, top - 1);
            }
    }

private:
    Image& image;
    int bottom;
    int top;
    float scale;
    int padding;
};

// Alpha 0 marks a pane as glass here and does not hide its colour. This needs Rectangle to write
// the colour as it is; blended by its alpha, it would leave no trace.
constexpr Color glass = Color::Hex(0x2c4a66, 0);
constexpr Color mortar = Color::Hex(0xd8d2c8);
constexpr Color white = Color::Hex(0xf6f4ef);
constexpr Color line = Color::Hex(0xeeeeea);

void PaintRoad(Painter p)
{
    p.Fill(Palette::asphalt);
    p.Grain(0.12f, 0.6f, 1);
    // The edge lines mirror each other, at 0.35 to 0.5 m and 7.5 to 7.65 m of the 8 m band, and
    // the dashes lie around the middle at 4 m. A dash of 2.2 m and a gap of 1.8 m repeat four
    // times in 16 m.
    p.Box(0, 0.35f, p.Width(), 0.15f, line);
    p.Box(0, p.Height() - 0.5f, p.Width(), 0.15f, line);
    p.Boxes(0, 4, p.Height() / 2 - 0.08f, 2.2f, 0.16f, line);
}

void PaintCarriageway(Painter p)
{
    p.Fill(Palette::asphalt);
    p.Grain(0.12f, 0.6f, 2);
    // The markings are not symmetric, so the band has a direction: yellow line at the bottom,
    // dashes near the middle, white edge line at the top.
    p.Box(0, 0.2f, p.Width(), 0.16f, Palette::yellow);
    p.Boxes(0, 4, 2.96f, 2.2f, 0.14f, line);
    p.Box(0, 6.05f, p.Width(), 0.15f, line);
}

void PaintZebra(Painter p)
{
    p.Fill(Palette::asphalt);
    p.Grain(0.12f, 0.6f, 3);
    // Starting at 0.25 m leaves half a gap at either end, since the last stripe ends at 15.75 m.
    // Repeated side by side, the halves make up a full 0.5 m gap.
    p.Boxes(0.25f, 1, 0.5f, 0.5f, 3, line);
}

void PaintPavement(Painter p)
{
    p.Fill(Color::Hex(0x9f9a92));
    // Slabs of 0.94 m on a 1 m grid leave joints of 0.06 m in the fill colour. The top row starts
    // at 3.3 m and runs past the 4 m band into the padding, which Pad then overwrites.
    for (float x = 0; x < p.Width(); x += 1)
        for (float y = 0.3f; y < p.Height(); y += 1)
            p.Box(x + 0.03f, y + 0.03f, 0.94f, 0.94f,
                  Palette::Shade(Palette::concrete, 1.0f + 0.04f * std::sin(x * 7 + y * 3)));
    // The kerb, in the 0.3 m left free below the slabs.
    p.Box(0, 0, p.Width(), 0.28f, Color::Hex(0xd9d4cb));
    p.Grain(0.08f, 0.4f, 4);
}

void PaintGrass(Painter p)
{
    p.Fill(Palette::grass);
    // Broad patches first, then fine texture over them.
    p.Grain(0.25f, 1.5f, 5);
    p.Grain(0.12f, 0.25f, 6);
}

void PaintSand(Painter p)
{
    p.Fill(Palette::sand);
    // Wind ripples: soft crests that wander, thin out and gather in drifts. Every term repeats with the band both ways,
    // so that the strips of the beach run on into each other without a seam.
    const float width = p.Width(), height = p.Height();
    p.Shade([=](Vector2 at) {
        // Both angles make one full turn across the band, so their factors below must stay whole
        // numbers: 2.5 * u would end half a turn off and show a seam.
        const float u = at.x / width * glm::two_pi<float>(), v = at.y / height * glm::two_pi<float>();
        const float wander = 0.45f * std::sin(3 * u + v) + 0.2f * std::sin(8 * u + 2 * v + 1.3f);
        // Seven ripples over the height, bent by `wander`. The cube keeps values within 0 to 1 but
        // narrows the bright part, leaving thin crests between wide troughs.
        const float crest = std::pow(0.5f + 0.5f * std::sin(7 * v + 5 * wander), 3.0f);
        const float drift = 0.5f + 0.5f * std::sin(2 * u + std::sin(v) * 1.5f) * std::sin(u + 2 * v + 0.7f);
        // Crest and drift both lie within 0 to 1, so the factor stays between 0.96, on a crest in
        // a full drift, and 1.03, in a trough there.
        return 1.0f - 0.07f * crest * drift + 0.03f * drift;
    });
    p.Grain(0.08f, 1.6f, 7);
    p.Grain(0.05f, 0.25f, 12);
}

void PaintPlaza(Painter p)
{
    p.Fill(Color::Hex(0xa89c8c));
    for (float y = 0; y < p.Height(); y += 2)
        for (float x = (static_cast<int>(y / 2) % 2) ? 1.0f : 0.0f; x < p.Width() + 2; x += 2)
            p.Box(x + 0.04f, y + 0.04f, 1.92f, 1.92f,
                  Palette::Shade(Palette::cream, 0.86f + 0.05f * std::sin(x * 1.7f + y)));
    p.Grain(0.08f, 0.7f, 8);
}

void PaintAsphalt(Painter p)
{
    p.Fill(Palette::asphalt);
    p.Grain(0.14f, 1.2f, 9);
}

void PaintConcrete(Painter p)
{
    p.Fill(Color::Hex(0x9d9a94));
    // Joints every 4 m across and one at half the height of the 8 m band give slabs 4 m square.
    p.Boxes(0, 4, 0, 0.06f, p.Height(), Color::Hex(0x85827c));
    p.Box(0, 4, p.Width(), 0.06f, Color::Hex(0x85827c));
    p.Grain(0.14f, 1.0f, 10);
}

/// Where a yard meets the pavement: a row of kerb stones, then a painted line, the rest the yard's concrete.
void PaintYardEdge(Painter p)
{
    // The same fill colour and grain settings as PaintConcrete, so that the edge matches the yard
    // it borders.
    p.Fill(Color::Hex(0x9d9a94));
    for (float x = 0; x < p.Width(); x += 0.8f)
        p.Box(x + 0.03f, 0.03f, 0.74f, 0.3f, Palette::Shade(Color::Hex(0xbab5ac), 1.0f + 0.05f * std::sin(x * 5.3f)));
    p.Box(0, 0.36f, p.Width(), 0.05f, Color::Hex(0x85827c));
    p.Box(0, 0.62f, p.Width(), 0.12f, Palette::Shade(Palette::yellow, 0.9f));
    p.Grain(0.14f, 1.0f, 10);
}

void PaintHelipad(Painter p)
{
    p.Fill(Color::Hex(0x7d8078));
    // A box whose radius is half its side is a circle. The second one, 12.8 m inside 14 m around
    // the same centre at (8, 8), leaves a yellow ring 0.6 m wide.
    p.Box(1, 1, 14, 14, Palette::yellow, 7);
    p.Box(1.6f, 1.6f, 12.8f, 12.8f, Color::Hex(0x7d8078), 6.4f);
    p.Text("H", 4, 3.5f, 8, 9, white);
    p.Grain(0.08f, 1.0f, 11);
}

void PaintGlass(Painter p)
{
    p.Fill(white);
    // Three floors of 3.5 m fill the 10.5 m band. On each, glass runs from 0.9 to 3.35 m, and the
    // white left above and below it forms the strip between floors.
    const float floor = 3.5f;
    for (float y = 0; y < p.Height(); y += floor) {
        p.Box(0, y + 0.9f, p.Width(), floor - 1.05f, glass);
        p.Boxes(0, 1.6f, y + 0.9f, 0.1f, floor - 1.05f, white);
    }
}

void PaintOffice(Painter p)
{
    p.Fill(white);
    p.Grain(0.06f, 1, 12);
    for (float y = 0; y < p.Height(); y += 3.5f) {
        // Painted from back to front: the frame, the glass set 0.1 m inside it, then the bar down
        // the middle. Swapping them would bury the glass. Five windows, 3.2 m apart, fit the
        // width.
        p.Boxes(0.6f, 3.2f, y + 0.95f, 2.0f, 1.9f, Palette::Shade(white, 0.75f));
        p.Boxes(0.7f, 3.2f, y + 1.05f, 1.8f, 1.7f, glass);
        p.Boxes(1.58f, 3.2f, y + 1.05f, 0.06f, 1.7f, Palette::Shade(white, 0.75f));
    }
}

void PaintBrick(Painter p)
{
    p.Fill(mortar);
    for (float y = 0; y < p.Height(); y += 0.25f) {
        // Odd courses start a quarter of a metre to the left, which staggers the bricks and leaves
        // half a brick at both ends. The step of 0.25 is exact in binary, so the division gives a
        // whole course number.
        const float shift = (static_cast<int>(y / 0.25f) % 2) ? 0.25f : 0.0f;
        for (float x = -shift; x < p.Width(); x += 0.5f)
            p.Box(x + 0.02f, y + 0.02f, 0.46f, 0.21f,
                  Palette::Shade(white, 0.8f + 0.08f * std::sin(x * 13.1f + y * 7.3f) * std::cos(x * 3.7f)));
    }
    // The margin keeps a fourth row of windows from starting at the very top. The band is 9.59375
    // m high and the fourth row would start at about 9.6 m, too close to leave to rounding.
    for (float y = 0; y < p.Height() - 0.5f; y += 3.2f) {
        p.Boxes(0.9f, 3.2f, y + 0.8f, 1.4f, 2.1f, Palette::Shade(white, 1.05f));
        p.Boxes(1.0f, 3.2f, y + 0.9f, 1.2f, 1.8f, glass);
        p.Boxes(1.57f, 3.2f, y + 0.9f, 0.06f, 1.8f, Palette::Shade(white, 1.05f));
        // The sill overlaps the foot of the frame, and the lintel sits on its top at 2.9 m, so
        // both come after the frame.
        p.Boxes(0.8f, 3.2f, y + 0.7f, 1.6f, 0.12f, Palette::Shade(white, 0.7f));
        p.Boxes(0.85f, 3.2f, y + 2.9f, 1.5f, 0.2f, Palette::Shade(white, 1.1f));
    }
}

/// Something behind a shop's glass: it shows through the window, and the window's sheen lies over it.
Color Shown(Color color)
{
    return color.WithAlpha(0);
}

/// Counter and cups under warm lamps.
void PaintCafe(Painter& p, float x)
{
    p.Box(x, 0.6f, 1.95f, 0.55f, Shown(Palette::wood));
    p.Box(x, 1.12f, 1.95f, 0.06f, Shown(Palette::cream));
    for (const float at : {0.2f, 0.55f, 0.9f})
        p.Box(x + at, 1.18f, 0.16f, 0.14f, Shown(white), 0.03f);
    p.Box(x + 1.35f, 1.18f, 0.42f, 0.3f, Shown(Palette::coral), 0.1f);
    for (const float at : {0.45f, 1.45f}) {
        p.Box(x + at, 2.15f, 0.02f, 0.45f, Shown(Palette::charcoal));
        // The shade reaches 0.13 m to either side of its cord's centre, and is drawn later to
        // cover the cord's lower end.
        p.Box(x + at - 0.12f, 2.0f, 0.26f, 0.18f, Shown(Palette::yellow), 0.09f);
    }
}

/// Shelves of spines in every colour.
void PaintBooks(Painter& p, float x)
{
    static constexpr std::array<Color, 7> spines{Palette::red,    Palette::blue,  Palette::yellow, Palette::green,
                                                 Palette::violet, Palette::coral, Palette::cream};
    // The count runs on from shelf to shelf, so that the shelves do not repeat one another.
    int book = 0;
    for (const float shelf : {0.7f, 1.3f, 1.9f}) {
        p.Box(x, shelf - 0.05f, 1.95f, 0.05f, Shown(Palette::wood));
        for (float at = 0.04f; at < 1.85f; ++book) {
            // Widths cycle through 0.07, 0.11 and 0.15 m, and heights through four values up to
            // 0.42 m, which stays under the next shelf 0.6 m higher. Fifteen books fill a shelf,
            // the last ending at about 1.90 m of the 1.95 m.
            const float width = 0.07f + 0.04f * static_cast<float>(book * 7 % 3);
            const float height = 0.3f + 0.04f * static_cast<float>(book * 5 % 4);
            // Steps of 3 through 7 colours visit all of them before one returns: 0, 3, 6, 2, 5, 1,
            // 4.
            p.Box(x + at, shelf, width, height, Shown(spines[static_cast<std::size_t>(book * 3) % spines.size()]));
            at += width + 0.015f;
        }
    }
}

/// A pie on the counter, and the menu on the wall behind.
void PaintPizza(Painter& p, float x)
{
    p.Box(x, 0.6f, 1.95f, 0.5f, Shown(Palette::brick));
    p.Box(x, 1.07f, 1.95f, 0.06f, Shown(Palette::cream));
    // A radius of half the height rounds the ends fully; the cheese lies inside the crust and the
    // slices on top, so the order matters.
    p.Box(x + 0.35f, 1.13f, 0.7f, 0.22f, Shown(Palette::orange), 0.11f);
    p.Box(x + 0.42f, 1.17f, 0.56f, 0.14f, Shown(Palette::yellow), 0.07f);
    for (const float at : {0.5f, 0.68f, 0.86f})
        p.Box(x + at, 1.2f, 0.07f, 0.07f, Shown(Palette::red), 0.035f);
    p.Box(x + 0.2f, 1.65f, 1.55f, 0.65f, Shown(Palette::charcoal));
    for (const float row : {1.78f, 1.94f, 2.1f})
        p.Box(x + 0.32f, row, 1.1f, 0.05f, Shown(Palette::cream));
}

/// Pairs of shoes on two glass shelves, and one on a stand.
void PaintShoes(Painter& p, float x)
{
    static constexpr std::array<Color, 5> shoes{Palette::red, white, Palette::navy, Palette::teal, Palette::brown};
    int pair = 0;
    for (const float shelf : {1.2f, 1.8f}) {
        p.Box(x + 0.1f, shelf - 0.04f, 1.75f, 0.04f, Shown(Palette::sky));
        // Four pairs fit a shelf, at 0.18, 0.63, 1.08 and 1.53 m, and the last ends level with the
        // shelf at 1.85 m. With five colours, the upper shelf begins on the fifth.
        for (float at = 0.18f; at < 1.6f; at += 0.45f, ++pair)
            p.Box(x + at, shelf, 0.32f, 0.13f, Shown(shoes[static_cast<std::size_t>(pair) % shoes.size()]), 0.05f);
    }
    p.Box(x + 0.7f, 0.6f, 0.55f, 0.4f, Shown(Palette::cream));
    p.Box(x + 0.8f, 1.0f, 0.36f, 0.14f, Shown(Palette::yellow), 0.05f);
}

void PaintShops(Painter p)
{
    // The three arrays go by shop number, so a shop's colour, name and display must stay at the
    // same index. Four shops of 4 m fill the width.
    static constexpr std::array<Color, 4> awnings{Palette::red, Palette::teal, Palette::yellow, Palette::violet};
    static constexpr std::array<std::string_view, 4> names{"CAFE", "BOOKS", "PIZZA", "SHOES"};
    static constexpr std::array<void (*)(Painter&, float), 4> displays{PaintCafe, PaintBooks, PaintPizza, PaintShoes};
    constexpr Color frame = Palette::charcoal;
    constexpr Color inside = Color::Hex(0x5a4536, 0); // a warm, lit room behind the glass
    p.Fill(Color::Hex(0xe8e2d6));
    for (int shop = 0; shop < 4; ++shop) {
        const float x = static_cast<float>(shop) * 4;
        // The frame, the riser under the window, and the window with its goods.
        p.Box(x + 0.35f, 0, 3.3f, 2.9f, frame);
        p.Box(x + 0.45f, 0.1f, 1.95f, 0.42f, Palette::Shade(awnings[shop], 0.45f));
        // The room is painted first, the goods over it, and the bar at 2.33 m last, so that it
        // crosses in front of them.
        p.Box(x + 0.45f, 0.6f, 1.95f, 2.2f, inside);
        displays[shop](p, x + 0.45f);
        p.Box(x + 0.45f, 2.33f, 1.95f, 0.05f, frame);
        // The door, glazed above its handle.
        p.Box(x + 2.5f, 0, 1.05f, 2.65f, Palette::brown);
        p.Box(x + 2.62f, 1.15f, 0.81f, 1.35f, inside);
        p.Box(x + 2.62f, 0.15f, 0.81f, 0.85f, Palette::Shade(Palette::brown, 0.8f));
        p.Box(x + 2.66f, 1.0f, 0.16f, 0.06f, Palette::yellow);
        for (float s = 0; s < 3.3f; s += 0.55f)
            p.Box(x + 0.35f + s, 2.9f, 0.28f, 0.5f, awnings[shop]);
        // The sign board ends at 4.35 m, within the 4.5 m band.
        p.Box(x + 0.35f, 3.45f, 3.3f, 0.9f, Palette::Shade(awnings[shop], 0.6f));
        p.Text(names[shop], x + 0.5f, 3.55f, 3.0f, 0.7f, white);
    }
}

void PaintHouse(Painter p)
{
    p.Fill(white);
    for (float y = 0; y < p.Height(); y += 0.22f)
        p.Box(0, y, p.Width(), 0.03f, Palette::Shade(white, 0.82f));
    p.Boxes(1.2f, 4, 0.9f, 1.3f, 1.3f, Palette::Shade(white, 1.1f));
    p.Boxes(1.3f, 4, 1.0f, 1.1f, 1.1f, glass);
    // Shutters stand 0.05 m clear of the window frame on both sides: the frame spans 1.2 to 2.5 m,
    // they end at 1.15 m and begin at 2.55 m.
    p.Boxes(0.75f, 4, 0.9f, 0.4f, 1.3f, Palette::Shade(Palette::green, 1.6f));
    p.Boxes(2.55f, 4, 0.9f, 0.4f, 1.3f, Palette::Shade(Palette::green, 1.6f));
}

void PaintWarehouse(Painter p)
{
    p.Fill(white);
    for (float x = 0; x < p.Width(); x += 0.3f)
        p.Box(x, 0, 0.12f, p.Height(), Palette::Shade(white, 0.86f));
    // A darker strip from 6.2 to 7.2 m, with panes set 0.1 m inside it above and below.
    p.Box(0, 6.2f, p.Width(), 1.0f, Palette::Shade(white, 0.7f));
    p.Boxes(0.2f, 2, 6.3f, 1.6f, 0.8f, glass);
    // One door, 5 m wide, for the whole 16 m, painted over the ribs and then given its slats.
    p.Box(3, 0, 5, 4.6f, Palette::Shade(white, 0.72f));
    for (float y = 0.2f; y < 4.5f; y += 0.3f)
        p.Box(3.1f, y, 4.8f, 0.08f, Palette::Shade(white, 0.6f));
    // Painted last, so the base runs across the foot of the door too.
    p.Box(0, 0, p.Width(), 0.3f, Palette::Shade(white, 0.6f));
}

void PaintPlain(Painter p)
{
    p.Fill(white);
    p.Grain(0.12f, 0.8f, 13);
}

void PaintContainer(Painter p)
{
    p.Fill(white);
    for (float x = 0; x < p.Width(); x += 0.32f)
        p.Box(x, 0.15f, 0.14f, p.Height() - 0.3f, Palette::Shade(white, 0.8f));
    // The rails cover the full width below and above the ribs, which stop 0.15 m short of both
    // edges.
    p.Box(0, 0, p.Width(), 0.15f, Palette::Shade(white, 0.6f));
    p.Box(0, p.Height() - 0.15f, p.Width(), 0.15f, Palette::Shade(white, 0.6f));
}

void PaintBillboards(Painter p)
{
    // No fill is needed: two posters of 8 by 4 m cover the band, each taking half of its width.
    p.Box(0, 0, 8, 4, Palette::orange);
    p.Box(0, 0, 8, 1.4f, Palette::red);
    // A radius of half the width rounds the top and bottom into half circles.
    p.Box(5.6f, 1.6f, 1.6f, 2.2f, Palette::yellow, 0.8f);
    p.Text("SUNNY SODA", 0.4f, 1.9f, 5, 1.4f, white);
    p.Text("ICE COLD", 0.6f, 0.3f, 4, 0.8f, Palette::yellow);
    p.Box(8, 0, 8, 4, Palette::navy);
    p.Box(8, 0, 8, 0.6f, Palette::pink);
    p.Text("NEON FM", 8.6f, 1.6f, 6.8f, 1.8f, Palette::pink);
    p.Text("101.5", 9.6f, 0.7f, 4.8f, 0.8f, white);
}

void PaintSigns(Painter p)
{
    // Four signs of 4 by 2 m side by side cover the band, so there is no fill here either.
    p.Box(0, 0, 4, 2, Palette::red);
    p.Text("HOSPITAL", 0.2f, 0.45f, 3.6f, 1.1f, white);
    p.Box(4, 0, 4, 2, Palette::blue);
    p.Text("POLICE", 4.2f, 0.45f, 3.6f, 1.1f, white);
    p.Box(8, 0, 4, 2, Palette::ink);
    p.Text("CLUB 77", 8.2f, 0.45f, 3.6f, 1.1f, Palette::pink);
    p.Box(12, 0, 4, 2, Palette::green);
    p.Text("METRO", 12.2f, 0.45f, 3.6f, 1.1f, white);
}

// The key type is a parameter because the ground uses Surface values alone, while the facades mix
// Facade values with the three extra keys and so pass plain ints.
template <class Key>
Image Paint(const Layout& layout, int width, const std::vector<std::pair<Key, void (*)(Painter)>>& painters)
{
    // Rows that no band or padding covers keep this colour, as would a band without a painter.
    Image image(width, atlasHeight, Palette::concrete);
    for (const auto& [key, paint] : painters) {
        const Painter painter(image, layout.Rows(static_cast<int>(key)), layout.pixelsPerMetre);
        paint(painter);
        // Runs after the painter, as it copies the finished edge rows. A key that the layout does
        // not list fails in Rows.
        Painter(image, layout.Rows(static_cast<int>(key)), layout.pixelsPerMetre, layout.padding).Pad();
    }
    return image;
}

} // namespace

// Like the functions below, it reads the layout that the atlas is painted from and needs no image
// to be made first. A surface that is not in the layout fails.
Band GroundBand(Surface surface)
{
    return GroundLayout().Of(static_cast<int>(surface));
}

Band FacadeBand(Facade facade)
{
    return FacadeLayout().Of(static_cast<int>(facade));
}

Band ShopBand()
{
    return FacadeLayout().Of(shopKey);
}

Band BillboardBand()
{
    return FacadeLayout().Of(billboardKey);
}

Band SignBand()
{
    return FacadeLayout().Of(signKey);
}

Image GroundAtlas()
{
    return Paint<Surface>(GroundLayout(), groundWidth,
                          {{Surface::Road, PaintRoad},
                           {Surface::Carriageway, PaintCarriageway},
                           {Surface::Zebra, PaintZebra},
                           {Surface::Asphalt, PaintAsphalt},
                           {Surface::Pavement, PaintPavement},
                           {Surface::Grass, PaintGrass},
                           {Surface::Sand, PaintSand},
                           {Surface::Plaza, PaintPlaza},
                           {Surface::Helipad, PaintHelipad},
                           {Surface::Concrete, PaintConcrete},
                           {Surface::YardEdge, PaintYardEdge}});
}

// Every key here must be listed in FacadeLayout; its place in the atlas comes from there and not
// from the order of this list.
Image FacadeAtlas()
{
    return Paint<int>(FacadeLayout(), facadeWidth,
                      {{int(Facade::Glass), PaintGlass},
                       {int(Facade::Office), PaintOffice},
                       {int(Facade::Brick), PaintBrick},
                       {shopKey, PaintShops},
                       {int(Facade::House), PaintHouse},
                       {int(Facade::Warehouse), PaintWarehouse},
                       {int(Facade::Plain), PaintPlain},
                       {int(Facade::Container), PaintContainer},
                       {billboardKey, PaintBillboards},
                       {signKey, PaintSigns}});
}

} // namespace Content::City
