#pragma once

#include "platform/data/asset.h"
#include "platform/ui/text/glyph.h"

namespace Platform {

class Sprite;
class Typeface;

/// One stroke of a hand-drawn icon, on a grid of 24 x 24 whose origin is at the top left.
struct IconStroke {
    static void Describe(TypeInfo<IconStroke>& type);

    /// Negative inside.
    float DistanceTo(Vector2 point) const;

    std::vector<float> points; ///< x, y, x, y...; a single point is a dot
    float width = 0;
    bool filled = false;
    bool erases = false;
};

/// Icons by name: those of an icon font, and drawn ones for what it lacks. "@ui/icons#car" is one as a white sprite.
class IconSet : public Asset {
public:
    static void Describe(TypeInfo<IconSet>& type);

    IconSet();
    ~IconSet() override;

    bool Has(const std::string& name) { return Lookup(name) != nullptr; }
    /// An unknown name is logged once and shows as a question mark.
    Glyph& Find(const std::string& name);

    Tracked* FindPart(std::string_view part, const Wanted& wanted) override;

private:
    void OnLoad() override;
    Glyph* Lookup(const std::string& name);

    std::string font;
    OrderedMap<std::string, std::string> aliases;
    OrderedMap<std::string, std::vector<IconStroke>> drawings;

    std::unique_ptr<Typeface> typeface;
    std::map<std::string, Glyph> drawnGlyphs;
    std::unordered_map<std::string, Glyph*> found;
    std::map<std::string, Ref<Sprite>> sprites;
};

} // namespace Platform
