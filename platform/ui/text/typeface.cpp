/*
 * Opens a scalable font through FreeType and hands out its glyphs. Lookups turn a letter or a name
 * into a glyph index and keep one Glyph for each, with its advance measured at once and its
 * picture drawn later through a callback. The callbacks hold the Typeface's address and share its
 * one face, so it has to stay in place and outlive their use.
 */
#include "platform/ui/text/typeface.h"

#include "platform/data/content_files.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Platform {

struct Typeface::File {
    // Runs before the members go, so the bytes are still there while FreeType closes the face
    // along with the library.
    ~File() { FT_Done_FreeType(library); }

    std::string bytes; ///< the face reads from these for as long as it exists
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Typeface::Typeface(const std::string& path) : file(std::make_unique<File>())
{
    file->bytes = ContentFiles::Read(path);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file->bytes.data());
    if (FT_Init_FreeType(&file->library) != 0 ||
        FT_New_Memory_Face(file->library, bytes, static_cast<FT_Long>(file->bytes.size()), 0, &file->face) != 0 ||
        !FT_IS_SCALABLE(file->face))
        Fail("{}: not a font that can be read", path);
}

Typeface::~Typeface() = default;

Glyph& Typeface::Letter(char32_t letter)
{
    const auto [entry, isNew] = letters.try_emplace(letter);
    // A letter that the font lacks has index 0, the box, and is kept under its own code like any
    // other.
    if (isNew)
        entry->second = Describe(FT_Get_Char_Index(file->face, letter), 0);
    return entry->second;
}

Glyph* Typeface::Symbol(const std::string& name)
{
    const unsigned index = FT_Get_Name_Index(file->face, name.c_str());
    if (index == 0)
        return nullptr;
    // The descender is negative: -200 in an em of 1000 lifts the glyph by 0.2 em.
    const float lift = -static_cast<float>(file->face->descender) / file->face->units_per_EM;
    // An entry that exists is kept, so pointers given out earlier stay valid.
    return &symbols.try_emplace(index, Describe(index, lift)).first->second;
}

Glyph Typeface::Describe(unsigned index, float lift) const
{
    Glyph glyph;
    // Unscaled advances are in font units, hence the division into ems.
    if (FT_Load_Glyph(file->face, index, FT_LOAD_NO_SCALE) == 0)
        glyph.advance = static_cast<float>(file->face->glyph->advance.x) / file->face->units_per_EM;
    glyph.rasterise = [this, index, lift](int pixelsPerEm) { return Rasterise(index, lift, pixelsPerEm); };
    return glyph;
}

Coverage Typeface::Rasterise(unsigned index, float lift, int pixelsPerEm) const
{
    if (FT_Set_Pixel_Sizes(file->face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(file->face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_GlyphSlot slot = file->face->glyph;
    Coverage coverage;
    coverage.size = Vector2Int(slot->bitmap.width, slot->bitmap.rows);
    // The bitmap's top is measured up from the baseline: a top of 30 with 38 rows puts the bottom
    // at -8.
    coverage.origin = {slot->bitmap_left, slot->bitmap_top - coverage.size.y + RoundToInt(lift * pixelsPerEm)};
    // FreeType's rows run from the top down, and the values are wanted from the bottom up.
    for (int row = coverage.size.y - 1; row >= 0; --row) {
        for (int column = 0; column < coverage.size.x; ++column)
            coverage.values.push_back(slot->bitmap.buffer[row * slot->bitmap.pitch + column] / 255.0f);
    }
    return coverage;
}

} // namespace Platform
