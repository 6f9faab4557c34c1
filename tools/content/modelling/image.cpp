/*
 * Paints pictures held as rows of colours from the bottom up, and encodes them as PNG. Rectangle,
 * Line and Polygon give the distance to their edge, Shape turns it into coverage, and Cover blends
 * the brush into the pixels; Disc and Gradient build on Line and Rectangle. Text hands the
 * coverage of its letters straight to Cover. Painting changes the picture in place, so later calls
 * go over earlier ones.
 */
#include "tools/content/modelling/image.h"

#include <stb_image_write.h>
#include <stb_truetype.h>

#include <fstream>

using namespace Platform;

namespace Content {
namespace {

constexpr const char* FontPath = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf";

class Font {
public:
    Font()
    {
        std::ifstream stream(FontPath, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(stream), {});
        // The empty check comes first, because stbtt_InitFont is told no length and would read
        // past an empty buffer.
        if (file.empty() || !stbtt_InitFont(&info, file.data(), 0))
            Fail("cannot read the font {}", FontPath);
    }

    /// In font units.
    float Advance(char letter) const
    {
        int advance = 0;
        stbtt_GetCodepointHMetrics(&info, letter, &advance, nullptr);
        return static_cast<float>(advance);
    }

    /// In font units.
    float CapitalHeight() const
    {
        int top = 0;
        stbtt_GetCodepointBox(&info, 'H', nullptr, nullptr, nullptr, &top);
        return static_cast<float>(top);
    }

    /// How much of each pixel a letter covers, in rows from the top, and where those pixels lie.
    std::pair<Bytes, Rect> Draw(char letter, float scale, Vector2 pen) const
    {
        // Only the fraction in x reaches the rasteriser; the baseline drops to a whole row. A pen
        // at (10.3, 4.7) gives whole (10, 4) and shift 0.3.
        const Vector2 whole = glm::floor(pen);
        const float shift = pen.x - whole.x;
        int left = 0, top = 0, right = 0, bottom = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&info, letter, scale, scale, shift, 0, &left, &top, &right, &bottom);
        const int width = right - left, height = bottom - top;
        Bytes coverage(width * height);
        stbtt_MakeCodepointBitmapSubpixel(&info, coverage.data(), width, height, width, scale, scale, shift, 0, letter);
        // stb_truetype counts y downwards, so the two swap and change sign: top -12 and bottom 0
        // on row 4 give a box from 4 to 16.
        return {coverage, Rect::FromMinMax(whole + Vector2(left, -bottom), whole + Vector2(right, -top))};
    }

private:
    // `info` points into these bytes instead of copying them, so they must stay in place and
    // unchanged while it is used.
    Bytes file;
    stbtt_fontinfo info{};
};

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to)
{
    // The floor of 1e-12 keeps the division defined when both ends coincide, as they do for Disc;
    // the share is then 0.
    const Vector2 along = to - from;
    return Distance(point, Lerp(from, to, Dot(point - from, along) / std::max(LengthSquared(along), 1e-12f)));
}

} // namespace

Image::Image(int width, int height, Color background) : width(width), height(height), pixels(width * height, background)
{
}

void Image::Cover(Rect area, const std::function<float(Vector2)>& coverage, Brush brush)
{
    // Rounds outwards and clips to the picture: x from 2.3 to 5.1 visits columns 2 to 5.
    const int right = std::min(width, CeilToInt(area.Max().x)), top = std::min(height, CeilToInt(area.Max().y));
    for (int y = std::max(0, FloorToInt(area.y)); y < top; ++y) {
        for (int x = std::max(0, FloorToInt(area.x)); x < right; ++x)
            At(x, y) = Lerp(At(x, y), brush.color, coverage({x + 0.5f, y + 0.5f}) * brush.opacity);
    }
}

Image& Image::Shape(Rect area, const std::function<float(Vector2)>& distance, Brush brush)
{
    // Coverage falls from 1 half a pixel inside the edge to 0 half a pixel outside. Pixels that
    // the area doesn't touch have their centres at least that far out, so Cover skips nothing
    // visible.
    Cover(
        area, [&](Vector2 point) { return Clamp01(0.5f - distance(point)); }, brush);
    return *this;
}

