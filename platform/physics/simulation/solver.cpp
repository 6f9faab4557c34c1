/*
 * Translates contacts and joints into Bullet's manifolds and constraints, runs its sequential
 * impulse solver and copies velocities, poses and impulses back. An awake body gets one mirror
 * when a contact or joint first names it, and `solverIndex` links the two until the results are
 * read. After solving, the lists are emptied, while mirrors and manifolds stay in their stores for
 * reuse. Those stores are deques because the lists hold pointers into them, which growth at the
 * end must not break.
 */
#include "platform/physics/simulation/solver.h"

#include "platform/physics/geometry/bullet_math.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <deque>

namespace Platform::Physics {

namespace {

constexpr float toleratedOverlap = 0.002f;
constexpr float deepestOverlap = -0.3f; ///< a deeper one is undone no faster

float DistanceToClose(const ContactPair::Point& point)
{
    // A gap is passed on as it is. An overlap loses the tolerated part and is capped: -0.001 gives
    // 0, -0.012 gives -0.01 and -0.5 gives -0.3.
    return point.distance > 0 ? point.distance : Clamp(point.distance + toleratedOverlap, deepestOverlap, 0);
}

btContactSolverInfo Settings()
{
    btContactSolverInfo settings;
    settings.m_timeStep = Time::step;
    settings.m_numIterations = 16;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Contacts that close more slowly than this do not bounce, which lets bodies come to rest.
    settings.m_restitutionVelocityThreshold = 2;
    // Overlaps are undone by moving bodies, never by speeding them up, so nothing is shot out of a wall.
    settings.m_splitImpulsePenetrationThreshold = 0;
    // The share of an overlap undone in one step: of 0.01, 0.004.
    settings.m_erp2 = 0.4f;
    return settings;
}

/// Hands the rows of one joint to Bullet.
class RowConstraint : public btTypedConstraint {
public:
    // Takes all rows from `first` to the end, so it must be built after its own joint's rows are
    // added and before the next joint's. It keeps the vector and an index, not a pointer to a row,
    // since later joints may make the vector reallocate.
    RowConstraint(btRigidBody& child, btRigidBody& parent, const std::vector<JointRow>& allRows, size_t first)
        : btTypedConstraint(D6_CONSTRAINT_TYPE, child, parent), allRows(allRows), first(first),
          count(allRows.size() - first)
    {
    }

    void getInfo1(btConstraintInfo1* info) override { *info = {static_cast<int>(count), 0}; }

    void getInfo2(btConstraintInfo2* info) override
    {
        int offset = 0;
        for (const JointRow& row : std::span(allRows).subspan(first, count)) {
            for (int axis = 0; axis < 3; ++axis) {
                info->m_J1linearAxis[offset + axis] = row.linear[axis];
                info->m_J2linearAxis[offset + axis] = -row.linear[axis];
                info->m_J1angularAxis[offset + axis] = row.childAngular[axis];
                info->m_J2angularAxis[offset + axis] = -row.parentAngular[axis];
            }
            info->m_constraintError[offset] = row.target;
            info->m_lowerLimit[offset] = std::max(row.minImpulse, -SIMD_INFINITY);
            info->m_upperLimit[offset] = row.maxImpulse;
            // Bullet's arrays are interleaved with other solver data; `rowskip` is the distance
            // from one row to the next.
            offset += info->rowskip;
        }
    }

    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    const std::vector<JointRow>& allRows;
    size_t first;
    size_t count;
};

} // namespace

/// One step's bodies, contacts and joints in Bullet's terms. The storage is kept from step to step.
class Solver::Problem {
public:
    void Add(ContactPair& pair)
    {
        const btRigidBody& a = Mirror(pair.a->body);
        const btRigidBody& b = Mirror(pair.b->body);
        btPersistentManifold* manifold = nullptr;
        for (ContactPair::Point& point : pair.points) {
            // A full manifold would replace a point that `results` already refers to. With room
            // for four, nine points fill manifolds of 4, 4 and 1; a pair without points makes
            // none.
            if (!manifold || manifold->getNumContacts() == MANIFOLD_CACHE_SIZE)
                manifold = &NewManifold(a, b);
            btManifoldPoint contact({0, 0, 0}, {0, 0, 0}, ToBullet(point.normal), DistanceToClose(point));
            contact.m_positionWorldOnA = ToBullet(point.onA);
            contact.m_positionWorldOnB = ToBullet(point.onB);
            contact.m_combinedFriction = pair.friction;
            contact.m_combinedRestitution = point.distance <= 0 ? pair.bounciness : 0;
            // The stored impulse is the solver's starting guess; `Solve` overwrites it with the
            // result.
            contact.m_appliedImpulse = point.impulse;
            const int index = manifold->addManifoldPoint(contact, /*isPredictive=*/true);
            results.emplace_back(&point, &manifold->getContactPoint(index));
        }
    }

