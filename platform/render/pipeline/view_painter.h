#pragma once

#include "platform/render/pipeline/framebuffer.h"
#include "platform/render/pipeline/shadow_map.h"

namespace Platform {

/// Draws views: culls, then the shadow map, solid things, the sky where nothing covers it, and see-through things.
class ViewPainter {
public:
    /// The one for the process's graphics context.
    static ViewPainter& Shared();

    /// Things have moved. Views painted after this may share one shadow map.
    void BeginFrame();
    void Paint(const View& view, Framebuffer& target);
    /// Draws what the target holds through a material, back into the target.
    void Filter(const Material& material, Framebuffer& target);

    GraphicsDevice device;

private:
    void Survey(const View& view);
    void CollectVisible(const View& view, const Matrix4& viewProjection, float pixelAngle);
    void PaintSky(const View& view, float aspect);

    std::vector<Subject> subjects;
    DrawList visible;
    ShadowMap shadowMap;
    RenderTexture unfiltered;
};

} // namespace Platform
