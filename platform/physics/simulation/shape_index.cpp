/*
 * Keeps each group's shapes in a Bullet bounding volume tree and answers box and ray searches from
 * it. `Invalidate` queues a shape once; `Refresh` works off the queue, and `Place` updates each
 * shape, notes it as moved and files its leaf under the right group. Searches see the state of the
 * last `Refresh`, so that has to run first. The flags `stale` and `moved` in a shape tell whether
 * it is in the list of that name.
 */
#include "platform/physics/simulation/shape_index.h"

#include "platform/physics/geometry/bullet_math.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Platform::Physics {

namespace {

constexpr float leeway = 0.3f; ///< a moving shape keeps its place in the tree until it has come this far
constexpr int insertionsBeforeBalancing = 64;
constexpr int smallestSplit = 4;

btDbvtVolume ToVolume(const Bounds& box)
{
    return btDbvtVolume::FromMM(ToBullet(box.Min()), ToBullet(box.Max()));
}

template <class Test>
void Descend(const btDbvtNode* node, const Test& reaches, const ShapeIndex::Visitor& visit)
{
    while (node && reaches(node->volume)) {
        if (node->isleaf()) {
            visit(*static_cast<Shape*>(node->data));
            return;
        }
        Descend(node->childs[0], reaches, visit);
        node = node->childs[1];
    }
}

} // namespace

ShapeIndex::ShapeIndex()
{
    for (Tree& tree : trees)
        tree.nodes = std::make_unique<btDbvt>();
}

ShapeIndex::~ShapeIndex() = default;

void ShapeIndex::Invalidate(Shape& shape)
{
    if (!std::exchange(shape.stale, true))
        stale.push_back(&shape);
}

void ShapeIndex::Remove(Shape& shape)
{
    if (shape.stale)
        std::erase(stale, &shape);
    if (shape.moved)
        std::erase(moved, &shape);
    RemoveLeaf(shape, shape.group);
}

void ShapeIndex::Refresh()
{
    for (Shape* shape : stale) {
        shape->stale = false;
        Place(*shape);
    }
    stale.clear();

    // A city arrives street by street, which by itself would grow a lopsided tree.
    for (Tree& tree : trees) {
        // With 100 leaves the 65th insertion sets this off, with 1000 the 501st. Balancing
        // rebuilds the inner nodes but keeps the leaves, so the shapes' pointers to them stay
        // good.
        if (tree.insertions > std::max(insertionsBeforeBalancing, tree.nodes->m_leaves / 2)) {
            tree.nodes->optimizeTopDown(smallestSplit);
            tree.insertions = 0;
        }
    }
}

void ShapeIndex::Place(Shape& shape)
{
    // Read before `Update`, which may change the group while the leaf still hangs in the old
    // group's tree.
    const Shape::Group earlierGroup = shape.group;
    shape.Update();
    if (!std::exchange(shape.moved, true))
        moved.push_back(&shape);

    // An infinite or NaN box would spoil the volumes of the nodes above it. Such a shape has no
    // leaf until a later update finds it finite.
    const bool finite = IsFinite(shape.bounds.Min()) && IsFinite(shape.bounds.Max());
    if (shape.group != earlierGroup || !finite)
        RemoveLeaf(shape, earlierGroup);
    if (!finite) {
        Log::Error("{}: a collider's size is not finite", shape.collider.LogName());
        shape.Detach();
        return;
    }

    Tree& tree = trees[static_cast<size_t>(shape.group)];
    btDbvtVolume volume = ToVolume(shape.bounds);
    if (shape.leaf) {
        tree.nodes->update(shape.leaf, volume, leeway);
    } else {
        shape.leaf = tree.nodes->insert(volume, &shape);
        ++tree.insertions;
    }
}

void ShapeIndex::RemoveLeaf(Shape& shape, Shape::Group group)
{
    if (shape.leaf)
        trees[static_cast<size_t>(group)].nodes->remove(std::exchange(shape.leaf, nullptr));
}

void ShapeIndex::ForgetMoves()
{
    for (Shape* shape : moved)
        shape->moved = false;
    moved.clear();
}

void ShapeIndex::VisitIn(Shape::Group group, const Bounds& box, const Visitor& visit) const
{
    const btDbvtVolume wanted = ToVolume(box);
    const auto reaches = [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); };
    const auto visitTouching = [&](Shape& shape) {
        // A leaf that was moved is wider than its shape by the leeway, so the exact bounds decide.
        if (reaches(ToVolume(shape.bounds)))
            visit(shape);
    };
    Descend(trees[static_cast<size_t>(group)].nodes->m_root, reaches, std::ref(visitTouching));
}

void ShapeIndex::VisitAlong(Shape::Group group, const Ray& ray, Vector3 extents, const float& length,
                            const Visitor& visit) const
{
    constexpr float steepest = 1e20f;
    // A zero component would give infinity, and infinity times zero is NaN. The clamp prevents
    // that.
    const Vector3 perUnit = glm::clamp(1.0f / ray.direction, -steepest, steepest);
    const Vector3 reach = extents + negligibleLength;
    const auto reaches = [&](const btDbvtVolume& volume) {
        const Vector3 low = (FromBullet(volume.Mins()) - ray.origin - reach) * perUnit;
        const Vector3 high = (FromBullet(volume.Maxs()) - ray.origin + reach) * perUnit;
        const Vector3 entry = Min(low, high);
        const Vector3 exit = Max(low, high);
        // Along x from the origin with `length` 3, a box from 2 to 5 gives 2 <= 3 and is entered.
        // Once a visitor has cut `length` to 1, it is skipped.
        return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, length});
    };
    Descend(trees[static_cast<size_t>(group)].nodes->m_root, reaches, visit);
}

} // namespace Platform::Physics