    void Add(const Link& link)
    {
        const size_t first = rows.size();
        link.AddRows(rows);
        constraints.push_back(&constraintStore.emplace_back(Mirror(link.child), Mirror(link.parent), rows, first));
    }

    void Solve()
    {
        if (mirrors.empty())
            return;
        solver.solveGroup(mirrors.data(), std::ssize(mirrors), manifolds.data(), std::ssize(manifolds),
                          constraints.data(), std::ssize(constraints), settings, nullptr, nullptr);
        for (const auto& [point, contact] : results)
            point->impulse = contact->m_appliedImpulse;
        // Setting the index back to -1 makes the next step mirror the body afresh; an old index
        // would pick whichever body has that place by then.
        for (Body* body : bodies)
            ReadBack(*body, mirrorStore[std::exchange(body->solverIndex, -1)]);
        Clear();
    }

private:
    static btTransform CenterPose(const Body& body) { return ToBullet(body.Center(), body.pose.rotation); }

    static void ReadBack(Body& body, const btRigidBody& mirror)
    {
        body.velocity = FromBullet(mirror.getLinearVelocity());
        body.angularVelocity = FromBullet(mirror.getAngularVelocity());
        const Vector3 center = FromBullet(mirror.getCenterOfMassPosition());
        // An unchanged centre leaves the pose untouched, and one that is not finite is refused.
        if (center != body.Center() && IsFinite(center))
            body.SetCenterPose(center, FromBullet(mirror.getOrientation()));
    }

    /// Whatever forces do not move is one and the same fixed body.
    btRigidBody& Mirror(Body* body)
    {
        if (!body || !body->IsAwake())
            return btTypedConstraint::getFixedBody();
        if (body->solverIndex >= 0)
            return mirrorStore[body->solverIndex];

        body->solverIndex = static_cast<int>(bodies.size());
        // The store grows only when a step mirrors more bodies than any before it. Clearing the
        // flags turns off Bullet's own gyroscopic forces.
        if (mirrorStore.size() == bodies.size())
            mirrorStore.emplace_back(1, nullptr, nullptr).setFlags(0);
        btRigidBody& mirror = mirrorStore[body->solverIndex];
        // Mass and inertia come before the transform, because setting the transform derives the
        // world inertia from them.
        mirror.setMassProps(body->owner.Mass(), ToBullet(body->freeInertia));
        mirror.setCenterOfMassTransform(CenterPose(*body));
        mirror.setLinearVelocity(ToBullet(body->velocity));
        mirror.setAngularVelocity(ToBullet(body->angularVelocity));
        bodies.push_back(body);
        mirrors.push_back(&mirror);
        return mirror;
    }

    btPersistentManifold& NewManifold(const btRigidBody& a, const btRigidBody& b)
    {
        if (manifoldStore.size() == manifolds.size())
            manifoldStore.emplace_back(nullptr, nullptr, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        btPersistentManifold& manifold = manifoldStore[manifolds.size()];
        manifold.setBodies(&a, &b);
        // A reused manifold still has the points of an earlier step.
        manifold.setNumContacts(0);
        manifolds.push_back(&manifold);
        return manifold;
    }

    void Clear()
    {
        bodies.clear();
        mirrors.clear();
        manifolds.clear();
        results.clear();
        rows.clear();
        constraints.clear();
        // A constraint is bound to its two bodies for good, so it cannot be reused as the mirrors
        // are.
        constraintStore.clear();
    }

    const btContactSolverInfo settings = Settings();
    btSequentialImpulseConstraintSolver solver;

    std::vector<Body*> bodies;
    std::vector<btCollisionObject*> mirrors;
    std::deque<btRigidBody> mirrorStore;

    std::vector<btPersistentManifold*> manifolds;
    std::deque<btPersistentManifold> manifoldStore;
    std::vector<std::pair<ContactPair::Point*, const btManifoldPoint*>> results;

    std::vector<JointRow> rows;
    std::vector<btTypedConstraint*> constraints;
    std::deque<RowConstraint> constraintStore;
};

Solver::Solver() : problem(std::make_unique<Problem>()) {}

Solver::~Solver() = default;

void Solver::Solve(std::span<ContactPair* const> pairs, std::span<const Link> links)
{
    for (ContactPair* pair : pairs)
        problem->Add(*pair);
    for (const Link& link : links) {
        // A joint whose child sleeps adds no rows. A null or sleeping parent is no obstacle, as
        // `Mirror` puts the fixed body in its place.
        if (link.child->IsAwake())
            problem->Add(link);
    }
    problem->Solve();
}

} // namespace Platform::Physics
