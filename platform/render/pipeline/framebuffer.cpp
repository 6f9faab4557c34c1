/*
 * Keeps an off-screen surface whose picture ends up in a texture, with a multisampled surface in
 * front of it when more than one sample is asked for. Allocate comes first, since it sets the size
 * and sample count that the rest relies on. Drawing goes to the framebuffer that Drawn picks, and
 * Resolve must follow before the texture, CopyTo or Read shows the result. With one sample both
 * are the same framebuffer and Resolve has nothing to do.
 */
#include "platform/render/pipeline/framebuffer.h"

#include "platform/base/error.h"

#include <GLES3/gl3.h>

namespace Platform {

void Framebuffer::Allocate(int newWidth, int newHeight, int newSamples)
{
    // After the context has been replaced, Exists is false and the parts are made again even at
    // the same size.
    if (resolved.Exists() && newWidth == width && newHeight == height && newSamples == samples)
        return;
    width = newWidth;
    height = newHeight;
    samples = newSamples;
    // Storage made by glTexStorage2D cannot be resized, so a new size needs new objects.
    for (GlName* part : {&resolved, &multisampled, &texture, &colorSamples, &depth})
        part->Release();

    // This can happen in the middle of a pass, when a material shows a texture that no camera has drawn into yet.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);

    glBindTexture(GL_TEXTURE_2D, texture.Get());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Get(), 0);
    // New storage has undefined contents; cleared, the texture shows nothing until something is
    // drawn.
    constexpr GLfloat transparent[4] = {};
    glClearBufferfv(GL_COLOR, 0, transparent);

    glBindFramebuffer(GL_FRAMEBUFFER, Drawn().Get());
    AttachStorage(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (samples > 1)
        AttachStorage(colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (!complete) {
        // Without this the next call with the same size would return early and take the incomplete
        // surface for a good one.
        resolved.Release();
        Fail("the graphics device cannot draw into a surface of {} x {} pixels", width, height);
    }
}

void Framebuffer::AttachStorage(GlName& storage, unsigned format, unsigned attachment)
{
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Get());
    // A request for 1 sample may be rounded up, and the depth would then not match the plain
    // texture beside it; 0 asks for ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Get());
}

void Framebuffer::BeginDrawing()
{
    glBindFramebuffer(GL_FRAMEBUFFER, Drawn().Get());
    glViewport(0, 0, width, height);
}

void Framebuffer::Resolve()
{
    if (samples == 1)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Get());
    // A multisampled surface can only be copied between rectangles of the same size and place.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::BindTexture(int unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Get());
}

void Framebuffer::CopyTo(unsigned target, int targetWidth, int targetHeight)
{
    const bool sameSize = targetWidth == width && targetHeight == height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width, height, 0, 0, targetWidth, targetHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

Bitmap Framebuffer::Read()
{
    Bitmap picture(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Get());
    // Rows come bottom first, as the context counts them.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

} // namespace Platform
