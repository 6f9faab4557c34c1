#pragma once

#include "platform/ui/theme.h"

namespace Platform {

/// Everything that decides where the letters of a text go.
struct TextRequest {
    std::string text;
    Ref<Font> font;
    TextStyle style;
    Vector2 room{infinity, infinity};
    float alignment = 0.5f; ///< 0 left, 1 right
    bool wraps = true;
    bool shrinks = true;

    bool operator==(const TextRequest&) const = default;
};

struct PlacedGlyph {
    Glyph* glyph = nullptr;
    Vector2 pen; ///< from the bottom left of the block
    float size = 0;
    std::optional<Color> color; ///< from a tag
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vector2 size;
    float fontSize = 0; ///< after shrinking
    int lineCount = 0;
};

TextLayout LayOutText(const TextRequest& request);
std::string WithoutTags(std::string_view text);

} // namespace Platform
