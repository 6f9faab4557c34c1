#pragma once

#include "platform/render/pipeline/draw_list.h"
#include "platform/render/pipeline/subject.h"

namespace Platform {

/// The world's depth as the sun sees it, in two layers. The near one is fine, holds everything and is drawn each
/// frame. The far one is coarse, holds only large scenery, and is kept until that changes or the camera has gone far.
class ShadowMap {
public:
    /// The near layer is out of date from now on.
    void Expire() { near.area = {}; }

    /// Draws whichever layers do not already suit the view, binds the map, and says in `values` how to read it.
    void Prepare(GraphicsDevice& device, const View& view, std::span<const Subject> subjects, FrameValues& values);

private:
    struct Area {
        Vector3 center;
        float radius = 0;
        Quaternion sun;

        bool operator==(const Area&) const = default;
    };

    struct Layer {
        int index = 0;
        Area area;
        GlName framebuffer{GlName::Kind::Framebuffer};
    };

    void Allocate(int newSize);
    void UpdateNear(GraphicsDevice& device, const View& view, std::span<const Subject> subjects,
                    const FrameValues& values);
    void UpdateFar(GraphicsDevice& device, const View& view, std::span<const Subject> subjects,
                   const FrameValues& values);
    ShadowMapping MappingOf(const Area& area) const;
    Matrix4 ProjectionOf(const Area& area) const;
    void DrawCasters(GraphicsDevice& device, Layer& layer, FrameValues values);

    GlName texture{GlName::Kind::Texture};
    int size = 0;
    Layer near{0};
    Layer far{1};
    std::uint64_t scenery = 0; ///< a digest of what the far layer holds
    DrawList casters;
};

} // namespace Platform
