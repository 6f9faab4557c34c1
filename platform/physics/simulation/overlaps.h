#pragma once

#include "platform/physics/simulation/notices.h"
#include "platform/physics/simulation/shape_index.h"

#include <map>

namespace Platform::Physics {

/// Keeps track of what is inside which trigger. Only shapes that have moved are looked at again.
class Overlaps {
public:
    void Update(const ShapeIndex& shapes, Notices& notices);
    /// Without an exit.
    void Forget(const Shape& shape);

private:
    struct Pair {
        const Shape* a;
        const Shape* b;
        bool found = false; ///< in this update
        bool announced = false;
    };

    void Test(const Shape& a, const Shape& b);

    std::map<PairKey, Pair> pairs;
};

} // namespace Platform::Physics
