#include "platform/physics/simulation/contacts.h"

#include "platform/physics/geometry/contact_patch.h"
#include "platform/physics/simulation/body.h"

namespace Platform::Physics {

namespace {

using Point = ContactPair::Point;

constexpr float contactRange = 0.04f;  ///< within it shapes are in contact for the solver, and stay so for listeners
constexpr float touchingRange = 0.01f; ///< within it they begin to touch
constexpr float flushTolerance = 0.03f;
constexpr float sameDirection = 0.999f;
constexpr float samePointRange = 0.03f;
constexpr float slowestBounce = 2;

Vector3 VelocityOf(const Shape& shape, Vector3 point)
{
    return shape.IsDynamic() ? shape.body->VelocityAt(point - shape.body->Center()) : Axis::zero;
}

Vector3 MotionOf(const Shape& shape)
{
    return shape.IsDynamic() ? shape.body->velocity * Time::step : Axis::zero;
}

Bounds Widened(const Bounds& bounds)
{
    return {bounds.center, bounds.size + 2 * contactRange};
}

/// Bodies of one assembly pass through each other, and a kinematic passenger does not shove what carries it.
bool Blocks(const Shape& other, const Shape& moving)
{
    if (!moving.Meets(other))
        return false;
    if (!other.body)
        return true;
    const Object& carrier = moving.body->assembly->owner.GetObject();
    return other.IsDynamic() ? other.body->assembly != moving.body->assembly
                             : !other.body->owner.GetObject().IsWithin(carrier);
}

void CombineMaterials(ContactPair& pair)
{
    static const PhysicsMaterial usual;
    const PhysicsMaterial& a = pair.a->collider.material ? *pair.a->collider.material : usual;
    const PhysicsMaterial& b = pair.b->collider.material ? *pair.b->collider.material : usual;
    pair.friction = a.friction > 0 && b.friction > 0 ? (a.friction + b.friction) / 2 : 0;
    pair.bounciness = std::max(a.bounciness, b.bounciness);
}

/// Takes over the impulse of the same point in the step before, which is what lets resting bodies lie still.
float InheritImpulse(std::vector<Point>& earlier, const Point& point)
{
    for (Point& old : earlier) {
        const bool same =
            Distance(old.onB, point.onB) < samePointRange && Dot(old.normal, point.normal) > sameDirection;
        const bool wasResting = Dot(old.relativeVelocity, old.normal) < slowestBounce;
        if (same && wasResting && old.impulse > 0)
            return std::exchange(old.impulse, 0.0f);
    }
    return 0;
}

bool IsTouching(const ContactPair& pair)
{
    const float range = pair.touching ? contactRange : touchingRange;
    return pair.found && std::ranges::any_of(pair.points, [&](const Point& point) {
               return point.impulse > 0 || point.distance < range;
           });
}

/// A body that arrives late in a step is only slowed to close the gap, and stopped in the next. Listeners hear of the
/// whole blow at once.
float WholeImpulse(const Point& point)
{
    const float closing = Dot(point.relativeVelocity, point.normal);
    const float taken = closing - point.distance / Time::step;
    return point.distance > 0 && taken > 0 ? point.impulse * closing / taken : point.impulse;
}

Collision SeenBy(const Shape& receiver, const ContactPair& pair, Stage stage)
{
    const Shape& other = &receiver == pair.a ? *pair.b : *pair.a;
    const float sign = &receiver == pair.a ? 1 : -1;
    Collision collision{other.collider, other.body ? &other.body->owner : nullptr, receiver.collider};
    if (stage == Stage::Exit)
        return collision;

    const auto hardest = std::ranges::max_element(pair.points, {}, &Point::impulse);
    collision.relativeVelocity = hardest->relativeVelocity * sign;
    collision.contacts.push_back({hardest->onB, hardest->normal * sign});
    for (const Point& point : pair.points) {
        collision.impulse += point.normal * (WholeImpulse(point) * sign);
        if (&point != &*hardest && (point.impulse > 0 || point.distance < contactRange))
            collision.contacts.push_back({point.onB, point.normal * sign});
    }
    return collision;
}

void Post(Notices& notices, const ContactPair& pair, Stage stage)
{
    for (const Shape* receiver : {pair.a, pair.b}) {
        if (Notices::HearsContacts(*receiver))
            notices.PostContact(stage, *receiver, SeenBy(*receiver, pair, stage));
    }
}

/// Whether nothing has happened to either side that could have ended the contact.
bool IsDormant(const ContactPair& pair)
{
    const auto dormant = [](const Shape* shape) {
        return shape->IsDynamic() ? !shape->body->IsAwake() : !shape->moved;
    };
    return dormant(pair.a) && dormant(pair.b) && (pair.a->IsDynamic() || pair.b->IsDynamic());
}

/// What lay on the other must now be free to fall.
void WakeSleepers(const ContactPair& pair)
{
    for (const Shape* shape : {pair.a, pair.b}) {
        if (shape->body && shape->body->asleep)
            shape->body->Wake();
    }
}

} // namespace

void Contacts::Find(Shape& shape, const ShapeIndex& shapes)
{
    Bounds reach = Widened(shape.bounds);
    reach.Encapsulate(Bounds{reach.center + MotionOf(shape), reach.size});
    obstacles.clear();
    for (const Shape::Group group : {Shape::Group::Scenery, Shape::Group::Attached})
        shapes.ForEachIn(group, reach, [&](Shape& other) { Examine(shape, other); });

    HideSeams();
    for (const Obstacle& obstacle : obstacles) {
        if (!obstacle.hidden)
            AddPoints(Open(shape, *obstacle.shape), obstacle);
    }
}

void Contacts::Examine(const Shape& shape, Shape& other)
{
    if (!Blocks(other, shape))
        return;
    if (other.IsDynamic()) {
        const auto known = pairs.find(KeyOf(shape, other));
        if (known != pairs.end() && known->second.found)
            return;
    }
    const Vector3 motion = MotionOf(shape) - MotionOf(other);
    other.ForEachPiece(Widened(shape.bounds), motion, [&](const Convex& piece) {
        const std::optional<Separation> now = Separate(shape.volume, piece, contactRange + Length(motion));
        if (!now)
            return;
        if (now->distance <= contactRange)
            obstacles.push_back({&other, piece, *now, Axis::zero});
        else if (now->distance < -Dot(motion, now->normal)) {
            if (const std::optional<Impact> impact = Sweep(shape.volume, motion, piece))
                obstacles.push_back({&other, piece, impact->separation, motion * impact->fraction});
        }
    });
}

/// Where two pieces of a floor or a wall meet, the edge of the next one would trip a body that slides over it. So a
/// piece that does not stand out from a face which the body touches anyway counts only if it is touched the same way.
void Contacts::HideSeams()
{
    for (const Obstacle& face : obstacles) {
        if (face.hidden || !face.separation.onFace || face.shape->IsDynamic())
            continue;
        const Vector3 normal = face.separation.normal;
        const float level = Dot(face.piece.Support(normal), normal) + flushTolerance;
        for (Obstacle& other : obstacles) {
            const bool askew = Dot(other.separation.normal, normal) < sameDirection;
            const bool edgeOn = !other.separation.onFace && other.separation.normal != normal;
            if ((askew || edgeOn) && !other.shape->IsDynamic() && Dot(other.piece.Support(normal), normal) < level)
                other.hidden = true;
        }
    }
}

ContactPair& Contacts::Open(Shape& shape, Shape& other)
{
    ContactPair& pair = pairs[KeyOf(shape, other)];
    if (!std::exchange(pair.found, true)) {
        pair.a = &shape;
        pair.b = &other;
        pair.earlierPoints.swap(pair.points);
        pair.points.clear();
        CombineMaterials(pair);
        found.push_back(&pair);
    }
    return pair;
}

void Contacts::AddPoints(ContactPair& pair, const Obstacle& obstacle)
{
    const Vector3 normal = obstacle.separation.normal;
    const ContactPatch patch(pair.a->volume.Moved(obstacle.travel), obstacle.piece, obstacle.separation);
    for (const auto& [position, distance] : patch.Points()) {
        Point point{position + normal * distance - obstacle.travel, position, normal,
                    distance - Dot(obstacle.travel, normal)};
        point.relativeVelocity = VelocityOf(*pair.b, point.onB) - VelocityOf(*pair.a, point.onA);

        // A bounce needs the whole speed, so it happens from where the body is, up to one step early.
        const float closing = Dot(point.relativeVelocity, normal);
        if (pair.bounciness > 0 && closing > slowestBounce && closing * Time::step > point.distance)
            point.distance = std::min(point.distance, 0.0f);
        point.impulse = InheritImpulse(pair.earlierPoints, point);
        pair.points.push_back(point);
    }
}

/// Whether a new contact is only the next tile of a surface that the shape already touches.
bool Contacts::ContinuesSurface(const ContactPair& pair) const
{
    if (pair.b->body)
        return false;
    const Point& point = pair.points.front();
    const auto isFlush = [&](const Point& known) {
        return Dot(known.normal, point.normal) > sameDirection &&
               std::abs(Dot(known.onB - point.onB, known.normal)) < flushTolerance;
    };
    return std::ranges::any_of(pairs, [&](const auto& entry) {
        const ContactPair& known = entry.second;
        return known.touching && known.a == pair.a && !known.b->body && known.b->layer == pair.b->layer &&
               std::ranges::any_of(known.points, isFlush);
    });
}

void Contacts::Report(Notices& notices)
{
    for (ContactPair* pair : found) {
        if (!IsTouching(*pair))
            continue;
        Post(notices, *pair, pair->touching || ContinuesSurface(*pair) ? Stage::Stay : Stage::Enter);
        pair->touching = true;
    }
    found.clear();

    for (auto entry = pairs.begin(); entry != pairs.end();) {
        ContactPair& pair = entry->second;
        if (!pair.found && IsDormant(pair)) {
            ++entry;
            continue;
        }
        if (std::exchange(pair.touching, IsTouching(pair)) && !pair.touching)
            Post(notices, pair, Stage::Exit);
        if (std::exchange(pair.found, false)) {
            ++entry;
        } else {
            WakeSleepers(pair);
            entry = pairs.erase(entry);
        }
    }
}

void Contacts::Forget(const Shape& shape)
{
    std::erase_if(pairs, [&](const auto& entry) { return entry.second.a == &shape || entry.second.b == &shape; });
}

} // namespace Platform::Physics
