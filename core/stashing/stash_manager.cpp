/*
 * Gathers city objects into one list, sorts them by sector once at the start, and from then on
 * switches whole sectors on and off as the sector grid reports them. UpdateObjects fills
 * ObjectsToManage; OnStart empties that list into objectsMap and gives each object its first
 * state, then subscribes to the grid. Both listeners end in ToggleSectorsObjects, which reads the
 * same map. A sector is worked out just once for each object, so one that moves later is still
 * switched with the sector it started in.
 */
#include "core/stashing/stash_manager.h"

#include "city/traffic/traffic_light.h"
#include "combat/areas/effect_area.h"
#include "core/pools/pool_manager.h"
#include "core/sectors/sector_manager.h"
#include "core/stashing/object_respawner.h"
#include "core/stashing/pseudo_dynamic_object.h"

namespace Game {
namespace {

/// Copies waiting in a pool, or lent by it, belong to whoever took them, never to a sector.
bool IsPooled(const Object& object)
{
    if (!PoolManager::HasInstance())
        return false;
    const Ref<PoolManager> pools = PoolManager::Instance();
    return object.IsWithin(pools->GetObject()) || pools->PrefabOf(object.GetObject());
}

template <class T>
int CollectObjects(std::vector<Ref<Object>>& found, const Object* under)
{
    // Without `under` the search covers all scenes, otherwise only that subtree. Inactive objects
    // count too, so one that is switched off at the moment is still found.
    const std::vector<Ref<T>> parts =
        under ? under->GetComponentsInChildren<T>(Inactive::Include) : FindAllInScenes<T>(Inactive::Include);
    int count = 0;
    for (const Ref<T>& part : parts) {
        if (IsPooled(part->GetObject()))
            continue;
        found.push_back(part->GetObject());
        ++count;
    }
    return count;
}

} // namespace

REGISTER_CLASS(CityObject, Component);
REGISTER_CLASS(StashManager, Component);
REGISTER_CLASS(StashHelper, Component);

void StashManager::Describe(TypeInfo<StashManager>& type)
{
    type.Field("RootCity", &StashManager::RootCity)
        .Field("ObjectsToManage", &StashManager::ObjectsToManage)
        .Method("UpdateObjects", &StashManager::UpdateObjects);
}

void StashHelper::Describe(TypeInfo<StashHelper>& type)
{
    type.Method("UpdateObjects", &StashHelper::UpdateObjects);
}

// Works on the manager beside it on the same object, and does nothing without one.
void StashHelper::UpdateObjects()
{
    if (const Ref<StashManager> manager = GetComponent<StashManager>())
        manager->UpdateObjects();
}

void StashManager::UpdateObjects()
{
    std::vector<Ref<Object>> found;
    int props = 0;
    if (RootCity) {
        CollectObjects<CityObject>(found, RootCity.Get());
        props = CollectObjects<PseudoDynamicObject>(found, RootCity.Get());
    }
    CollectObjects<ObjectRespawner>(found, nullptr);
    CollectObjects<TrafficLight>(found, nullptr);
    CollectObjects<EffectArea>(found, nullptr);

    std::erase_if(ObjectsToManage, [](const Ref<Object>& object) { return !object; });
    // Taking known objects out of `found`, rather than rebuilding the list, keeps the listed
    // order: with A and B listed and B and C found, only C is appended.
    for (const Ref<Object>& listed : ObjectsToManage) {
        if (const auto same = std::ranges::find(found, listed); same != found.end())
            found.erase(same);
    }
    const auto added = static_cast<int>(found.size());
    std::ranges::copy(found, std::back_inserter(ObjectsToManage));
    // `props` counts the pseudo-dynamic objects found, listed already or not, so it can be larger
    // than `added`.
    Log::Info("Added {0}/{1} Managing objects found. \nManaging objects: {2}", added, props, ObjectsToManage.size());
}

const std::vector<Ref<Object>>& StashManager::ObjectsIn(int sector) const
{
    // The caller gets a reference, so the empty answer has to outlive the call.
    static const std::vector<Ref<Object>> none;
    const auto list = objectsMap.find(sector);
    return list == objectsMap.end() ? none : list->second;
}

void StashManager::OnStart()
{
    // The list is made when the scene loads, unless the data carries one.
    if (ObjectsToManage.empty())
        if (const Ref<StashHelper> helper = GetComponent<StashHelper>())
            helper->UpdateObjects();

    const Ref<SectorManager> grid = SectorManager::Instance();
    const std::vector<int> activeList = grid->GetAllActiveSectors();
    const std::unordered_set<int> active(activeList.begin(), activeList.end());
    started = true;
    for (const Ref<Object>& object : std::exchange(ObjectsToManage, {})) {
        if (!object)
            continue;
        const int sector = grid->GetSector(object->Position());
        objectsMap[sector].push_back(object);
        // Outside the grid nothing ever wakes it.
        object->SetActive(sector >= 0 && active.contains(sector));
    }
    // Subscribed after the sort, so the first report from the grid meets a filled map.
    grid->AddOnActivateListener(this, &StashManager::SectorsToUnstash);
    grid->AddOnDeactivateListener(this, &StashManager::SectorsToStash);
}

void StashManager::ToggleSectorsObjects(const std::vector<int>& sectors, bool on)
{
    for (const int sector : sectors) {
        const auto list = objectsMap.find(sector);
        if (list == objectsMap.end())
            continue;
        // An object may have been destroyed since the sort. Its empty reference stays in the list
        // and is passed over.
        for (const Ref<Object>& object : list->second) {
            if (object)
                object->SetActive(on);
        }
    }
}

} // namespace Game
