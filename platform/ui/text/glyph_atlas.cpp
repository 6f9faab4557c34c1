/*
 * Keeps distance fields of glyphs in one texture, each made when CellOf is first asked for it. The
 * glyph is rasterised at four times the stored size, DistanceField measures how deep each pixel
 * lies inside or outside the shape, and Allocate finds room for the result. Cells live in the
 * glyphs and carry the generation they were made in. When the texture is full the generation
 * changes, which makes the earlier cells stale at once without visiting them.
 */
#include "platform/ui/text/glyph_atlas.h"

namespace Platform {
namespace {

constexpr int atlasSize = 2048;
constexpr std::array<int, 2> storedPixelsPerEm{40, 96};
constexpr float largeFrom = 52; ///< pixels per em on the screen
constexpr int oversampling = 4;
constexpr float far = 1e8f;

// Counts across all atlases, so a cell made for an earlier one never matches a new one. The first
// number is 1, so the -1 of an unused cell matches none.
int NextGeneration()
{
    static int latest = 0;
    return ++latest;
}

/// Turns squared distances measured across a line into true ones: each becomes the lowest of the parabolas that stand
/// on the line's samples.
void SpreadAlong(float* line, int count, int stride)
{
    struct Parabola {
        int apex;
        float height;
        float lowestFrom;
    };
    std::vector<Parabola> envelope;
    for (int i = 0; i < count; ++i) {
        Parabola next{i, line[i * stride], -infinity};
        // A line without a single near sample leaves the envelope empty and stays as it is.
        if (next.height >= far)
            continue;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            // Where the two parabolas cross: for apexes 0 and 4, both of height 0, at 16 / 8 = 2.
            // If that is not past the point where the last one takes over, the last one is lowest
            // nowhere and goes. The first reaches from -infinity and so is never removed.
            next.lowestFrom = (next.height - last.height + i * i - last.apex * last.apex) / (2 * (i - last.apex));
            if (next.lowestFrom > last.lowestFrom)
                break;
        }
        envelope.push_back(next);
    }
    size_t lowest = 0;
    for (int i = 0; i < count && !envelope.empty(); ++i) {
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].lowestFrom < i)
            ++lowest;
        const int offset = i - envelope[lowest].apex;
        line[i * stride] = envelope[lowest].height + offset * offset;
    }
}

/// For a grid of `size` with the coverage at `padding`: how far each pixel is from the nearest inside, or outside, one.
std::vector<float> DistancesTo(bool inside, const Coverage& coverage, Vector2Int size, int padding)
{
    std::vector<float> grid(size.x * size.y, inside ? far : 0);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            const bool covered = coverage.values[y * coverage.size.x + x] >= 0.5f;
            grid[(y + padding) * size.x + x + padding] = covered == inside ? 0 : far;
        }
    }
    // Columns first, then rows on their results: squared distances add up across the axes, so the
    // root must wait for both passes.
    for (int x = 0; x < size.x; ++x)
        SpreadAlong(&grid[x], size.y, size.x);
    for (int y = 0; y < size.y; ++y)
        SpreadAlong(&grid[y * size.x], size.x, 1);
    for (float& distance : grid)
        distance = std::max(std::sqrt(distance) - 0.5f, 0.0f); // the edge lies between two pixels
    return grid;
}

/// `coverage` is oversampled; `padding`, half the field's width, is in pixels of the result.
Bitmap DistanceField(const Coverage& coverage, int padding)
{
    const Vector2Int size = (coverage.size + oversampling - 1) / oversampling + 2 * padding;
    const Vector2Int fine = size * oversampling;
    const std::vector<float> toInside = DistancesTo(true, coverage, fine, padding * oversampling);
    const std::vector<float> toOutside = DistancesTo(false, coverage, fine, padding * oversampling);

    Bitmap field(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The first of the four samples round the middle of this pixel's 4 x 4 block: for
            // pixel (2, 0), column 9 of row 1.
            const int middle = (y * fine.x + x) * oversampling + (oversampling / 2 - 1) * (fine.x + 1);
            float depth = 0;
            for (const int sample : {middle, middle + 1, middle + fine.x, middle + fine.x + 1})
                depth += (toOutside[sample] - toInside[sample]) / (4 * oversampling);
            // With a padding of 5, a depth of one pixel gives 0.6, stored as 153; from five pixels
            // on the alpha stays at 0 or 1.
            field.At(x, y).a = static_cast<uint8_t>(RoundToInt(Clamp01(0.5f + depth / (2 * padding)) * 255));
        }
    }
    return field;
}

} // namespace

REGISTER_CLASS(GlyphAtlas, Texture);

GlyphAtlas& GlyphAtlas::Get()
{
    static Ref<GlyphAtlas> atlas;
    if (!atlas)
        atlas = Assets::Create<GlyphAtlas>();
    return *atlas;
}

GlyphAtlas::GlyphAtlas() : Texture(Bitmap(atlasSize, atlasSize, {255, 255, 255, 0})), generation(NextGeneration())
{
    repeats = false;
    mipmaps = false;
}

const Glyph::Cell& GlyphAtlas::CellOf(Glyph& glyph, float pixelsPerEm)
{
    const size_t tier = pixelsPerEm >= largeFrom ? 1 : 0;
    Glyph::Cell& cell = glyph.cells[tier];
    if (cell.generation == generation)
        return cell;

    const float em = storedPixelsPerEm[tier];
    const int padding = RoundToInt(em * fieldWidth / 2);
    const Coverage coverage = glyph.rasterise(storedPixelsPerEm[tier] * oversampling);
    const Bitmap field = DistanceField(coverage, padding);
    const Vector2 size(field.Width(), field.Height());
    const Vector2 corner = Allocate(size);
    Paste(field, RoundToInt(corner.x), RoundToInt(corner.y));

    // Half a pixel in from the edge, so that filtering never reaches a neighbour.
    const Vector2 origin = Vector2(coverage.origin) / float{oversampling} - Vector2(padding);
    // Must follow Allocate, which may have begun a new generation. Bounds and uv lose the same
    // half pixel, so the picture keeps its scale.
    cell = {generation, Rect::FromMinMax((origin + 0.5f) / em, (origin + size - 0.5f) / em),
            Rect::FromMinMax((corner + 0.5f) / float{atlasSize}, (corner + size - 0.5f) / float{atlasSize})};
    return cell;
}

Vector2Int GlyphAtlas::Allocate(Vector2Int size)
{
    // A row fills along x, and the next one starts past the tallest glyph of this one.
    if (cursor.x + size.x > atlasSize)
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + size.y > atlasSize) {
        generation = NextGeneration();
        cursor = {};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

} // namespace Platform
