/*
 * Lists the data fields of the text styles and the theme, and hands out the one theme, which is
 * loaded on first use and kept in a static reference from then on.
 */
#include "platform/ui/theme.h"

#include "platform/base/log.h"

namespace Platform {

REGISTER_CLASS(Theme, Asset);

void TextStyle::Describe(TypeInfo<TextStyle>& type)
{
    type.Field("size", &TextStyle::size)
        .Field("weight", &TextStyle::weight)
        .Field("capitals", &TextStyle::capitals)
        .Field("tracking", &TextStyle::tracking)
        .Field("lineHeight", &TextStyle::lineHeight)
        .Field("outline", &TextStyle::outline)
        .Field("shadow", &TextStyle::shadow);
}

void Theme::Describe(TypeInfo<Theme>& type)
{
    type.Field("font", &Theme::font)
        .Field("icons", &Theme::icons)
        .Field("outlineColor", &Theme::outlineColor)
        .Field("keyColor", &Theme::keyColor)
        .Field("textStyles", &Theme::textStyles);
}

Theme& Theme::Get()
{
    static Ref<Theme> theme;
    if (!theme)
        theme = Assets::Load<Theme>("ui/theme");
    return *theme;
}

const TextStyle& Theme::Style(const std::string& name)
{
    if (!textStyles.Contains(name))
        Log::Error("The theme has no text style \"{}\"", name);
    // The lookup adds a plain style under an unknown name, so the check above finds it from the
    // second call on.
    return textStyles[name];
}

} // namespace Platform
