/*
 * Turns a label's fields into a layout request and draws the result. Measuring and painting both
 * go through LayOut, which lays the text out again only when the request differs from the one its
 * cache holds. The request is built afresh at each call from the fields and the theme, so either
 * may change without the label being told.
 */
#include "platform/ui/text.h"

#include "platform/ui/drawing/painter.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/theme.h"

namespace Platform {

REGISTER_CLASS(Text, Graphic);

struct Text::Cache {
    std::optional<TextRequest> request;
    TextLayout layout;
};

void Text::Describe(TypeInfo<Text>& type)
{
    type.Field("text", &Text::text)
        .Field("icon", &Text::icon)
        .Field("iconColor", &Text::iconColor)
        .Field("style", &Text::style)
        .Field("size", &Text::size)
        .Field("font", &Text::font)
        .Field("align", &Text::align)
        .Field("wraps", &Text::wraps)
        .Field("shrinks", &Text::shrinks)
        .Method("SetText", &Text::SetText);
}

Text::Text()
    : forWidth(std::make_unique<Cache>()), forHeight(std::make_unique<Cache>()), forDrawing(std::make_unique<Cache>())
{
    // Lets touches through to what lies beneath, since Shown::TakesTouchAt passes over such
    // graphics.
    takesTouches = false;
}

Text::~Text() = default;

std::string Text::PlainText() const
{
    return WithoutTags(text);
}

float Text::ContentWidth() const
{
    return LayOut(*forWidth, Vector2(infinity)).size.x;
}

float Text::ContentHeight(float width) const
{
    return LayOut(*forHeight, {width, infinity}).size.y;
}

void Text::Paint(Painter& painter) const
{
    if ((text.empty() && icon.empty()) || color.a <= 0)
        return;
    const Rect area = GetWidget().Area();
    const TextLayout& layout = LayOut(*forDrawing, area.Size());
    // Shares out the spare room by the anchor: 120 units of text in 200, at 0.5, start 40 in.
    painter.Draw(layout, area.Min() + (area.Size() - layout.size) * PointOf(align), color, Style());
}

TextStyle Text::Style() const
{
    TextStyle own = Theme::Get().Style(style);
    if (size > 0)
        own.size = size;
    return own;
}

std::string Text::TextWithIcon() const
{
    if (icon.empty())
        return text;
    const std::string tag = fmt::format("<icon={}>", icon);
    // The colour is closed before the text, which so keeps the label's own.
    const std::string tinted = iconColor ? fmt::format("<color={}>{}</color>", *iconColor, tag) : tag;
    return text.empty() ? tinted : tinted + "\u2002" + text; // a wide space at which no line breaks
}

// The reference shows other contents once the same cache is asked for a different request.
const TextLayout& Text::LayOut(Cache& cache, Vector2 room) const
{
    TextRequest request{TextWithIcon(), font ? font : Theme::Get().font, Style(), room, PointOf(align).x, wraps,
                        shrinks};
    if (cache.request != request) {
        cache.layout = LayOutText(request);
        cache.request = std::move(request);
    }
    return cache.layout;
}

} // namespace Platform
