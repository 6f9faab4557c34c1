/*
 * Draws text in the world as a mesh with one quad per glyph. ShapeFor first has CurrentLayout lay
 * the text out again if the request has changed, then rebuilds the mesh if the layout, the colour
 * or the atlas generation is no longer that of the mesh, and last works out the matrix. Built
 * carries the results from one call to the next.
 */
#include "platform/ui/world_text.h"

#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/text/text_layout.h"

namespace Platform {
namespace {

constexpr float expectedPixelsPerEm = 40;

} // namespace

REGISTER_CLASS(WorldText, Renderer);

struct WorldText::Built {
    std::optional<TextRequest> request;
    TextLayout layout;
    Mesh mesh;
    Color color;
    int atlasGeneration = -1; ///< of the mesh; -1 when that is out of date
};

void WorldText::Describe(TypeInfo<WorldText>& type)
{
    type.Field("text", &WorldText::text)
        .Field("size", &WorldText::size)
        .Field("color", &WorldText::color)
        .Field("weight", &WorldText::weight)
        .Field("font", &WorldText::font)
        .Field("anchor", &WorldText::anchor)
        .Field("facesCamera", &WorldText::facesCamera);
}

WorldText::WorldText() : built(std::make_unique<Built>()) {}
WorldText::~WorldText() = default;

Bounds WorldText::WorldBounds()
{
    // The text can hang from any anchor and turn with the camera, so the box reaches a whole
    // diagonal to each side: a text of 3 x 4 at scale 1 gets a cube of 10.
    const float reach = Length(CurrentLayout().size * Vector2(GetObject().Scale()));
    return {Position(), Vector3(2 * reach)};
}

Shape WorldText::ShapeFor(const Viewpoint& viewpoint)
{
    CurrentLayout();
    if (built->atlasGeneration != GlyphAtlas::Get().Generation() || built->color != color)
        BuildMesh();

    Matrix4 toWorld = GetObject().LocalToWorld();
    if (facesCamera) {
        const Vector3 scale = GetObject().Scale();
        // The camera's axes replace the object's rotation, while its scale across the text and its
        // position are kept.
        toWorld = {{viewpoint.right * scale.x, 0}, {viewpoint.up * scale.y, 0}, {viewpoint.forward, 0}, toWorld[3]};
    }
    // Moves the anchor's point onto the object: a centred text of 4 x 2 shifts by (-2, -1).
    const Vector2 corner = -built->layout.size * PointOf(anchor);
    return {&built->mesh, toWorld * Compose({corner, 0}, noRotation)};
}

Material& WorldText::DefaultMaterial() const
{
    static Ref<Material> material;
    if (!material) {
        material = Assets::Create<Material>(Shader::Find("WorldText"));
        material->blend = Blend::Alpha;
        material->doubleSided = true;
        material->SetMainTexture(GlyphAtlas::Get());
    }
    return *material;
}

const TextLayout& WorldText::CurrentLayout()
{
    TextRequest request{.text = text,
                        .font = font ? font : Theme::Get().font,
                        .style = {.size = size, .weight = weight},
                        .alignment = PointOf(anchor).x};
    // No request is stored before the first call, so that one always lays the text out.
    if (built->request != request) {
        built->layout = LayOutText(request);
        built->request = std::move(request);
        built->atlasGeneration = -1;
    }
    return built->layout;
}

void WorldText::BuildMesh()
{
    GlyphAtlas& atlas = GlyphAtlas::Get();
    // Read before any cell is fetched: if fetching starts a new generation, the numbers differ and
    // the next ShapeFor builds the mesh again.
    built->atlasGeneration = atlas.Generation();
    built->color = color;
    built->mesh.Clear();
    for (const PlacedGlyph& placed : built->layout.glyphs) {
        const Glyph::Cell& cell = atlas.CellOf(*placed.glyph, expectedPixelsPerEm);
        // Takes a corner as fractions of the cell. A tag's colour replaces the text's own, but the
        // opacity stays the text's, so that fading it fades the tagged letters too.
        const auto corner = [&](Vector2 share) {
            return Vertex{.position = {placed.pen + (cell.bounds.Min() + cell.bounds.Size() * share) * placed.size, 0},
                          .normal = Axis::back,
                          .uv = cell.uv.Min() + cell.uv.Size() * share,
                          .color = ToRgba(placed.color.value_or(color).WithAlpha(color.a))};
        };
        built->mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    }
    built->mesh.Commit();
}

} // namespace Platform
