/*
 * Copies a mesh's usable triangles into flat arrays, builds a Bullet bounding volume tree over
 * them and reports those near a moving box. Trees are cached by mesh and revision, so users of the
 * same unchanged mesh share one. The arrays must stay as they are once the tree exists, because
 * Bullet reads them in place.
 */
#include "platform/physics/geometry/triangle_tree.h"

#include "platform/base/immortal.h"
#include "platform/model/mesh.h"
#include "platform/physics/geometry/bullet_math.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace Platform::Physics {

namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float sliverArea = 1e-8f;
constexpr float searchMargin = 0.001f;

struct Forwarder : btTriangleCallback {
    explicit Forwarder(const TriangleTree::Visitor& visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override
    {
        visit(FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
    }

    const TriangleTree::Visitor& visit;
};

} // namespace

struct TriangleTree::Hierarchy {
    Hierarchy(std::vector<Vector3>& corners, std::vector<int>& indices)
        : triangles(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                    static_cast<int>(corners.size()), &corners.front().x, sizeof(Vector3)),
          shape(&triangles, /*useQuantizedAabbCompression=*/true)
    {
    }

    // Declared before the shape, which is constructed on a pointer to it.
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape;
};

std::shared_ptr<const TriangleTree> TriangleTree::Of(const Mesh& mesh)
{
    auto& trees = Immortal<std::unordered_map<Ref<const Mesh>, std::weak_ptr<const TriangleTree>>>();
    if (auto tree = trees[mesh].lock(); tree && tree->revision == mesh.Revision())
        return tree;
    // The weak entries keep no tree alive, so those whose last user has gone are cleared out
    // whenever a new tree is built.
    std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
    auto tree = std::make_shared<const TriangleTree>(mesh);
    trees[mesh] = tree;
    return tree;
}

TriangleTree::TriangleTree(const Mesh& mesh) : revision(mesh.Revision())
{
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const auto corner = [&](size_t i) { return mesh.vertices.at(mesh.indices[first + i]).position; };
        // The negated comparison also drops triangles whose area is NaN. Legs of 0.00005 at a
        // right angle give 2.5e-9 and are skipped.
        if (!(Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) > sliverArea))
            continue;
        for (size_t i = 0; i < 3; ++i) {
            indices.push_back(static_cast<int>(corners.size()));
            corners.push_back(corner(i));
        }
    }
    if (!corners.empty())
        hierarchy = std::make_unique<Hierarchy>(corners, indices);
}

TriangleTree::~TriangleTree() = default;

void TriangleTree::ForEachNear(const Bounds& box, Vector3 motion, const Visitor& visit) const
{
    if (!hierarchy)
        return;
    Forwarder forwarder(visit);
    const Vector3 extents = box.Extents() + searchMargin;
    // A short motion is covered by one box stretched along it. Around a long diagonal one that box
    // would take in far too much, so the box is cast instead. A unit cube switches at about 1.733.
    if (Length(motion) <= Length(box.size) + searchMargin) {
        const Vector3 low = box.center - extents + Min(motion, Axis::zero);
        const Vector3 high = box.center + extents + Max(motion, Axis::zero);
        hierarchy->shape.processAllTriangles(&forwarder, ToBullet(low), ToBullet(high));
    } else {
        hierarchy->shape.performConvexcast(&forwarder, ToBullet(box.center), ToBullet(box.center + motion),
                                           ToBullet(-extents), ToBullet(extents));
    }
}

} // namespace Platform::Physics
