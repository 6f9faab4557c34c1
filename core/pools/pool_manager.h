#pragma once

#include "core/instance.h"
#include "core/pools/initable.h"
#include "core/pools/pool_event_processor.h"
#include "core/timing/slow_update_proc.h"

#include <typeindex>

namespace Game {

/// An object, given as itself or as any of its components.
class ObjectOrPart {
public:
    ObjectOrPart(Ref<Object> object) : object(object) {}
    ObjectOrPart(Object& object) : object(object) {}
    ObjectOrPart(const Component& part) : object(part.GetObject()) {}
    ObjectOrPart(const Component* part) : object(part ? &part->GetObject() : nullptr) {}

    template <std::derived_from<Component> T>
    ObjectOrPart(const Ref<T>& part) : ObjectOrPart(static_cast<const Component*>(part.Get()))
    {
    }

    Ref<Object> object;
};

/// Keeps copies of templates for reuse, one pool for each template name. Whatever is spawned in play comes from here.
class PoolManager : public Component, public StrictInstance<PoolManager> {
public:
    static constexpr int defaultInitialCount = 2;

    static void Describe(TypeInfo<PoolManager>& type);

    /// Makes the template's pool ahead of its first use.
    void InitPoolingPrefab(ObjectOrPart prefab, int initialCount = defaultInitialCount);

    /// An active copy at the top of the scene. Empty, with a warning, while 100 copies of the template are in use.
    Ref<Object> GetFromPool(Ref<Object> prefab, Vector3 position = {}, Quaternion rotation = noRotation);

    template <std::derived_from<Component> T>
    Ref<T> GetFromPool(ObjectOrPart prefab, Vector3 position = {}, Quaternion rotation = noRotation)
    {
        return PartOf<T>(GetFromPool(prefab.object, position, rotation));
    }

    template <std::derived_from<Component> T>
    Ref<T> GetFromPool(const Ref<T>& prefab, Vector3 position = {}, Quaternion rotation = noRotation)
    {
        return PartOf<T>(GetFromPool(prefab->GetObject(), position, rotation));
    }

    /// Takes from a pool that exists; throws when there is none of that name.
    Ref<Object> GetFromPoolNotInitable(const std::string& poolName, Vector3 position, Quaternion rotation);

    template <class T>
    Ref<T> GetFromPoolNotInitable(const std::string& poolName, Vector3 position, Quaternion rotation)
    {
        return PartOf<T>(GetFromPoolNotInitable(poolName, position, rotation));
    }

    /// Whether the object is in its pool afterwards; false for one that never came from a pool.
    bool ReturnToPool(ObjectOrPart item);
    /// After `delay` seconds of game time, even if the object has been returned and taken again meanwhile.
    bool ReturnToPoolWithDelay(ObjectOrPart item, float delay);

    /// Runs a method of `owner`, or a lambda that lasts as long as `owner`, once, just before the taken object is next
    /// returned. It takes the `Object&` or nothing. The same method of the same owner is added only once.
    template <class Owner, class Callback>
    bool AddBeforeReturnEvent(ObjectOrPart item, Owner* owner, Callback callback)
    {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            return AddPoolEvent(item.object, {owner, ErasedPointer(callback), Adapt(std::bind_front(callback, owner))});
        else
            return AddPoolEvent(item.object, {owner, {}, Adapt(std::move(callback))});
    }

    /// The template of a taken object; empty for any other.
    Ref<Object> PrefabOf(ObjectOrPart item) const;

    /// Fills `parts` with the `T`s of the taken objects, oldest first, and returns how many it wrote.
    template <class T>
    int GetItemInUse(std::span<Ref<T>> parts) const
    {
        size_t count = 0;
        for (auto item = activeItems.begin(); item != activeItems.end() && count < parts.size(); ++item) {
            if (const Ref<T> part = PartOf<T>(*item))
                parts[count++] = part;
        }
        return static_cast<int>(count);
    }

    int TotalItemsCount() const { return totalItemsCount; }
    int ItemInUseCount() const { return static_cast<int>(activeItems.size()); }

    /// Whether a report of the taken objects and the times they were taken is logged every 10 s.
    bool IsDebug = false;
    std::vector<Ref<Object>> DebugArray; ///< the taken objects, as the last debug report found them

private:
    struct PoolConfig {
        Ref<Object> Prefab;
        int InitialCount = defaultInitialCount;
        int MaximumCount = 100; ///< of copies in use
        /// The classes of the template's own parts that hear of takes and returns, in the template's order.
        std::vector<std::type_index> InitableComponents;
        Ref<Object> wrapper; ///< holds the vacant copies
        std::vector<Ref<Object>> vacant;
        int itemsInUse = 0;

        Ref<Object> Wrapper() const { return wrapper; }
        int ItemsInUse() const { return itemsInUse; }
    };

    struct PoolFillRequest {
        PoolConfig* Config;
        int ToFillCount;

        std::vector<Ref<Object>>& VacantObjects() const { return Config->vacant; }
    };

    struct Loan {
        PoolConfig* pool;
        bool returning = false;
    };

    template <class T>
    static Ref<T> PartOf(Ref<Object> object)
    {
        return object ? object->GetComponent<T>() : nullptr;
    }

    template <class Callback>
    static std::function<void(Object&)> Adapt(Callback callback)
    {
        if constexpr (std::is_invocable_v<Callback, Object&>)
            return callback;
        else
            return [callback](Object&) { callback(); };
    }

    void OnCreate() override { ClaimInstance(); }
    void OnStep() override;

    bool AddPoolEvent(Ref<Object> item, PoolEventProcessor::PoolEvent event);
    static void TellInitables(const PoolConfig& pool, Object& item, void (IInitable::*operation)());
    void InitObject(PoolConfig& pool);
    bool AddCopy(PoolConfig& pool);
    void ForgetDestroyed(PoolConfig& pool);
    void AutoFillSlowUpdate();
    void DebugSlowUpdate();
    Routine ReturnLater(Ref<Object> item, float delay);

    std::unordered_map<std::string, PoolConfig> poolConfigsByName;
    std::unordered_map<Ref<Object>, Loan> itemsInUse;
    std::vector<Ref<Object>> activeItems; ///< in the order they were taken
    /// While `IsDebug`: when each object was taken, in seconds since the scene was loaded.
    OrderedMap<Ref<Object>, float> debugItemsInUse;
    std::deque<PoolFillRequest> fillRequests;
    PoolEventProcessor eventProcessor;
    SlowUpdateProc slowUpdateProc{[this] { DebugSlowUpdate(); }, 10};
    SlowUpdateProc autoFillUpdateProc{[this] { AutoFillSlowUpdate(); }, 0.6f};
    int totalItemsCount = 0;
};

} // namespace Game
