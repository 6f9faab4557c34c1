#pragma once

#include "platform/render/texture.h"

namespace Platform {

/// A part of a texture, for the UI or a SpriteRenderer. A reference to a picture ("@pictures/x.png") is a sprite of
/// the whole of it; a file of {"type": "Sprite", "texture": ...} can say more.
class Sprite : public Asset {
public:
    static void Describe(TypeInfo<Sprite>& type);

    Vector2 PixelSize() const;

    Ref<Texture> texture;
    Rect uv{0, 0, 1, 1};
    Vector4 border{0};  ///< pixels that keep their size when it is sliced: left, bottom, right, top
    float width = 0.3f; ///< in the world, in units; the height follows from the picture
};

} // namespace Platform
