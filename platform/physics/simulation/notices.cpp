/*
 * Queues contact and overlap events, then hands them to the listening components in one go. A
 * notice names its receiver by collider and serial, and `Tell` looks the shape up again before
 * each call, so a listener may remove the shape that others were about to hear for. `Deliver`
 * empties the overlaps first, then the contacts.
 */
#include "platform/physics/simulation/notices.h"

#include "platform/base/guard.h"
#include "platform/physics/simulation/body.h"
#include "platform/physics/simulation/shape.h"

namespace Platform::Physics {

namespace {

/// The collider's object, and its body's when that is another; else null.
std::array<Object*, 2> Audience(const Shape& shape)
{
    Object* const own = &shape.collider.GetObject();
    Object* const carrier = shape.body ? &shape.body->owner.GetObject() : nullptr;
    // A collider on the body's own object would otherwise be told twice.
    return {own, carrier == own ? nullptr : carrier};
}

template <class Listener>
bool Hears(const Shape& shape)
{
    const auto listens = [](const auto& component) { return dynamic_cast<Listener*>(component.get()) != nullptr; };
    return std::ranges::any_of(Audience(shape), [&](const Object* object) {
        return object && std::ranges::any_of(object->OwnedComponents(), listens);
    });
}

} // namespace

bool Notices::HearsContacts(const Shape& shape)
{
    return Hears<ContactListener>(shape);
}

bool Notices::HearsTriggers(const Shape& shape)
{
    return Hears<TriggerListener>(shape);
}

void Notices::PostContact(Stage stage, const Shape& receiver, Collision collision)
{
    contacts.push_back({stage, {receiver.collider, receiver.serial}, std::move(collision)});
}

void Notices::PostOverlap(Stage stage, const Shape& a, const Shape& b)
{
    // Each side gets its own notice, with the other's collider.
    overlaps.push_back({stage, {a.collider, a.serial}, b.collider});
    overlaps.push_back({stage, {b.collider, b.serial}, a.collider});
}

template <class Listener, class Call>
void Notices::Tell(const Address& address, Call call)
{
    const auto reachable = [&]() -> const Shape* {
        // A different serial means that the collider now has another shape than the one the notice
        // was posted for, so the notice is dropped.
        const Shape* shape = address.collider ? Shape::Of(*address.collider) : nullptr;
        return shape && shape->serial == address.serial ? shape : nullptr;
    };
    if (!reachable())
        return;
    for (const Object* object : Audience(*reachable())) {
        // By index, since a listener may add components. None is destroyed before the frame ends.
        for (size_t i = 0; object && i < object->OwnedComponents().size() && reachable(); ++i) {
            Component* const component = object->OwnedComponents()[i].get();
            if (auto* listener = dynamic_cast<Listener*>(component))
                Guarded(component, [&] { call(*listener); });
        }
    }
}

void Notices::Deliver()
{
    // The stage's number is the index, so the order here must match that of `Stage`, as in the
    // contact table below.
    constexpr std::array overlapHooks{&TriggerListener::OnTriggerEnter, &TriggerListener::OnTriggerStay,
                                      &TriggerListener::OnTriggerExit};
    for (const OverlapNotice& notice : overlaps) {
        Tell<TriggerListener>(notice.receiver, [&](TriggerListener& listener) {
            // Enter and stay are pointless once the other collider has lost its shape, but an exit
            // must still arrive, since that loss may be what ended the overlap. It is tested for
            // each listener, because the one before may have caused it.
            if (Shape::Of(*notice.other) || notice.stage == Stage::Exit)
                (listener.*overlapHooks[static_cast<size_t>(notice.stage)])(*notice.other);
        });
    }
    overlaps.clear();

    constexpr std::array contactHooks{&ContactListener::OnCollisionEnter, &ContactListener::OnCollisionStay,
                                      &ContactListener::OnCollisionExit};
    for (const ContactNotice& notice : contacts) {
        Tell<ContactListener>(notice.receiver, [&](ContactListener& listener) {
            (listener.*contactHooks[static_cast<size_t>(notice.stage)])(notice.collision);
        });
    }
    contacts.clear();
}

} // namespace Platform::Physics
