#include "tools/content/modelling/snapshot.h"

#include <algorithm>

namespace Content {

std::pair<Vector2, Vector2> BoundsOf(const std::vector<FlatTriangle>& triangles)
{
    Vector2 low{1e9f}, high{-1e9f};
    for (const FlatTriangle& triangle : triangles)
        for (const Vector2& corner : triangle.corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    return {low, high};
}

Image Snapshot(std::vector<FlatTriangle> triangles, int width, int height, int margin)
{
    const auto [low, high] = BoundsOf(triangles);
    const Vector2 extent = glm::max(high - low, Vector2(1e-3f));
    const float scale = std::min((width - 2 * margin) / extent.x, (height - 2 * margin) / extent.y);
    const Vector2 offset = Vector2(width, height) / 2.0f - (low + extent / 2.0f) * scale;
    std::ranges::sort(triangles, std::greater{}, &FlatTriangle::depth);
    Image picture(width, height, Color{0, 0, 0, 0});
    for (const FlatTriangle& triangle : triangles) {
        // Each is grown by a little under a pixel, so that the smooth edges of neighbours leave no seam between them.
        const Vector2 middle =
            (triangle.corners[0] + triangle.corners[1] + triangle.corners[2]) * (scale / 3.0f) + offset;
        Outline corners;
        for (const Vector2& corner : triangle.corners) {
            const Vector2 placed = corner * scale + offset;
            const float reach = glm::length(placed - middle);
            corners.push_back(reach > 1e-4f ? placed + (placed - middle) * (0.7f / reach) : placed);
        }
        picture.Polygon(corners, triangle.color);
    }
    return picture;
}

} // namespace Content
