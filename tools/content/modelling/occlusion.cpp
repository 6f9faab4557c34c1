/*
 * Darkens vertex colours by casting rays from each vertex into the hemisphere about its normal and
 * averaging how near they meet something. One tree of boxes, built per call from the mesh joined
 * with its surroundings, answers the rays, while the floor is worked out apart from it. The tree
 * keeps its own copies of the corners, and the loop over vertices changes colours only, so no
 * vertex's result depends on another's.
 */
#include "tools/content/modelling/occlusion.h"

using namespace Platform;

namespace Content {
namespace {

constexpr int RayCount = 24;

struct Triangle {
    Vector3 corner;
    Vector3 edge1;
    Vector3 edge2;
    Vector3 min;
    Vector3 max;

    /// How far along the ray it is met, or infinity.
    float Distance(const Ray& ray) const
    {
        // Solves origin + distance * direction = corner + u * edge1 + v * edge2. A determinant
        // near zero means that the ray runs along the triangle's plane or the triangle has no
        // area. Its sign is not tested, so both sides stop a ray.
        const Vector3 across = Cross(ray.direction, edge2);
        const float determinant = Dot(edge1, across);
        if (std::abs(determinant) < 1e-12f)
            return infinity;
        const Vector3 offset = ray.origin - corner, lift = Cross(offset, edge1);
        const float u = Dot(offset, across) / determinant, v = Dot(ray.direction, lift) / determinant;
        const float distance = Dot(edge2, lift) / determinant;
        return u >= 0 && v >= 0 && u + v <= 1 && distance > 0 ? distance : infinity;
    }
};

/// A tree of boxes over triangles, for casting rays.
class TriangleTree {
public:
    explicit TriangleTree(const Mesh& mesh)
    {
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vector3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                          c = mesh.vertices[mesh.indices[i + 2]].position;
            triangles.push_back({a, b - a, c - a, Min(a, Min(b, c)), Max(a, Max(b, c))});
        }
        // Dividing reorders the triangles in place and the leaves are spans into this vector, so
        // it must be full by now and must not be resized later.
        Divide(triangles);
    }

    /// The distance to the nearest triangle, at most `reach`.
    float Cast(const Ray& ray, float reach) const
    {
        const Vector3 inverse = 1.0f / ray.direction;
        // Walks the tree without a stack: the next index is the first child, and `afterSubtree`
        // jumps past a missed box. Inner branches have no leaves. Each hit shortens `reach`, which
        // rules out boxes further away.
        for (size_t index = 0; index < branches.size();) {
            const Branch& branch = branches[index];
            const Vector3 a = (branch.min - ray.origin) * inverse, b = (branch.max - ray.origin) * inverse;
            const Vector3 enter = Min(a, b), leave = Max(a, b);
            if (std::max({enter.x, enter.y, enter.z, 0.0f}) > std::min({leave.x, leave.y, leave.z, reach})) {
                index = branch.afterSubtree;
                continue;
            }
            for (const Triangle& triangle : branch.leaves)
                reach = std::min(reach, triangle.Distance(ray));
            ++index;
        }
        return reach;
    }

private:
    struct Branch {
        Vector3 min{infinity};
        Vector3 max{-infinity};
        std::span<const Triangle> leaves;
        size_t afterSubtree = 0;
    };

    void Divide(std::span<Triangle> group)
    {
        constexpr size_t leafSize = 4;
        Branch branch;
        for (const Triangle& triangle : group) {
            branch.min = Min(branch.min, triangle.min);
            branch.max = Max(branch.max, triangle.max);
        }
        // Kept as an index because the recursive calls grow `branches` and may move its elements.
        const size_t index = branches.size();
        branches.push_back(branch);
        if (group.size() <= leafSize) {
            branches[index].leaves = group;
        } else {
            const Vector3 size = branch.max - branch.min;
            const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
            const size_t half = group.size() / 2;
            // Splits at the median of doubled box centres, so neither half is empty: 10 triangles
            // become 5 and 5, then 2 and 3 each, in 7 branches.
            std::ranges::nth_element(group, group.begin() + static_cast<std::ptrdiff_t>(half), {},
                                     [&](const Triangle& triangle) { return triangle.min[axis] + triangle.max[axis]; });
            Divide(group.first(half));
            Divide(group.subspan(half));
        }
        branches[index].afterSubtree = branches.size();
    }

    std::vector<Triangle> triangles;
    std::vector<Branch> branches; ///< depth first
};

/// Directions about +z on a golden spiral, denser where more light comes from.
Vector3 SkyDirection(int index)
{
    constexpr float goldenAngle = 2.39996f;
    // The half step keeps every ray off the surface's own plane: z falls from 0.99 at index 0 to
    // 0.14 at index 23.
    const float share = (index + 0.5f) / RayCount, spread = std::sqrt(share);
    return {spread * std::cos(goldenAngle * index), spread * std::sin(goldenAngle * index), std::sqrt(1 - share)};
}

} // namespace

void BakeOcclusion(Mesh& mesh, const OcclusionSettings& settings, const Mesh& surroundings)
{
    const TriangleTree tree(mesh + surroundings);
    for (Vertex& vertex : mesh.vertices) {
        const Quaternion frame = LookRotation(vertex.normal);
        // Starts 2% of the reach off the surface, 1 cm by default, so that rays do not hit the
        // vertex's own faces.
        const Vector3 origin = vertex.position + vertex.normal * (settings.reach * 0.02f);
        float hidden = 0;
        for (int i = 0; i < RayCount; ++i) {
            const Ray ray{origin, frame * SkyDirection(i)};
            float distance = tree.Cast(ray, settings.reach);
            // From a height of 0.1 a ray with y = -0.5 meets the floor after 0.2. An origin below
            // the floor counts as touching it.
            if (settings.onGround && ray.direction.y < 0)
                distance = std::min(distance, std::max(origin.y, 0.0f) / -ray.direction.y);
            // A miss returns the full reach and adds 0; a hit at a quarter of the reach adds 0.75.
            hidden += 1 - distance / settings.reach;
        }
        vertex.color =
            Palette::Shade(vertex.color, 1 - settings.strength * (1 - vertex.finish.glow) * hidden / RayCount);
    }
}

} // namespace Content
