#pragma once

#include "platform/model/bitmap.h"
#include "platform/render/pipeline/gl_name.h"

namespace Platform {

/// An off-screen surface with colour and depth, which can be read as a texture once it is resolved.
class Framebuffer {
public:
    /// Keeps what it holds unless the size or the number of samples changes.
    void Allocate(int newWidth, int newHeight, int newSamples = 1);

    int Width() const { return width; }
    int Height() const { return height; }

    /// Of the resolved surface.
    unsigned Name() { return resolved.Get(); }

    void BeginDrawing();
    /// Brings the texture up to date with what was drawn.
    void Resolve();

    void BindTexture(int unit);
    /// Stretches the resolved picture over another framebuffer; 0 is the window.
    void CopyTo(unsigned target, int targetWidth, int targetHeight);
    void CopyTo(Framebuffer& target) { CopyTo(target.Name(), target.width, target.height); }
    Bitmap Read();

private:
    GlName& Drawn() { return samples > 1 ? multisampled : resolved; }
    void AttachStorage(GlName& storage, unsigned format, unsigned attachment);

    int width = 0;
    int height = 0;
    int samples = 1;
    GlName resolved{GlName::Kind::Framebuffer};
    GlName multisampled{GlName::Kind::Framebuffer};
    GlName texture{GlName::Kind::Texture};
    GlName colorSamples{GlName::Kind::Renderbuffer};
    GlName depth{GlName::Kind::Renderbuffer};
};

} // namespace Platform
