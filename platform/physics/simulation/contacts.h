#pragma once

#include "platform/physics/geometry/separation.h"
#include "platform/physics/simulation/notices.h"
#include "platform/physics/simulation/shape_index.h"

#include <map>

namespace Platform::Physics {

/// Two solid shapes that touch, or will within this step. Forces move the first one's body.
struct ContactPair {
    struct Point {
        Vector3 onA;
        Vector3 onB;
        Vector3 normal;           ///< towards the first shape
        float distance = 0;       ///< negative when they overlap
        Vector3 relativeVelocity; ///< the second's minus the first's, before solving
        float impulse = 0;        ///< a guess from the step before, until it is solved
    };

    Shape* a = nullptr;
    Shape* b = nullptr;
    std::vector<Point> points;
    std::vector<Point> earlierPoints;
    float friction = 0;
    float bounciness = 0;
    bool found = false;    ///< in this step
    bool touching = false; ///< as listeners were last told
};

/// Finds the contacts of each step and follows them from step to step. Every body is swept along its velocity, so
/// nothing passes through a wall however fast it is.
class Contacts {
public:
    /// Adds the contacts of one shape of a moving body.
    void Find(Shape& shape, const ShapeIndex& shapes);
    /// Those of this step.
    std::span<ContactPair* const> Found() const { return found; }
    /// Ends the step, once the contacts are solved.
    void Report(Notices& notices);
    /// Without an exit.
    void Forget(const Shape& shape);

private:
    /// A convex piece of another shape in the way of the one being examined.
    struct Obstacle {
        Shape* shape;
        Convex piece;
        Separation separation;
        Vector3 travel; ///< how far the examined shape goes, relative to the piece, before they touch
        bool hidden = false;
    };

    void Examine(const Shape& shape, Shape& other);
    void HideSeams();
    ContactPair& Open(Shape& shape, Shape& other);
    void AddPoints(ContactPair& pair, const Obstacle& obstacle);
    bool ContinuesSurface(const ContactPair& pair) const;

    std::map<PairKey, ContactPair> pairs;
    std::vector<ContactPair*> found;
    std::vector<Obstacle> obstacles;
};

} // namespace Platform::Physics
