#pragma once

#include "platform/render/texture.h"
#include "platform/ui/text/glyph.h"

namespace Platform {

/// The one texture of all glyphs that have been drawn. Its alpha is a distance field, 0.5 on a glyph's edge, so that a
/// glyph stays sharp at any size and can be outlined. When it is full it starts afresh, as a new generation.
class GlyphAtlas : public Texture {
public:
    /// The ems between the alphas 0 and 1.
    static constexpr float fieldWidth = 0.25f;

    static GlyphAtlas& Get();

    GlyphAtlas();

    /// Where a glyph is that will be drawn at this size, after putting it there if need be.
    const Glyph::Cell& CellOf(Glyph& glyph, float pixelsPerEm);
    int Generation() const { return generation; }

private:
    Vector2Int Allocate(Vector2Int size);

    int generation;
    Vector2Int cursor;
    int shelfHeight = 0;
};

} // namespace Platform
