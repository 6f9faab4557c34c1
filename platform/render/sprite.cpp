/*
 * Registers Sprite and measures its part of the texture in pixels.
 */
#include "platform/render/sprite.h"

namespace Platform {

REGISTER_CLASS(Sprite, Asset);

void Sprite::Describe(TypeInfo<Sprite>& type)
{
    type.Field("texture", &Sprite::texture)
        .Field("uv", &Sprite::uv)
        .Field("border", &Sprite::border)
        .Field("width", &Sprite::width);
}

Vector2 Sprite::PixelSize() const
{
    // A flipped uv still gives a positive size; without a texture the size is zero.
    return texture ? glm::abs(uv.Size()) * Vector2(texture->Width(), texture->Height()) : Vector2(0);
}

} // namespace Platform
