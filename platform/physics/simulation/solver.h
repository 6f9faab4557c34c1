#pragma once

#include "platform/physics/simulation/contacts.h"
#include "platform/physics/simulation/link.h"

namespace Platform::Physics {

/// Has Bullet find the impulses that satisfy all contacts and joints at once.
class Solver {
public:
    Solver();
    ~Solver();

    /// Changes the velocities of the bodies that are awake, moves those that overlap apart, and notes each contact
    /// point's impulse.
    void Solve(std::span<ContactPair* const> pairs, std::span<const Link> links);

private:
    class Problem;

    std::unique_ptr<Problem> problem;
};

} // namespace Platform::Physics
