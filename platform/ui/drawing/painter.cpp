/*
 * Turns boxes, glyphs and text layouts, given in a drawable's own units, into fans of vertices for
 * a draw list. The constructor reduces the matrix and what is inherited to a flat transform and a
 * number of pixels per unit; the drawing methods use these to place points and to express radii,
 * borders and blurs in pixels. Rounded corners and soft edges add no geometry, since the vertices
 * only carry the measures for them. Fans are added in the order of the calls, and a material
 * counts for the draws that follow it.
 */
#include "platform/ui/drawing/painter.h"

#include "platform/ui/text/glyph_atlas.h"

namespace Platform {
namespace {

/// A plain shape of more pixels than this is worth a draw call of its own, in which no texture is read.
constexpr float largeShapePixels = 40000;
constexpr std::array<Vector2, 4> quadCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

Vector2 PointIn(const Rect& rect, Vector2 share)
{
    return rect.Min() + rect.Size() * share;
}

/// The wedge of `bounds` swept from the top, as a fan about the centre.
std::vector<Vector2> Wedge(const Rect& bounds, float amount, float direction)
{
    // Turns count clockwise from the top for a direction of 1. Dividing the ray by its longer part
    // pushes it from the circle out to the edge of the square: an eighth of a turn gives (1, 1),
    // the top right corner.
    const auto onEdge = [&](float turns) {
        const Vector2 ray(direction * std::sin(2 * pi * turns), std::cos(2 * pi * turns));
        return PointIn(bounds, 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    std::vector<Vector2> points{bounds.Center(), onEdge(0)};
    // The fan needs each corner it sweeps past, or it would cut across it. An amount of 0.3 passes
    // only the corner at 0.125, so its points are the centre, the top middle, the top right corner
    // and the edge at 0.3.
    for (float corner = 0.125f; corner < amount; corner += 0.25f)
        points.push_back(onEdge(corner));
    points.push_back(onEdge(amount));
    return points;
}

/// The corners of the filled part of a box, with `rim` to spare for its soft edge.
std::vector<Vector2> FilledPart(const Box& box, Vector2 rim)
{
    Vector2 min = box.area.Min() - rim;
    Vector2 max = box.area.Max() + rim;
    // Only the cut side moves, and it gets no rim, so the cut is hard while the other sides stay
    // soft. A box from x 0, 200 wide and filled to 0.25 from the left, ends at 50.
    if (box.fillAmount < 1) {
        const Vector2 length = box.area.Size() * box.fillAmount;
        switch (box.fill) {
        case Fill::FromLeft:
            max.x = box.area.x + length.x;
            break;
        case Fill::FromRight:
            min.x = box.area.Max().x - length.x;
            break;
        case Fill::FromBottom:
            max.y = box.area.y + length.y;
            break;
        case Fill::FromTop:
            min.y = box.area.Max().y - length.y;
            break;
        case Fill::Clockwise:
        case Fill::Anticlockwise:
            return Wedge(Rect::FromMinMax(min, max), box.fillAmount, box.fill == Fill::Clockwise ? 1 : -1);
        }
    }
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

} // namespace

// The inheritance is kept by reference and must outlive the painter. The lower bound on the
// lengths keeps divisions by pixelsPerUnit finite when an object is scaled to nothing.
Painter::Painter(DrawList& list, const Matrix4& toWorld, const Inheritance& inheritance)
    : list(list), inheritance(inheritance),
      axes(Vector2(toWorld[0]) * inheritance.scale, Vector2(toWorld[1]) * inheritance.scale),
      origin(Vector2(toWorld[3]) * inheritance.scale + inheritance.shift),
      pixelsPerUnit(Max({Length(axes[0]), Length(axes[1])}, Vector2(negligibleLength))),
      scale(std::min(pixelsPerUnit.x, pixelsPerUnit.y))
{
}

void Painter::Draw(const Box& box)
{
    // The slices are drawn whole, without regard to the fill.
    if (box.texture && box.slices != Vector4(0))
        return DrawSliced(box);

    // A picture gets no rim, in which it would repeat.
    const Vector2 rim = box.texture ? Vector2() : box.blur / 2 + 1.0f / pixelsPerUnit;
    std::vector<UiVertex> corners;
    for (const Vector2& point : FilledPart(box, rim))
        corners.push_back(VertexOf(box, point));
    list.AddFan(StateFor(box), corners);
}

void Painter::Draw(Glyph& glyph, Vector2 pen, float size, const Ink& ink)
{
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const Glyph::Cell& cell = atlas.CellOf(glyph, size * scale);
    const float fieldPixels = GlyphAtlas::fieldWidth * size * scale;
    // Swell and blur must end inside the field, or the edge of the quad would show.
    const float reach = fieldPixels * 0.45f;
    // The blur is at least one pixel, which smooths the edge, and the swell gets what the blur
    // leaves of the reach. With a field of 10 pixels the reach is 4.5, so a blur of 2 allows a
    // swell of up to 3.5.
    const float blur = Clamp(ink.blur * scale, 1, std::max(reach, 1.0f));

    UiVertex vertex{.halfSize = {fieldPixels, 0},
                    .radius = Clamp(reach - blur / 2, 0, ink.swell * scale),
                    .sharpness = 1 / blur,
                    .kind = static_cast<float>(UiVertex::Kind::Glyph),
                    .color = Tinted(ink.color)};
    vertex.borderColor = vertex.color;

    std::array<UiVertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        vertex.position = ToScreen(pen + PointIn(cell.bounds, quadCorners[i]) * size);
        vertex.uv = PointIn(cell.uv, quadCorners[i]);
        corners[i] = vertex;
    }
    list.AddFan({material, atlas, inheritance.clip}, corners);
}

// Each pass covers all glyphs before the next begins, so that the shadow or outline of one letter
// never lies over the face of its neighbour. The alpha of `color` fades all the passes together.
void Painter::Draw(const TextLayout& layout, Vector2 corner, Color color, const TextStyle& style)
{
    const Color dark = Theme::Get().outlineColor * Color::white.WithAlpha(color.a);
    const float outline = style.outline * layout.fontSize;
    const float shadow = style.shadow * layout.fontSize;
    const auto drawAll = [&](Vector2 offset, const Ink& ink) {
        for (const PlacedGlyph& placed : layout.glyphs)
            Draw(*placed.glyph, corner + placed.pen + offset, placed.size, ink);
    };
    if (shadow > 0)
        drawAll({0, -shadow}, {dark.WithAlpha(dark.a * 0.6f), outline, shadow});
    if (outline > 0)
        drawAll({}, {dark, outline});

    for (const PlacedGlyph& placed : layout.glyphs) {
        // A glyph's own colour replaces the text's but still fades with it: alphas of 0.5 and 0.5
        // give 0.25.
        const Color own = placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color;
        Draw(*placed.glyph, corner + placed.pen, placed.size, {own});
    }
}

void Painter::DrawSliced(const Box& box)
{
    const Vector2 low(box.slices[0], box.slices[1]);
    const Vector2 high(box.slices[2], box.slices[3]);
    // Borders that do not fit are shrunk, for each axis apart. Two of 30 in a width of 40 are
    // squeezed by 2/3 to 20 each, and the middle vanishes. The bound of 1 avoids a division by
    // zero where an axis has no borders.
    const Vector2 squeeze = Min(box.area.Size() / Max(low + high, Vector2(1)), Vector2(1));
    const Vector2 texels(box.texture->Width(), box.texture->Height());
    const Vector2 points[] = {box.area.Min(), box.area.Min() + low * squeeze, box.area.Max() - high * squeeze,
                              box.area.Max()};
    const Vector2 uvs[] = {box.uv.Min(), box.uv.Min() + low / texels, box.uv.Max() - high / texels, box.uv.Max()};

    for (int slice = 0; slice < 9; ++slice) {
        std::array<UiVertex, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vector2Int line = Vector2Int(slice % 3, slice / 3) + Vector2Int(quadCorners[i]);
            corners[i] = VertexOf(box, {points[line.x].x, points[line.y].y});
            corners[i].uv = {uvs[line.x].x, uvs[line.y].y};
        }
        list.AddFan(StateFor(box), corners);
    }
}

DrawList::State Painter::StateFor(const Box& box) const
{
    DrawList::State state{material, box.texture, inheritance.clip};
    const Vector2 pixels = box.area.Size() * pixelsPerUnit;
    // An area of 100 by 100 units at 2 pixels per unit comes to exactly 40000 pixels and so keeps
    // its empty texture.
    if (!box.texture && pixels.x * pixels.y < largeShapePixels)
        state.texture = list.Current() ? list.Current()->texture : nullptr; // any will do, so join the open batch
    return state;
}

// The box must have a size on both axes, as `share` divides by it. Only the position is slanted,
// so rounding and picture lean along with the box: at a slant of 0.2 and a height of 100 the top
// moves 10 to the right and the bottom 10 to the left.
UiVertex Painter::VertexOf(const Box& box, Vector2 point) const
{
    const Vector2 share = (point - box.area.Min()) / box.area.Size();
    const Vector2 local = point - box.area.Center();
    const Vector2 halfSize = box.area.Size() / 2.0f * pixelsPerUnit;
    const Color color = Lerp(box.color, box.endColor.value_or(box.color), box.fadesSideways ? share.x : 1 - share.y);
    return {.position = ToScreen(point + Vector2(local.y * box.slant, 0)),
            .uv = PointIn(box.uv, share),
            .local = local * pixelsPerUnit,
            .halfSize = halfSize,
            .radius = std::min({box.radius * scale, halfSize.x, halfSize.y}),
            .border = box.border * scale,
            .sharpness = 1 / std::max(box.blur * scale, 1.0f),
            .kind = static_cast<float>(box.texture ? UiVertex::Kind::Picture : UiVertex::Kind::Shape),
            .color = Tinted(box.hollow ? Color::clear : color),
            .borderColor = Tinted(box.hollow || box.border <= 0 ? color : box.borderColor)};
}

// The weights add up to 1, so white stays white, while pure green becomes a grey of 0.59. The tint
// comes after the greying and therefore still colours a greyed widget.
glm::u8vec4 Painter::Tinted(Color color) const
{
    const float brightness = Dot(color.Rgb(), Vector3(0.3f, 0.59f, 0.11f));
    const Color grey{brightness, brightness, brightness, color.a};
    return (Lerp(color, grey, inheritance.greyness) * inheritance.tint).ToBytes();
}

} // namespace Platform
