#pragma once

#include "platform/base/ref.h"
#include "platform/physics/geometry/convex.h"

#include <functional>
#include <memory>

namespace Platform {
class Mesh;
}

namespace Platform::Physics {

/// Finds the triangles of a mesh near a place, in the mesh's own space.
class TriangleTree {
public:
    using Visitor = std::function<void(Vector3 a, Vector3 b, Vector3 c)>;

    /// Shared by all colliders of the mesh.
    static std::shared_ptr<const TriangleTree> Of(const Mesh& mesh);

    explicit TriangleTree(const Mesh& mesh);
    ~TriangleTree();

    /// Visits at least every triangle that the box touches while it moves by `motion`.
    void ForEachNear(const Bounds& box, Vector3 motion, const Visitor& visit) const;

private:
    struct Hierarchy;

    std::vector<Vector3> corners; ///< three to a triangle
    std::vector<int> indices;
    std::unique_ptr<Hierarchy> hierarchy; ///< null without triangles
    unsigned revision;
};

} // namespace Platform::Physics
