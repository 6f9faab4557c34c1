#pragma once

#include "platform/render/material.h"

namespace Platform {

/// What the "widget" shader include reads. Lengths are pixels.
struct UiVertex {
    enum class Kind { Shape, Glyph, Picture };

    Vector2 position;
    Vector2 uv;
    Vector2 local;    ///< from the centre of the shape
    Vector2 halfSize; ///< of the shape; for a glyph, x is the width of its distance field
    float radius = 0; ///< of the corners; for a glyph, how far it swells
    float border = 0;
    float sharpness = 1; ///< of the edge, in coverage per pixel
    float kind = 0;
    glm::u8vec4 color{255};
    glm::u8vec4 borderColor{255};
};

/// The triangles of one frame's canvases, in runs that each take one draw call.
class DrawList {
public:
    struct State {
        Ref<Material> material; ///< empty for the plain one
        Ref<Texture> texture;
        std::optional<Rect> clip;

        bool operator==(const State&) const = default;
    };

    const State* Current() const { return batches.empty() ? nullptr : &batches.back().state; }

    /// A convex polygon, or one that can be seen whole from its first corner.
    void AddFan(const State& state, std::span<const UiVertex> corners);

    /// Draws it over the bound target.
    void Submit(Vector2Int targetSize) const;

private:
    struct Batch {
        State state;
        size_t first = 0;
        size_t count = 0;
    };

    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace Platform
