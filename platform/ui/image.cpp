/*
 * Paints an image widget by choosing between a box and an icon glyph and handing it to the
 * painter, with any shadow drawn first so that it lies beneath. The second component here works
 * once per late frame: it compares the size of the image's render texture with the area covered on
 * the screen and resizes it when they differ.
 */
#include "platform/ui/image.h"

#include "platform/ui/drawing/painter.h"
#include "platform/ui/theme.h"

namespace Platform {
namespace {

constexpr float shadowDrop = 0.3f; ///< as a share of its width

// The smaller of the two ratios decides: a shape of 50 by 50 in an area of 200 by 100 is scaled by
// 2 to 100 by 100 and centred. A shape without a width or height would divide by zero, so it gets
// the whole area.
Rect FitInside(const Rect& area, Vector2 shape)
{
    if (shape.x <= 0 || shape.y <= 0)
        return area;
    const Vector2 half = shape * std::min(area.width / shape.x, area.height / shape.y) / 2.0f;
    return Rect::FromMinMax(area.Center() - half, area.Center() + half);
}

} // namespace

REGISTER_CLASS(Image, Graphic);
REGISTER_CLASS(RenderTextureSizer, WidgetPart);

void Image::Describe(TypeInfo<Image>& type)
{
    type.Field("sprite", &Image::sprite)
        .Field("texture", &Image::texture)
        .Field("icon", &Image::icon)
        .Field("keepsAspect", &Image::keepsAspect)
        .Field("material", &Image::material)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fill", &Image::fill)
        .Field("radius", &Image::radius)
        .Field("ring", &Image::ring)
        .Field("border", &Image::border)
        .Field("borderColor", &Image::borderColor)
        .Field("shade", &Image::shade)
        .Field("fadeTo", &Image::fadeTo)
        .Field("fadesSideways", &Image::fadesSideways)
        .Field("shadow", &Image::shadow)
        .Field("shadowColor", &Image::shadowColor)
        .Field("slant", &Image::slant);
}

void Image::Paint(Painter& painter) const
{
    const Rect area = GetWidget().Area();
    // A clear colour alone does not end the painting, since a border or the far end of a fade may
    // still be visible.
    if (area.IsEmpty() || !(fillAmount > 0) || (color.a <= 0 && border <= 0 && !fadeTo))
        return;
    // This comes before either way of painting, so the shadow and the icon use the material too.
    painter.UseMaterial(material);
    if (!sprite && !texture && !icon.empty())
        return PaintIcon(painter, area);

    Box box{.area = area, .color = color, .radius = radius, .border = border, .borderColor = borderColor};
    // Darkening scales the colour, and the alpha is then put back so that the bottom does not turn
    // more transparent. At a shade of 0.25 a channel of 0.8 ends at 0.6; at 0 both ends are equal.
    box.endColor = fadeTo.value_or((color * (1 - shade)).WithAlpha(color.a));
    box.fadesSideways = fadesSideways;
    box.slant = slant;
    box.fill = fill;
    box.fillAmount = fillAmount;
    box.texture = sprite ? sprite->texture : texture;
    // A ring takes the place of the border and is painted in the image's own colour, so `border`
    // and `borderColor` have no effect with it.
    if (ring > 0) {
        box.border = ring;
        box.hollow = true;
    }
    if (sprite) {
        box.uv = sprite->uv;
        box.slices = sprite->border;
        if (keepsAspect && box.slices == Vector4(0))
            box.area = FitInside(area, sprite->PixelSize());
    }
    // This uses the box's area, which may have been fitted to the sprite, and not the widget's.
    if (shadow > 0)
        PaintShadow(painter, box.area);
    painter.Draw(box);
}

void Image::PaintIcon(Painter& painter, const Rect& area) const
{
    Glyph& glyph = Theme::Get().icons->Find(icon);
    const Rect square = FitInside(area, Vector2(1));
    if (shadow > 0) {
        const Ink ink{.color = shadowColor.WithAlpha(shadowColor.a * color.a), .swell = shadow / 4, .blur = shadow};
        painter.Draw(glyph, square.Min() - Vector2(0, shadow * shadowDrop), square.width, ink);
    }
    // The outline is the same glyph swollen by the border's width; the one drawn over it leaves
    // just the rim showing.
    if (border > 0)
        painter.Draw(glyph, square.Min(), square.width, {borderColor.WithAlpha(borderColor.a * color.a), border});
    painter.Draw(glyph, square.Min(), square.width, {color});
}

// A shadow of 10 drops by 3, blurs over 20 and rounds its corners by 5 more than the image.
void Image::PaintShadow(Painter& painter, const Rect& area) const
{
    Box box{.area = area, .color = shadowColor.WithAlpha(shadowColor.a * color.a), .radius = radius + shadow / 2};
    box.area.y -= shadow * shadowDrop;
    box.blur = shadow * 2;
    box.slant = slant;
    painter.Draw(box);
}

void RenderTextureSizer::Describe(TypeInfo<RenderTextureSizer>& type)
{
    type.Field("largest", &RenderTextureSizer::largest);
}

void RenderTextureSizer::OnLateFrame()
{
    const Ref<Image> image = GetComponent<Image>();
    const Ref<RenderTexture> texture = image ? image->texture.As<RenderTexture>() : Ref<RenderTexture>();
    if (!texture)
        return;
    const Vector2 size = GetWidget().ScreenArea().Size();
    // A side of 300.6 becomes 301 and one of 0.2 becomes 1, so the texture never gets an empty
    // side. The inner bound keeps the range valid if `largest` is below 1.
    const int width = Clamp(static_cast<int>(std::lround(size.x)), 1, std::max(largest, 1));
    const int height = Clamp(static_cast<int>(std::lround(size.y)), 1, std::max(largest, 1));
    if (width != texture->Width() || height != texture->Height())
        texture->Resize(width, height);
}

} // namespace Platform
