/*
 * Builds the table that finds a catalogue item by its ID. Init fills it once through
 * AssembleGameitems, which hands each item found to AddItem and then runs that item's own Init. An
 * ID that is already taken is swapped for a generated one before the item is stored.
 */
#include "items/catalogue/items_manager.h"

#include "items/catalogue/game_item.h"

namespace Game {

REGISTER_CLASS(ItemsManager, Component);

void ItemsManager::Describe(TypeInfo<ItemsManager>& type)
{
    type.Field("ShowDebug", &ItemsManager::ShowDebug).Property("Count", [](const ItemsManager& manager) {
        return static_cast<int>(manager.items.size());
    });
}

void ItemsManager::Init()
{
    if (inited)
        return;
    // Must come before the assembling, which adds its items through Instance().
    ReplaceInstance();
    AssembleGameitems();
    inited = true;
}

const std::map<int, Ref<GameItem>>& ItemsManager::AssembleGameitems()
{
    items = {};
    const std::vector<Ref<GameItem>> collected = GetComponentsInChildren<GameItem>();
    for (const Ref<GameItem>& item : collected) {
        Instance()->AddItem(*item);
        // Runs after AddItem, so the item already has its final ID here.
        item->Init();
    }
    return items;
}

bool ItemsManager::AddItem(GameItem& item)
{
    if (items.contains(item.ID)) {
        if (ShowDebug)
            Log::Warning("{} - предмет с таким ID уже сеществует. Пытаюсь переполучить ID.", item.ShopVariables.Name);
        GenerateID(item);
    }
    // The generated ID may be taken too, so it is tested again.
    if (items.contains(item.ID)) {
        if (ShowDebug)
            Log::Error("{} не добавлен. Предмет с таким ID уже сеществует.", item.ShopVariables.Name);
        return false;
    }
    items[item.ID] = item;
    if (ShowDebug)
        Log::Info("{} Added item name : {}", item.ID, item.GetObject().Name());
    return true;
}

Ref<GameItem> ItemsManager::GetItem(int id) const
{
    if (ShowDebug) {
        for (const auto& [key, item] : items)
            Log::Info("{} {} {}", key, item ? item->ShopVariables.Name : "", item ? "False" : "True");
    }
    const auto found = items.find(id);
    return found != items.end() ? found->second : Ref<GameItem>();
}

int ItemsManager::GenerateID(GameItem& item)
{
    // Unique among the live objects of this run; kept clear of the authored positive IDs.
    const uint64_t identity = Lifeline(&item.GetObject()).Identity();
    // Folds both halves of the identity into 30 bits, then negates and subtracts one: 0 gives -1
    // and 5 gives -6.
    item.ID = -static_cast<int>((identity ^ (identity >> 32)) & 0x3fffffff) - 1;
    return item.ID;
}

} // namespace Game
