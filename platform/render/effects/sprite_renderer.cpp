/*
 * Builds a quad in the object's own units from a sprite's shape, uv rectangle and tint each time a
 * shape is asked for, and pairs it with a matrix that follows either the object or the viewpoint.
 * Size feeds both the quad and the bounds, so the two agree.
 */
#include "platform/render/effects/sprite_renderer.h"

#include "platform/render/pipeline/stock_asset.h"

namespace Platform {

REGISTER_CLASS(SpriteRenderer, Renderer);

void SpriteRenderer::Describe(TypeInfo<SpriteRenderer>& type)
{
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("facesCamera", &SpriteRenderer::facesCamera);
}

Vector2 SpriteRenderer::Size() const
{
    const Vector2 pixels = sprite ? sprite->PixelSize() : Vector2(0);
    // The height follows from the pixel shape: 200 by 100 pixels at width 4 give 4 by 2. The test
    // also keeps a missing sprite from dividing by zero.
    return pixels.x > 0 ? pixels * sprite->width / pixels.x : Vector2(0);
}

Bounds SpriteRenderer::WorldBounds()
{
    // The diagonal on every axis covers the quad however it is turned, which facesCamera needs.
    return {Position(), Vector3(Length(Size() * Vector2(GetObject().Scale())))};
}

Shape SpriteRenderer::ShapeFor(const Viewpoint& viewpoint)
{
    if (!sprite || color.a <= 0)
        return {};
    overrides.SetTexture("_MainTex", sprite->texture);

    const auto corner = [&, size = Size(), tint = ToRgba(color)](float x, float y) {
        return Vertex{
            {(Vector2(x, y) - 0.5f) * size, 0}, Axis::back, sprite->uv.Min() + sprite->uv.Size() * Vector2(x, y), tint};
    };
    quad.Clear();
    quad.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    quad.Commit();

    const Object& object = GetObject();
    return {&quad, facesCamera ? Compose(Position(), LookRotation(viewpoint.forward, viewpoint.up), object.Scale())
                               : object.LocalToWorld()};
}

Material& SpriteRenderer::DefaultMaterial() const
{
    static StockAsset<Material> material("materials/sprite");
    return *material;
}

} // namespace Platform
