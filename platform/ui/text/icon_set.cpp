/*
 * Finds icons by name, first among the drawn ones and then in the icon font, after resolving an
 * alias. Both kinds are a Glyph with a function that rasterises it on demand, so labels and
 * sprites use them alike. Find always gives a glyph, if need be a substitute, while FindPart gives
 * a sprite that it makes once and keeps, or null for an unknown name.
 */
#include "platform/ui/text/icon_set.h"

#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/ui/text/typeface.h"

namespace Platform {
namespace {

constexpr float gridSize = 24;
constexpr int spritePixels = 128;

Coverage Rasterise(std::span<const IconStroke> strokes, int pixels)
{
    Coverage coverage{.size = Vector2Int(pixels)};
    const float pixelSize = gridSize / pixels;
    // The grid runs down from the top left but coverage up from the bottom, so the last row comes
    // first.
    for (int y = pixels - 1; y >= 0; --y) {
        for (int x = 0; x < pixels; ++x) {
            float distance = infinity;
            for (const IconStroke& stroke : strokes) {
                const float own = stroke.DistanceTo((Vector2(x, y) + 0.5f) * pixelSize);
                // An eraser cuts only from the strokes before it. Where the shape is 2 deep and
                // the eraser 1 deep, max(-2, 1) gives 1, which is outside.
                distance = stroke.erases ? std::max(distance, -own) : std::min(distance, own);
            }
            coverage.values.push_back(Clamp01(0.5f - distance / pixelSize));
        }
    }
    return coverage;
}

Ref<Sprite> MakeSprite(const Glyph& glyph, const std::string& name)
{
    const Coverage coverage = glyph.rasterise(spritePixels);
    Bitmap ink(coverage.size.x, coverage.size.y);
    for (size_t i = 0; i < coverage.values.size(); ++i)
        ink.Pixels()[i].a = static_cast<uint8_t>(RoundToInt(coverage.values[i] * 255));
    Bitmap picture(spritePixels, spritePixels, {255, 255, 255, 0});
    // Placed by its origin, so that a symbol keeps its position in the em square.
    picture.Paste(ink, coverage.origin.x, coverage.origin.y);

    const Ref<Sprite> sprite = Assets::Create<Sprite>();
    sprite->SetName(name);
    sprite->texture = Assets::Create<Texture>(std::move(picture));
    sprite->texture->repeats = false;
    return sprite;
}

} // namespace

REGISTER_CLASS(IconSet, Asset);

void IconStroke::Describe(TypeInfo<IconStroke>& type)
{
    type.Field("points", &IconStroke::points)
        .Field("width", &IconStroke::width)
        .Field("filled", &IconStroke::filled)
        .Field("erases", &IconStroke::erases);
}

float IconStroke::DistanceTo(Vector2 point) const
{
    const size_t count = points.size() / 2;
    const auto corner = [&](size_t i) { return Vector2(points[2 * i], points[2 * i + 1]); };
    float nearest = infinity;
    bool inside = false;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 from = corner(i);
        // A filled shape closes on its first corner. An open one ends with an edge of no length,
        // which is also all that a dot has.
        const Vector2 to = corner(filled ? (i + 1) % count : std::min(i + 1, count - 1));
        const Vector2 edge = to - from;
        const float along = from == to ? 0 : Dot(point - from, edge) / LengthSquared(edge);
        nearest = std::min(nearest, LengthSquared(point - Lerp(from, to, along)));
        // Counts the edges to the right of the point; an odd number means inside. Ends on
        // different sides also rule out a horizontal edge, for which edge.y would be zero.
        if (filled && (from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y)
            inside = !inside;
    }
    return (inside ? -std::sqrt(nearest) : std::sqrt(nearest)) - width / 2;
}

void IconSet::Describe(TypeInfo<IconSet>& type)
{
    type.Field("font", &IconSet::font).Field("aliases", &IconSet::aliases).Field("drawings", &IconSet::drawings);
}

IconSet::IconSet() = default;
IconSet::~IconSet() = default;

Glyph& IconSet::Find(const std::string& name)
{
    Glyph*& glyph = found[name];
    if (!glyph)
        glyph = Lookup(name);
    // The substitute is stored under the unknown name, so if the font has it the next call does
    // not log again.
    if (!glyph) {
        Log::Error("{} has no icon \"{}\"", LogName(), name);
        glyph = typeface->Symbol("help");
    }
    return glyph ? *glyph : typeface->Letter('?');
}

Tracked* IconSet::FindPart(std::string_view part, const Wanted&)
{
    const std::string name(part);
    const Glyph* glyph = Lookup(name);
    if (!glyph)
        return nullptr;
    Ref<Sprite>& sprite = sprites[name];
    if (!sprite)
        sprite = MakeSprite(*glyph, name);
    return sprite.Get();
}

void IconSet::OnLoad()
{
    typeface = std::make_unique<Typeface>(font);
    // bind_front keeps its own copy of the strokes.
    for (const auto& [name, strokes] : drawings)
        drawnGlyphs[name] = {.advance = 1, .rasterise = std::bind_front(&Rasterise, strokes)};
}

Glyph* IconSet::Lookup(const std::string& name)
{
    // Goes one step only: an alias of an alias is not followed.
    const std::string& real = aliases.Contains(name) ? aliases[name] : name;
    const auto drawn = drawnGlyphs.find(real);
    return drawn != drawnGlyphs.end() ? &drawn->second : typeface->Symbol(real);
}

} // namespace Platform
