#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace Platform {

/// Draws a sprite centred on its object, in the object's XY plane, unlit and from both sides.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeInfo<SpriteRenderer>& type);

    /// Width and height before the object's scale.
    Vector2 Size() const;

    Bounds WorldBounds() override;
    Shape ShapeFor(const Viewpoint& viewpoint) override;

    Ref<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool facesCamera = false;

private:
    Material& DefaultMaterial() const override;

    Mesh quad;
};

} // namespace Platform
