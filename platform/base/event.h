#pragma once

#include "platform/base/erased_pointer.h"
#include "platform/base/ref.h"

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace Platform {

/// The part of `Event` that does not depend on its arguments.
class ListenerList {
public:
    /// Removes every listener of `owner`.
    void RemoveAll(const Tracked* owner);
    void Clear() { listeners.reset(); }
    bool HasListeners() const;

protected:
    struct Listener {
        Ref<const Tracked> owner; ///< never set for a free function
        ErasedPointer key;        ///< the method or function, by which it can be removed
        std::function<void(void* arguments)> call;

        bool Orphaned() const { return owner.Identity() != 0 && !owner; }
    };

    void Append(Listener listener);
    void RemoveLast(const Tracked* owner, const ErasedPointer& key);
    void Notify(void* arguments) const;

private:
    std::vector<Listener>& Editable();

    std::shared_ptr<std::vector<Listener>> listeners; ///< shared with the raises under way, and copied on write
};

/// A multicast notification. Raising it calls the listeners it had at that moment, in the order they were added; a
/// listener whose owner is gone is dropped, and one that throws is logged. A listener takes all arguments or none.
template <class... Args>
class Event : public ListenerList {
public:
    /// Adds a method of `owner`, or a lambda that lasts as long as `owner`. Adding one twice calls it twice.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            Append({owner, ErasedPointer(handler), Unpacking(std::bind_front(handler, owner))});
        else
            Append({owner, {}, Unpacking(std::move(handler))});
    }

    void Add(void (*function)(Args...)) { Append({{}, ErasedPointer(function), Unpacking(function)}); }

    /// Removes the latest such listener, if there is one.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Tracked* owner, Method method) { RemoveLast(owner, ErasedPointer(method)); }

    void Remove(void (*function)(Args...)) { RemoveLast(nullptr, ErasedPointer(function)); }

    void operator()(Args... args) const
    {
        Arguments arguments(args...);
        Notify(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Handler>
    static auto Unpacking(Handler handler)
    {
        return [handler = std::move(handler)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, Args&...>)
                std::apply(handler, *static_cast<Arguments*>(arguments));
            else
                handler();
        };
    }
};

} // namespace Platform