Image& Image::Rectangle(Rect area, Brush brush, float cornerRadius)
{
    const auto distance = [&](Vector2 point) {
        // Measured from a box shrunk by the radius, which is taken off again below. In a 10 x 10
        // box with radius 2, a point 4 right of the centre has beyond (1, -3) and distance 1 - 2 =
        // -1.
        const Vector2 beyond = glm::abs(point - area.Center()) - area.Size() / 2.0f + cornerRadius;
        return Length(Max(beyond, Vector2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
    };
    return Shape(area, distance, brush);
}

Image& Image::Gradient(Rect area, Brush bottom, Brush top)
{
    for (float y = Round(area.y); y < Round(area.Max().y); ++y) {
        const float share = InverseLerp(area.y, area.Max().y, y + 0.5f);
        Rectangle({area.x, y, area.width, 1},
                  {Lerp(bottom.color, top.color, share), Lerp(bottom.opacity, top.opacity, share)});
    }
    return *this;
}

Image& Image::Disc(Vector2 center, float radius, Brush brush)
{
    // A line of no length is round, because Line measures from the nearest point of its segment.
    return Line(center, center, 2 * radius, brush);
}

Image& Image::Line(Vector2 from, Vector2 to, float thickness, Brush brush)
{
    const Rect area = Rect::FromMinMax(Min(from, to) - thickness / 2, Max(from, to) + thickness / 2);
    return Shape(
        area, [&](Vector2 point) { return DistanceToSegment(point, from, to) - thickness / 2; }, brush);
}

Image& Image::Polygon(const Outline& corners, Brush brush)
{
    Vector2 min(infinity), max(-infinity);
    for (const Vector2& corner : corners) {
        min = Min(min, corner);
        max = Max(max, corner);
    }
    const auto distance = [&](Vector2 point) {
        float nearest = infinity;
        bool inside = false;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
            nearest = std::min(nearest, DistanceToSegment(point, a, b));
            // Counts the edges crossed on the way right; an odd number means inside. A level edge
            // fails the first test, so the division is never by zero.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
    return Shape(Rect::FromMinMax(min, max), distance, brush);
}

Image& Image::Text(std::string_view text, Rect area, Brush brush)
{
    static const Font font;
    float length = 0;
    for (const char letter : text)
        length += font.Advance(letter);
    // The tighter fit wins: 2000 x 1500 font units in 100 x 30 pixels give min(0.05, 0.02), so the
    // lettering is 40 x 30.
    const float scale = std::min(area.width / length, area.height / font.CapitalHeight());

    Vector2 pen = area.Center() - Vector2(length, font.CapitalHeight()) * (scale / 2);
    for (const char letter : text) {
        const std::pair<Bytes, Rect> glyph = font.Draw(letter, scale, pen);
        const auto coverage = [&](Vector2 point) {
            const Rect& box = glyph.second;
            // The glyph's rows run from the top, so y is counted down from the box's upper edge.
            return glyph
                       .first[FloorToInt(box.Max().y - point.y) * RoundToInt(box.width) + FloorToInt(point.x - box.x)] /
                   255.0f;
        };
        Cover(glyph.second, coverage, brush);
        pen.x += font.Advance(letter) * scale;
    }
    return *this;
}

Image& Image::Apply(const std::function<Color(Vector2, Color)>& paint)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            At(x, y) = paint({x + 0.5f, y + 0.5f}, At(x, y));
    }
    return *this;
}

Image& Image::Grain(float amount, float size, int seed)
{
    // A whole number of cells spans the picture, which lets it tile: width 64 and size 10 give 6
    // columns.
    const int columns = std::max(1, RoundToInt(width / size)), rows = std::max(1, RoundToInt(height / size));
    RandomGenerator random(seed);
    std::vector<float> lattice(columns * rows);
    for (float& value : lattice)
        value = random.Range(-amount, amount);

    return Apply([&](Vector2 point, Color color) {
        const Vector2 cell = point * Vector2(columns, rows) / Vector2(width, height);
        const Vector2 blend = glm::smoothstep(Vector2(0), Vector2(1), glm::fract(cell));
        const int x = FloorToInt(cell.x), y = FloorToInt(cell.y);
        const auto along = [&](int row) {
            // The last cell's far side wraps to row and column 0, which joins opposite edges and
            // keeps the index inside the lattice.
            const float* values = &lattice[row % rows * columns];
            return Lerp(values[x % columns], values[(x + 1) % columns], blend.x);
        };
        return Palette::Shade(color, 1 + Lerp(along(y), along(y + 1), blend.y));
    });
}

Image& Image::Paste(const Image& other, int x, int y)
{
    // Skips what would fall outside: with x = -3, column 3 is the first copied and lands at 0.
    for (int row = std::max(0, -y); row < std::min(other.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(other.width, width - x); ++column)
            At(x + column, y + row) = other.At(column, row);
    }
    return *this;
}

Bytes Image::ToPng() const
{
    std::vector<glm::u8vec4> rows;
    rows.reserve(pixels.size());
    // PNG starts with the top row, while the pixels start with the bottom one.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            rows.push_back(At(x, y).ToBytes());
    }
    Bytes png;
    const auto append = [](void* target, void* data, int size) {
        std::copy_n(static_cast<const std::uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(target)));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rows.data(), width * 4))
        Fail("cannot encode a picture of {} x {}", width, height);
    return png;
}

} // namespace Content
