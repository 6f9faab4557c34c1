#pragma once

#include "platform/base/event.h"
#include "platform/data/codec.h"

namespace Platform {

/// The ordered calls that data binds to an event: one call or a list of them, each "#Menu.Open" (no argument, or the
/// event's value) or {"call": "#Panel.SetActive", "with": true} (a constant). The target is the first of the named
/// object and its components that has the method; "#Menu:MenuPanelManager.Open" picks a class, and a bare "Open" looks
/// on the event's own object.
class BoundCalls {
public:
    bool Empty() const { return calls.empty(); }

    void Run(const Value& eventValue) const;

    void Read(const Value& value, const Resolver& resolver, bool eventHasValue);
    Value Write() const;
    void CopyFrom(const BoundCalls& original, const Remap& remap);

private:
    struct Call {
        Ref<Tracked> target;
        const Type::Method* method = nullptr;
        std::optional<Value> constant;
    };

    static Call ReadCall(const Value& value, const Resolver& resolver, bool eventHasValue);

    std::vector<Call> calls;
};

/// An event with at most one argument that data can bind calls to. Those run first; `Clear` leaves them, and a copy of
/// a template has them but none of the listeners added in code.
template <class... Args>
class BoundEvent : public Event<Args...> {
public:
    static_assert(sizeof...(Args) <= 1);

    void operator()(Args... args) const
    {
        if (!bound.Empty())
            bound.Run(Value(ToValue(args)...));
        Event<Args...>::operator()(args...);
    }

private:
    friend struct Codec<BoundEvent>;

    BoundCalls bound;
};

template <class... Args>
struct Codec<BoundEvent<Args...>> {
    static void Read(BoundEvent<Args...>& target, const Value& value, const Resolver& resolver)
    {
        target.bound.Read(value, resolver, sizeof...(Args) > 0);
    }
    static Value Write(const BoundEvent<Args...>& source) { return source.bound.Write(); }
    static void Copy(BoundEvent<Args...>& target, const BoundEvent<Args...>& source, const Remap& remap)
    {
        target.bound.CopyFrom(source.bound, remap);
    }
};

} // namespace Platform
