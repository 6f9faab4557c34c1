#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace Platform {

/// Anything a `Ref` can refer to: objects, components, assets, and plain classes that listen to events.
/// References are made and used on the main thread only.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {} // a copy is somebody else
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// How the log names this.
    virtual std::string LogName() const;

private:
    friend class Lifeline;

    mutable uint32_t slot = 0; ///< taken when the first reference is made
};

/// Tells whether a `Tracked` still exists, without touching it.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Tracked* target);

    bool Alive() const { return slots[slot].generation == generation; }
    Tracked* Target() const { return Alive() ? slots[slot].target : nullptr; }

    /// Never shared by two targets, and the same before and after the target's end.
    uint64_t Identity() const { return uint64_t{generation} << 32 | slot; }

private:
    friend class Tracked;

    struct Slot {
        Tracked* target = nullptr;
        uint32_t generation = 1;
        uint32_t nextFree = 0;
    };

    static uint32_t TakeSlot(Tracked& target);
    static void FreeSlot(uint32_t slot);

    static Slot emptySlot;
    static Slot* slots;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

[[noreturn]] void FailOnEmptyReference();

/// A weak reference: it tests as empty once its target is destroyed, and using an empty one throws.
/// `T` may be only forward-declared where a `Ref<T>` is stored, copied or tested, and may be an interface.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), lifeline(AsTracked(target)) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), lifeline(other.lifeline) {}

    explicit operator bool() const { return lifeline.Alive(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!lifeline.Alive())
            FailOnEmptyReference();
        return *target;
    }

    /// The target, or null. Not to be kept beyond the current call.
    T* Get() const { return lifeline.Alive() ? target : nullptr; }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(lifeline.Target());
    }

    uint64_t Identity() const { return lifeline.Identity(); }

    /// References to one target stay equal, and keep their hash, after its end, so they can be keys.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Identity() == other.Identity();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !lifeline.Alive(); }

private:
    template <class U>
    friend class Ref;

    static const Tracked* AsTracked(T* target)
    {
        static_assert(sizeof(T) > 0, "making a reference from a pointer needs the whole class");
        if constexpr (std::is_base_of_v<Tracked, T>)
            return target;
        else
            return dynamic_cast<const Tracked*>(target);
    }

    T* target = nullptr;
    Lifeline lifeline;
};

/// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

} // namespace Platform

template <class T>
struct std::hash<Platform::Ref<T>> {
    size_t operator()(const Platform::Ref<T>& ref) const { return std::hash<uint64_t>{}(ref.Identity()); }
};
