/*
 * Lends out copies of templates and takes them back. `GetFromPool` makes the pool if needed, takes
 * a vacant copy, notes it in `itemsInUse` and `activeItems`, then places and activates it;
 * `ReturnToPool` undoes this and parks the copy under the pool's wrapper. `OnStep` drives the
 * debug report and the refilling of pools that ran empty. Loans and fill requests point straight
 * at a `PoolConfig`, which holds because an `unordered_map` never moves its elements as it grows
 * and no pool is removed here.
 */
#include "core/pools/pool_manager.h"

#include "core/game_manager.h"
#include "platform/base/guard.h"
#include "platform/base/text.h"
#include "platform/ui/widget.h"

namespace Game {
namespace {

constexpr int refillCount = 3;

/// A widget keeps its layout when it changes parents; anything else keeps its size in the world.
void Reparent(Object& object, Ref<Object> parent)
{
    object.SetParent(parent, object.GetComponent<Widget>() ? Keep::LocalPose : Keep::WorldPose);
}

} // namespace

REGISTER_CLASS(PoolManager, Component);

void PoolManager::Describe(TypeInfo<PoolManager>& type)
{
    type.Field("IsDebug", &PoolManager::IsDebug)
        .Property("TotalItemsCount", &PoolManager::TotalItemsCount)
        .Property("ItemInUseCount", &PoolManager::ItemInUseCount)
        .Field("DebugArray", &PoolManager::DebugArray)
        .Method("GetFromPool", [](PoolManager& pools, Ref<Object> prefab, Vector3 position,
                                  Quaternion rotation) { return pools.GetFromPool(prefab, position, rotation); })
        .Method("ReturnToPool", [](PoolManager& pools, Ref<Object> item) { return pools.ReturnToPool(item); });
}

void PoolManager::InitPoolingPrefab(ObjectOrPart prefab, int initialCount)
{
    // The name alone decides: a second template of the same name shares the first one's pool and
    // gets copies of the first.
    const std::string& name = prefab.object->Name();
    if (poolConfigsByName.contains(name))
        return;
    if (Contains(name, "(Clone)"))
        Fail("Prefab based objects are only allowed");

    PoolConfig& pool = poolConfigsByName[name];
    pool.Prefab = prefab.object;
    pool.InitialCount = initialCount;
    for (const Ref<IInitable>& part : prefab.object->GetComponents<IInitable>()) {
        // The part's actual class, not `IInitable`, noted once however many parts have it.
        const std::type_index type = typeid(*part);
        if (std::ranges::find(pool.InitableComponents, type) == pool.InitableComponents.end())
            pool.InitableComponents.push_back(type);
    }
    // The wrapper sits below the manager's own object, which is how `ReturnToPool` recognizes an
    // object that is already back.
    pool.wrapper = Object::Create(name + "_Pool", GetObject());
    pool.wrapper->SetPosition(Axis::zero);
    for (int copy = 0; copy < initialCount; ++copy)
        InitObject(pool);
}

Ref<Object> PoolManager::GetFromPool(Ref<Object> prefab, Vector3 position, Quaternion rotation)
{
    InitPoolingPrefab(prefab);
    return GetFromPoolNotInitable(prefab->Name(), position, rotation);
}

Ref<Object> PoolManager::GetFromPoolNotInitable(const std::string& poolName, Vector3 position, Quaternion rotation)
{
    const auto found = poolConfigsByName.find(poolName);
    if (found == poolConfigsByName.end())
        Fail("No such pool named {}", poolName);
    PoolConfig& pool = found->second;
    ForgetDestroyed(pool);
    if (pool.vacant.empty() && !AddCopy(pool))
        return {};

    const Ref<Object> item = pool.vacant.back();
    pool.vacant.pop_back();
    // Asks for spares once the last vacant copy is gone. With two initial copies, the first take
    // leaves one and asks for nothing; the second leaves none and requests three.
    if (pool.vacant.empty())
        fillRequests.push_back({&pool, refillCount});
    ++pool.itemsInUse;
    // The loan is on record before `Init` runs, so `Init` can already add a return event or give
    // the object back.
    itemsInUse[item] = {&pool};
    activeItems.push_back(item);
    if (IsDebug)
        debugItemsInUse[item] = Time::SinceSceneLoad();

    Reparent(*item, {});
    item->SetPose(position, rotation);
    item->SetActive(true);
    TellInitables(pool, *item, &IInitable::Init);
    return item;
}

bool PoolManager::ReturnToPool(ObjectOrPart returned)
{
    const Ref<Object> item = returned.object;
    if (!item)
        return false;
    const auto loan = itemsInUse.find(item);
    // Not on loan: true for a copy resting in its pool, false for an object from elsewhere.
    if (loan == itemsInUse.end())
        return item->IsWithin(GetObject());
    // Its callbacks and its DeInit may well try to return it again.
    if (std::exchange(loan->second.returning, true))
        return true;

    PoolConfig& pool = *loan->second.pool;
    // The callbacks still see an active object on loan; `DeInit` follows once it is inactive.
    eventProcessor.InvokeBeforeReturnToPoolEvents(*item);
    item->SetActive(false);
    --pool.itemsInUse;
    TellInitables(pool, *item, &IInitable::DeInit);

    // Erased by key and not through `loan`: a callback may have taken other objects, and a rehash
    // of the map invalidates iterators.
    itemsInUse.erase(item);
    std::erase(activeItems, item);
    if (IsDebug)
        debugItemsInUse.Remove(item);
    // Becomes vacant only now, so a callback or `DeInit` that takes the same template cannot be
    // handed this copy halfway through its return.
    pool.vacant.push_back(item);
    Reparent(*item, pool.wrapper);
    item->SetPosition(Axis::zero);
    return true;
}

bool PoolManager::ReturnToPoolWithDelay(ObjectOrPart item, float delay)
{
    if (!PrefabOf(item))
        return false;
    StartRoutine(ReturnLater(item.object, delay));
    return true;
}

Ref<Object> PoolManager::PrefabOf(ObjectOrPart item) const
{
    const auto loan = itemsInUse.find(item.object);
    // The loan of a destroyed object can linger until `ForgetDestroyed`, hence the test of the
    // object itself.
    return item.object && loan != itemsInUse.end() ? loan->second.pool->Prefab : nullptr;
}

void PoolManager::OnStep()
{
    slowUpdateProc.ProceedOnFixedUpdate();
    autoFillUpdateProc.ProceedOnFixedUpdate();
}

/// Each listed class once, so that a template with two parts of one class tells each of them once.
void PoolManager::TellInitables(const PoolConfig& pool, Object& item, void (IInitable::*operation)())
{
    const std::vector<Ref<IInitable>> parts = item.GetComponents<IInitable>();
    for (const std::type_index& type : pool.InitableComponents) {
        for (const Ref<IInitable>& part : parts) {
            // `part` is tested each time because an earlier call may have destroyed it.
            if (part && std::type_index(typeid(*part)) == type)
                Guarded(part.As<Tracked>(), [&] { (*part.*operation)(); });
        }
    }
}

bool PoolManager::AddPoolEvent(Ref<Object> item, PoolEventProcessor::PoolEvent event)
{
    // Only a taken object has a return to wait for.
    if (!PrefabOf(item))
        return false;
    eventProcessor.AddBeforeReturnToPoolEvent(item, std::move(event));
    return true;
}

void PoolManager::InitObject(PoolConfig& pool)
{
    const Ref<Object> copy = Instantiate(pool.Prefab, {.parent = pool.wrapper, .position = Axis::zero});
    copy->SetActive(false);
    pool.vacant.push_back(copy);
    // Counts copies made; it does not drop when one is destroyed.
    ++totalItemsCount;
}

bool PoolManager::AddCopy(PoolConfig& pool)
{
    if (pool.itemsInUse >= pool.MaximumCount)
        Log::Warning("PoolManager: pool, named {} exceed maximum object count {}", pool.Prefab->Name(),
                     pool.MaximumCount);
    // Vacant copies count here but not for the warning. With 60 in use and 40 vacant a refill is
    // refused silently; with 100 in use the warning comes too.
    if (pool.itemsInUse + std::ssize(pool.vacant) >= pool.MaximumCount)
        return false;
    InitObject(pool);
    return true;
}

/// A copy that was destroyed with whatever it was attached to must not count against its pool for ever.
void PoolManager::ForgetDestroyed(PoolConfig& pool)
{
    std::erase(pool.vacant, nullptr);
    // The walk over all loans is put off until this pool has nothing vacant. It then covers every
    // pool, and each destroyed object gives its place back to its own.
    if (!pool.vacant.empty())
        return;
    std::erase_if(activeItems, [this](const Ref<Object>& item) {
        if (!item)
            --itemsInUse.extract(item).mapped().pool->itemsInUse;
        return !item;
    });
}

void PoolManager::AutoFillSlowUpdate()
{
    // Adds at most one copy per call, which spreads the cost of instantiating: a request for three
    // takes three calls. A refused copy is not counted, and the request stays at the front.
    if (!fillRequests.empty() && AddCopy(*fillRequests.front().Config) && --fillRequests.front().ToFillCount <= 0)
        fillRequests.pop_front();
}

void PoolManager::DebugSlowUpdate()
{
    // Emptied while debugging is off, so that old times do not show up when it is switched on
    // again.
    if (!IsDebug) {
        debugItemsInUse.clear();
        return;
    }
    debugItemsInUse.Remove(Ref<Object>{}); // destroyed with whatever held them
    DebugArray.clear();
    std::string report;
    for (const auto& [item, takenAt] : debugItemsInUse) {
        DebugArray.push_back(item);
        report += fmt::format("{} {}\n", takenAt, item->Name());
    }
    if (GameManager::ShowDebugs)
        Log::Info("{}", report);
}

Routine PoolManager::ReturnLater(Ref<Object> item, float delay)
{
    // `item` is held by value because the routine outlives its caller. If the object is destroyed
    // during the wait, the reference tests as empty and `ReturnToPool` does nothing.
    co_await Seconds(delay);
    ReturnToPool(item);
}

} // namespace Game
