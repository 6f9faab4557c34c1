/*
 * Runs the physics step and keeps the lists of bodies, joints and wheels that it works on. Phase
 * hooks drive it: the objects go to their true poses, the step is simulated, the notices gathered
 * on the way are delivered, and the objects are then shown part of the way through the step. The
 * order of calls within Simulate matters, since the list of moving bodies is built in ApplyForces,
 * grows in FindContacts, and is then read by Advance and PutIslandsToSleep. Bodies that touch or
 * are joined are merged into islands through their island pointers, and sleep is decided for an
 * island as a whole.
 */
#include "platform/physics/simulation/world.h"

#include "platform/base/immortal.h"
#include "platform/scene/frame.h"

namespace Platform::Physics {

namespace {

constexpr float wakingRange = 1; ///< enough to reach a car that stands on a shape with its wheels
constexpr float hardBlow = 5;    ///< a change of speed

const PhaseHook beginStep(Phase::StepBegin, [] { World::Instance().BeginStep(); });
const PhaseHook simulate(Phase::Simulation, [] { World::Instance().Simulate(); });
const PhaseHook deliver(Phase::Contacts, [] { World::Instance().notices.Deliver(); });
const PhaseHook smooth(Phase::AfterSteps, [] { World::Instance().Show(Time::StepFraction()); });

// A root gives 0 and its grandchild 2, so sorting by this puts parents ahead of their children.
int Depth(const Body* body)
{
    int depth = 0;
    for (Ref<Object> above = body->owner.GetObject().Parent(); above; above = above->Parent())
        ++depth;
    return depth;
}

Body& IslandOf(Body& body)
{
    Body* top = &body;
    // A body that is its own island is the top. The path is shortened on the way: in a chain a, b,
    // c with c on top, a ends up pointing straight at c.
    while (top->island != top)
        top = top->island = top->island->island;
    return *top;
}

void JoinIslands(Body* a, Body* b)
{
    // A contact may have no body on one side, and a sleeper must not tie two islands together.
    if (a && b && a->IsAwake() && b->IsAwake())
        IslandOf(*a).island = &IslandOf(*b);
}

/// Joints can fling a limb at a surface that its sweep did not foresee. Once through a mesh it would hang there, so
/// its middle is never let across.
void KeepOutOfScenery(Body& body, const ShapeIndex& shapes)
{
    constexpr float clearance = 0.01f;
    const Vector3 start = body.earlierPose.position + body.earlierPose.rotation * body.centerOfMass;
    const float length = Distance(start, body.Center());
    const Ray path{start, Normalized(body.Center() - start)};
    // Without movement there is no path to search, and without a shape there is nothing to test
    // against the scenery below.
    if (body.shapes.empty() || length <= negligibleLength)
        return;
    shapes.ForEachAlong(Shape::Group::Scenery, path, Axis::zero, length, [&](const Shape& scenery) {
        const std::optional<SurfaceHit> hit = scenery.Raycast(path, length);
        if (!hit || !body.shapes.front()->Meets(scenery))
            return;
        // How far the middle lies behind the surface. At 0.05 the body moves 0.06 out along the
        // normal; a middle already 0.03 in front gives -0.02, which counts as 0.
        const float depth = Dot(path.PointAt(hit->distance) - body.Center(), hit->normal);
        body.pose.position += hit->normal * std::max(0.0f, depth + clearance);
    });
}

} // namespace

World& World::Instance()
{
    return Immortal<World>();
}

void World::Add(Body& body)
{
    bodies.push_back(&body);
    InvalidateOrder();
    body.TakeObjectPose();
    body.InvalidateMass();
    for (const Ref<Collider>& collider : body.owner.GetComponentsInChildren<Collider>()) {
        if (Shape* shape = Shape::Of(*collider))
            shape->Reshape();
    }
}

void World::Remove(Body& body)
{
    std::erase(bodies, &body);
    // The list shrinks as shapes are detached, so the last one is fetched afresh each time and no
    // iterator is kept.
    while (!body.shapes.empty()) {
        Shape& shape = *body.shapes.back();
        shape.Reshape();
        shape.Detach();
    }
}

void World::Remove(Shape& shape)
{
    shapes.Remove(shape);
    contacts.Forget(shape);
    overlaps.Forget(shape);
    // Whatever rested on the shape may now have to fall. A trigger held nothing up.
    if (!shape.IsTrigger())
        WakeNear(shape.bounds);
}

void World::Add(WheelCollider& wheel)
{
    tyres.emplace_back(wheel).WakeVehicle();
}

void World::Remove(const WheelCollider& wheel)
{
    // Tyre::Drive sorts the tyres, so an entry is found by its wheel and not by a remembered
    // index.
    const auto tyre = std::ranges::find_if(tyres, [&](const Tyre& candidate) { return candidate.Is(wheel); });
    if (tyre != tyres.end()) {
        tyre->WakeVehicle();
        tyres.erase(tyre);
    }
}

void World::FollowObjects()
{
    // Sorts once after each InvalidateOrder. Bodies of equal depth keep the order they had.
    if (!std::exchange(ordered, true))
        std::ranges::stable_sort(bodies, {}, &Depth);
    for (Body* body : bodies)
        body->FollowObject();
}

void World::Show(float fraction)
{
    FollowObjects();
    for (Body* body : bodies)
        body->Show(fraction);
}

void World::BeginStep()
{
    Show(1);
    // The start of the coming step, from which KeepOutOfScenery measures a body's path.
    for (Body* body : bodies)
        body->earlierPose = body->pose;
}

void World::Simulate()
{
    FollowObjects();
    shapes.Refresh();
    // Sleepers seek no contacts themselves, so they would not notice a floor that moves away.
    // Dynamic shapes are left out here, as moving bodies rouse what they touch in FindContacts.
    for (const Shape* shape : shapes.Moved()) {
        if (!shape->IsTrigger() && !shape->IsDynamic())
            WakeNear(shape->bounds);
    }

    LinkBodies();
    ApplyForces();
    FindContacts();
    solver.Solve(contacts.Found(), links);
    Advance();
    PutIslandsToSleep();

    for (Body* body : bodies)
        body->Show(1);
    // Wheels and overlaps are judged by where the bodies ended up, so the index takes in the new
    // poses first.
    shapes.Refresh();
    for (Tyre& tyre : tyres)
        tyre.Settle(shapes);
    overlaps.Update(shapes, notices);
    shapes.ForgetMoves();
}

void World::WakeNear(const Bounds& place)
{
    // The range is added twice because it widens the whole size: a box 2 wide becomes 4 wide, 1
    // more on each side.
    shapes.ForEachIn(Shape::Group::Attached, {place.center, place.size + 2 * wakingRange}, [](const Shape& shape) {
        if (shape.body)
            shape.body->asleep = false;
    });
}

void World::LinkBodies()
{
    for (Body* body : bodies)
        body->Prepare();
    links.clear();
    for (const BodyJoint* joint : joints) {
        if (const std::optional<Link> link = Link::Of(*joint)) {
            links.push_back(*link);
            link->child->assembly = link->parent;
            link->child->joined.push_back(link->parent);
            link->parent->joined.push_back(link->child);
            // Rouse stops at a parent that is not dynamic and so cannot pass its motion on; the
            // child is woken here instead.
            if (!link->parent->IsDynamic())
                link->child->Wake();
        }
    }
    for (Body* body : bodies)
        body->assembly = body->assembly->assembly;
}

void World::Rouse(Body& body)
{
    if (!body.IsDynamic() || !body.asleep)
        return;
    // Cleared before the recursion, so that a ring of joints comes to an end. It also keeps a body
    // from being listed twice.
    body.asleep = false;
    moving.push_back(&body);
    for (Body* neighbour : body.joined)
        Rouse(*neighbour);
}

void World::ApplyForces()
{
    // This may wake a vehicle, so it comes before the awake bodies are copied.
    for (Tyre& tyre : tyres)
        tyre.NoticeControls();
    moving.clear();
    std::ranges::copy_if(bodies, std::back_inserter(moving), &Body::IsAwake);
    for (const Link& link : links) {
        if (link.child->IsAwake() || link.parent->IsAwake()) {
            Rouse(*link.child);
            Rouse(*link.parent);
        }
    }

    bool jointIsStruck = false;
    for (Body* body : moving) {
        jointIsStruck |= !body->joined.empty() && Length(body->queuedVelocity) > hardBlow;
        body->ApplyForces();
    }
    // Contacts are sought along each body's velocity, so a blow to one limb must first reach the others.
    if (jointIsStruck)
        solver.Solve({}, links);
    Tyre::Drive(tyres, shapes);
}

void World::FindContacts()
{
    size_t pairsSeen = 0;
    // Goes by index, as Rouse may make the vector move its storage. A body added on the way gets
    // its own turn in this loop.
    for (size_t i = 0; i < moving.size(); ++i) { // the list grows as sleepers are touched
        for (Shape* shape : moving[i]->shapes) {
            if (!shape->IsTrigger())
                contacts.Find(*shape, shapes);
        }
        // The count carries on from body to body, so a pair is looked at once only.
        for (; pairsSeen < contacts.Found().size(); ++pairsSeen) {
            if (Body* touched = contacts.Found()[pairsSeen]->b->body)
                Rouse(*touched);
        }
    }
}

void World::Advance()
{
    for (const ContactPair* pair : contacts.Found())
        JoinIslands(pair->a->body, pair->b->body);
    contacts.Report(notices);
    for (Body* body : moving) {
        body->Advance();
        if (!body->joined.empty())
            KeepOutOfScenery(*body, shapes);
    }
    // Gaps are closed after all bodies have advanced. Closing one can shift the child, so it is
    // held against the scenery again.
    for (const Link& link : links) {
        JoinIslands(link.child, link.parent);
        if (link.child->IsAwake() && link.CloseGap())
            KeepOutOfScenery(*link.child, shapes);
    }
}

/// Bodies that touch or are joined fall asleep together, when all of them have rested.
void World::PutIslandsToSleep()
{
    // The three passes cannot be merged: until the second has ended, a later member may still
    // clear the answer kept at the top of its island. One restless body keeps a whole pile awake.
    for (Body* body : moving)
        body->islandRests = true;
    for (Body* body : moving)
        IslandOf(*body).islandRests &= body->IsRested();
    for (Body* body : moving) {
        if (IslandOf(*body).islandRests)
            body->owner.Sleep();
    }
}

} // namespace Platform::Physics
