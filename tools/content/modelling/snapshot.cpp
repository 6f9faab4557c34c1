/*
 * Turns a tree of nodes into flat, shaded triangles and paints them into an image without a depth
 * buffer. `Flatten` poses each mesh, drops the faces turned away and lights the rest into one
 * list, which `Snapshot` measures, scales and draws from back to front. That sorting alone decides
 * what hides what, so the two ready-made pictures have their faces cut small first.
 */
#include "tools/content/modelling/snapshot.h"

#include <algorithm>

namespace Content {
namespace {

// Holds what stays the same throughout one walk of the tree. `light` must already have unit
// length, and `triangles` is the caller's list, which has to outlive the view.
struct View {
    Vector3 light;
    float maxEdge;
    Color paint;
    std::vector<FlatTriangle>& triangles;

    /// Halves the triangle across its longest edge until every edge is short enough that the painter's order of the
    /// pieces, by their middles, is that of their surfaces.
    void Add(const std::array<Vector3, 3>& points, Color color) const
    {
        int longest = 0;
        float length = 0;
        for (int edge = 0; edge < 3; ++edge) {
            const float reach = glm::length(points[(edge + 1) % 3] - points[edge]);
            if (reach > length) {
                length = reach;
                longest = edge;
            }
        }
        // Both halves keep the order of the corners. With a limit of 0.015, an edge of 0.05 is
        // halved to 0.025 and then to 0.0125, where it is left alone. A limit of 0 or less cuts
        // nothing.
        if (maxEdge > 0 && length > maxEdge) {
            const Vector3 middle = (points[longest] + points[(longest + 1) % 3]) / 2.0f;
            const Vector3 opposite = points[(longest + 2) % 3];
            Add({points[longest], middle, opposite}, color);
            Add({middle, points[(longest + 1) % 3], opposite}, color);
            return;
        }
        FlatTriangle triangle;
        triangle.color = color;
        for (int corner = 0; corner < 3; ++corner)
            triangle.corners[corner] = {points[corner].x, points[corner].y};
        // The viewer looks along -z, so the sign is turned to give the farther triangle the
        // greater depth.
        triangle.depth = -(points[0].z + points[1].z + points[2].z) / 3;
        triangles.push_back(triangle);
    }

    void Gather(const Node& node, const Matrix4& parent) const
    {
        const Matrix4 pose = parent * glm::translate(Matrix4(1), node.position) * glm::mat4_cast(node.rotation);
        for (const Surface& surface : node.surfaces) {
            const Mesh& mesh = surface.mesh;
            for (size_t index = 0; index + 2 < mesh.indices.size(); index += 3) {
                std::array<Vector3, 3> points;
                Vector3 color{0};
                for (int corner = 0; corner < 3; ++corner) {
                    const Vertex& vertex = mesh.vertices[mesh.indices[index + corner]];
                    points[corner] = Vector3(pose * Vector4(vertex.position, 1));
                    // A finish of 0 keeps the vertex's own colour and 1 multiplies it by the whole
                    // paint. The corners are averaged, as a triangle has one colour.
                    const Color tint = Lerp(Color::white, paint, vertex.finish.paint);
                    color += Vector3(vertex.color.r * tint.r, vertex.color.g * tint.g, vertex.color.b * tint.b) / 3.0f;
                }
                const Vector3 normal =
                    Platform::Normalized(Platform::Cross(points[1] - points[0], points[2] - points[0]));
                if (normal.z < 0)
                    continue; // faces away from the viewer
                // A face turned from the light keeps 0.55 of its colour, one at 60 degrees to it
                // gets 0.55 + 0.45 * 0.5 = 0.775, and one square to it gets all.
                const float lit = 0.55f + 0.45f * std::max(0.0f, Platform::Dot(normal, light));
                Add(points, Color(color.x * lit, color.y * lit, color.z * lit, 1));
            }
        }
        for (const Node& child : node.children)
            Gather(child, pose);
    }
};

} // namespace

std::vector<FlatTriangle> Flatten(const Node& model, const Matrix4& view, Vector3 light, float maxEdge, Color paint)
{
    std::vector<FlatTriangle> triangles;
    View{Platform::Normalized(light), maxEdge, paint, triangles}.Gather(model, view);
    return triangles;
}

Image ShowcasePicture(const Model& model)
{
    // From a little to the right and above, as it stands on the counter.
    const Matrix4 view = glm::rotate(Matrix4(1), Platform::Radians(22), Platform::Axis::right) *
                         glm::rotate(Matrix4(1), Platform::Radians(-28), Platform::Axis::up);
    return Snapshot(Flatten(model, view, {-0.4f, 0.8f, 0.5f}, 0.015f), 256, 256, 14);
}

Image ShowroomPicture(const Model& model, Color paint)
{
    const Matrix4 view = glm::rotate(Matrix4(1), Platform::Radians(18), Platform::Axis::right) *
                         glm::rotate(Matrix4(1), Platform::Radians(-50), Platform::Axis::up);
    const Vector3 light{-0.4f, 0.8f, 0.5f};
    // The pieces are cut to the vehicle's own size, so that a tank is as finely drawn as a box of rounds.
    constexpr float piecesAcross = 30;
    // This first pass cuts nothing and serves for measuring: cutting would add no corner outside
    // the bounds. A vehicle 6 units across then gets pieces up to 6 / 30 = 0.2 long.
    const auto [low, high] = BoundsOf(Flatten(model, view, light));
    const float size = std::max(high.x - low.x, high.y - low.y);
    return Snapshot(Flatten(model, view, light, size / piecesAcross, paint), 256, 256, 10);
}

void Attach(Node& whole, const Model& part, Vector3 position)
{
    whole.Add(part.children.empty() ? "Part" : part.children.front().name, {}, position).children = part.children;
}

std::pair<Vector2, Vector2> BoundsOf(const std::vector<FlatTriangle>& triangles)
{
    // Starts inside out, so that the first corner replaces both. An empty list therefore returns a
    // low above its high.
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
    // One scale serves both directions, to keep the proportions. With 256 pixels and a margin of
    // 14, an extent of 2 by 1 gives min(228 / 2, 228 / 1) = 114 pixels a unit.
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
            // A corner that lies on the middle has no direction to grow in, and its reach cannot
            // be divided by.
            const float reach = glm::length(placed - middle);
            corners.push_back(reach > 1e-4f ? placed + (placed - middle) * (0.7f / reach) : placed);
        }
        picture.Polygon(corners, triangle.color);
    }
    return picture;
}

} // namespace Content
