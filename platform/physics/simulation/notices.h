#pragma once

#include "platform/physics/contact.h"

namespace Platform::Physics {

class Shape;

enum class Stage { Enter, Stay, Exit };

/// What a step has to tell game code. It is held back until the step is over, so that listeners may change anything.
class Notices {
public:
    static bool HearsContacts(const Shape& shape);
    static bool HearsTriggers(const Shape& shape);

    void PostContact(Stage stage, const Shape& receiver, Collision collision);
    /// To both sides.
    void PostOverlap(Stage stage, const Shape& a, const Shape& b);
    void Deliver();

private:
    struct Address {
        Ref<Collider> collider;
        uint32_t serial; ///< tells a collider that was switched off and on again
    };

    struct ContactNotice {
        Stage stage;
        Address receiver;
        Collision collision;
    };

    struct OverlapNotice {
        Stage stage;
        Address receiver;
        Ref<Collider> other;
    };

    template <class Listener, class Call>
    static void Tell(const Address& address, Call call);

    std::vector<ContactNotice> contacts;
    std::vector<OverlapNotice> overlaps;
};

} // namespace Platform::Physics
