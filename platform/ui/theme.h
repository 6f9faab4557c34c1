#pragma once

#include "platform/ui/text/font.h"
#include "platform/ui/text/icon_set.h"

namespace Platform {

struct TextStyle {
    static void Describe(TypeInfo<TextStyle>& type);
    bool operator==(const TextStyle&) const = default;

    float size = 24; ///< canvas units
    Weight weight = Weight::Regular;
    bool capitals = false;
    // These are shares of the size.
    float tracking = 0;
    float lineHeight = 1.22f;
    float outline = 0;
    float shadow = 0;
};

/// The font, text styles and icons of all screens: ui/theme.json. Colours are named in settings/colors.json.
class Theme : public Asset {
public:
    static void Describe(TypeInfo<Theme>& type);
    static Theme& Get();

    /// An unknown name is logged once and gives a plain style.
    const TextStyle& Style(const std::string& name);

    Ref<Font> font;
    Ref<IconSet> icons;
    Color outlineColor = Color::black;
    Color keyColor = Color::white; ///< of the key caps shown on widgets

private:
    OrderedMap<std::string, TextStyle> textStyles;
};

} // namespace Platform
