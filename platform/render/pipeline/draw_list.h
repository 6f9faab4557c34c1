#pragma once

#include "platform/render/pipeline/graphics_device.h"
#include "platform/render/pipeline/view.h"

namespace Platform {

/// What one pass draws: collected, put in order, and merged into as few draw calls as that order allows.
class DrawList {
public:
    void Clear();
    /// Adds each section of the renderer's shape. `distance` orders it among the others.
    void Add(Renderer& renderer, const Viewpoint& viewpoint, float distance, float presence);
    void Add(const Shape& shape, const Material& material);

    bool AnyTakesShadows() const;

    // Each returns the number of triangles drawn.
    int DrawSolid(GraphicsDevice& device, bool shadows);
    int DrawSeeThrough(GraphicsDevice& device, bool shadows);
    int DrawShadows(GraphicsDevice& device);

private:
    /// Items with equal keys can share a draw call.
    struct Key {
        const Mesh* mesh;
        std::size_t section;
        const Material* material;
        const ShaderValues* overrides;
        bool fading;
        bool mirrored;

        auto operator<=>(const Key&) const = default;
    };

    struct Item {
        Key key;
        Instance instance;
        int order = 0;
        float distance = 0;
    };

    void AddSection(const Shape& shape, std::size_t section, const Material& material, const ShaderValues& overrides,
                    int order, float distance, float presence);
    void GroupSolid();
    int Draw(GraphicsDevice& device, std::span<const Item> items, const std::function<bool(const Key&)>& use);
    int DrawShaded(GraphicsDevice& device, std::span<const Item> items, bool shadows);

    std::vector<Item> solid;
    std::vector<Item> seeThrough;
    std::vector<Instance> instances;
};

} // namespace Platform
