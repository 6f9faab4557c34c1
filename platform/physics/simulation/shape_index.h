#pragma once

#include "platform/physics/simulation/shape.h"

#include <span>

struct btDbvt;

namespace Platform::Physics {

/// Finds shapes by place. Moving a collider only takes a note; the work is done once, when somebody next looks.
class ShapeIndex {
public:
    using Visitor = std::function<void(Shape&)>;

    ShapeIndex();
    ~ShapeIndex();

    void Invalidate(Shape& shape);
    void Remove(Shape& shape);
    /// Brings every shape up to date.
    void Refresh();

    /// The shapes that have changed or appeared since `ForgetMoves`.
    std::span<Shape* const> Moved() const { return moved; }
    void ForgetMoves();

    /// Visits the shapes of a group whose bounds touch `box`. A visitor must not change the index, here or below.
    template <class Visit>
    void ForEachIn(Shape::Group group, const Bounds& box, Visit visit) const
    {
        VisitIn(group, box, std::ref(visit));
    }

    /// Visits the shapes of a group that a box of half size `extents` may touch along the ray. The visitor may shorten
    /// `length` as it goes.
    template <class Visit>
    void ForEachAlong(Shape::Group group, const Ray& ray, Vector3 extents, const float& length, Visit visit) const
    {
        VisitAlong(group, ray, extents, length, std::ref(visit));
    }

private:
    struct Tree {
        std::unique_ptr<btDbvt> nodes;
        int insertions = 0; ///< since it was last balanced
    };

    void Place(Shape& shape);
    void RemoveLeaf(Shape& shape, Shape::Group group);
    void VisitIn(Shape::Group group, const Bounds& box, const Visitor& visit) const;
    void VisitAlong(Shape::Group group, const Ray& ray, Vector3 extents, const float& length,
                    const Visitor& visit) const;

    std::array<Tree, 3> trees; ///< by group
    std::vector<Shape*> stale;
    std::vector<Shape*> moved;
};

} // namespace Platform::Physics
