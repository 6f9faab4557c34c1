#pragma once

#include "platform/data/asset.h"
#include "platform/math/math.h"
#include "platform/model/bitmap.h"

#include <memory>

namespace Platform {

/// A picture that shaders read: "@textures/x.png". It reaches the graphics device when it is first drawn.
class Texture : public Asset {
public:
    Texture();
    explicit Texture(Bitmap picture);
    ~Texture() override;

    static void Describe(TypeInfo<Texture>& type);

    virtual int Width() const { return picture.Width(); }
    virtual int Height() const { return picture.Height(); }

    const Bitmap& Picture() const { return picture; }
    void SetPicture(Bitmap replacement);
    /// Overwrites a part, with its bottom left corner at (x, y).
    void Paste(const Bitmap& part, int x, int y);

    /// Asked for a sprite, a texture gives one of the whole of it.
    Tracked* FindPart(std::string_view part, const Wanted& wanted) override;

    /// Binds it to a texture unit. Only while drawing.
    virtual void Bind(int unit);

    bool repeats = true; ///< set before it is first drawn
    bool mipmaps = true; ///< likewise

private:
    struct DeviceCopy;

    void Upload();

    Bitmap picture;
    std::unique_ptr<DeviceCopy> deviceCopy;
    std::unique_ptr<Asset> wholeSprite;
};

class Framebuffer;

/// A texture that a camera draws into: {"type": "RenderTexture", "width": 256, "height": 256}.
class RenderTexture : public Texture {
public:
    RenderTexture(int width = 256, int height = 256);
    ~RenderTexture() override;

    static void Describe(TypeInfo<RenderTexture>& type);

    int Width() const override { return std::max(width, 1); }
    int Height() const override { return std::max(height, 1); }
    void Resize(int newWidth, int newHeight);
    void Bind(int unit) override;

    /// Where the renderer draws to fill it.
    Framebuffer& Target();

private:
    int width;
    int height;
    std::unique_ptr<Framebuffer> target;
};

} // namespace Platform
