/*
 * Picks a set of discounted items for the day and answers what discount an item has. Init must run
 * first: it loads the date of the last draw and calls UpdateSales, which either draws a new set
 * and stores it with today's date or reads the stored set back. The GetSale methods then look the
 * item's id up in currentSales, a map from item id to percentage.
 */
#include "items/shop/sales_manager.h"

#include "core/profile/base_profile.h"
#include "core/timing/time_manager.h"
#include "items/catalogue/game_item.h"
#include "items/catalogue/items_manager.h"
#include "items/shop/shop_manager.h"
#include "platform/math/random.h"

namespace Game {

REGISTER_CLASS(SalesManager, Component);

void SalesManager::Describe(TypeInfo<SalesManager>& type)
{
    type.Field("DebugLog", &SalesManager::DebugLog)
        .Field("SalesText", &SalesManager::SalesText)
        .Field("SalesCount", &SalesManager::SalesCount);
}

Ref<SalesManager> SalesManager::Instance()
{
    // The search runs only while no instance is known, and takes the first one whose object is
    // active; with none active the result is empty.
    if (!instance) {
        for (const Ref<SalesManager>& sales : FindAllInScenes<SalesManager>()) {
            if (sales->GetObject().IsActive()) {
                instance = sales;
                break;
            }
        }
    }
    return instance;
}

void SalesManager::Init()
{
    if (inited)
        return;
    instance = this;
    lastSalesUpdateTime = BaseProfile::ResolveValue<int64_t>(lastSalesUpdateKey, 0);
    // Only the profile gets today's date here. The member stays 0, so UpdateSales still judges a
    // first start by 0 and not by today.
    if (lastSalesUpdateTime == 0)
        BaseProfile::StoreValue(DateTime::Today().ToFileTime(), lastSalesUpdateKey);
    UpdateSales();
    inited = true;
}

void SalesManager::UpdateSales()
{
    if (TimeManager::AnotherDay(lastSalesUpdateTime)) {
        // Emptied first, so that no discount of the earlier day carries over into the new set.
        currentSales = {};
        const Ref<ItemsManager> catalogue = ItemsManager::Instance();
        const std::vector<std::pair<int, Ref<GameItem>>> entries =
            catalogue ? std::vector<std::pair<int, Ref<GameItem>>>(catalogue->Items().begin(), catalogue->Items().end())
                      : std::vector<std::pair<int, Ref<GameItem>>>();
        int remaining = SalesCount;
        // The first entry is never drawn, and a catalogue of one entry has nothing to draw.
        for (int draw = 0; remaining > 0 && draw < drawBudget && entries.size() > 1; ++draw) {
            const auto& [id, item] = entries[Random::Range(1, static_cast<int>(entries.size()))];
            // Turns down items that are already owned, hidden, free or mere divisions, and ids
            // drawn before, which would otherwise count twice.
            if (!item || ShopManager::BoughtAlredy(*item) || item->ShopVariables.isDivision ||
                item->ShopVariables.HideInShop || item->ShopVariables.price == 0 || currentSales.Contains(id))
                continue;
            currentSales[id] = SalesValues[Random::Range(0, static_cast<int>(SalesValues.size()))];
            --remaining;
        }
        // The set and its date belong together: a new date beside an old set would keep
        // yesterday's sales for the whole day.
        const Preferences::Batch together;
        BaseProfile::StoreValue(currentSales, currentSalesKey);
        lastSalesUpdateTime = DateTime::Today().ToFileTime();
        BaseProfile::StoreValue(lastSalesUpdateTime, lastSalesUpdateKey);
    } else {
        // On the same day the stored set is used, so a restart does not change the sales; with
        // nothing stored the map is empty.
        currentSales = BaseProfile::ResolveValue(currentSalesKey, OrderedMap<int, int>());
    }
    if (DebugLog) {
        const Ref<ItemsManager> catalogue = ItemsManager::Instance();
        for (const auto& [id, percent] : currentSales) {
            const Ref<GameItem> item = catalogue ? catalogue->GetItem(id) : Ref<GameItem>();
            Log::Info("{} sale for item {}", percent, item ? item->ShopVariables.Name : "");
        }
    }
}

float SalesManager::GetSale(int itemID)
{
    const int* percent = currentSales.Find(itemID);
    // An item that is not on sale gives 0, which can be used directly as a discount.
    return percent ? static_cast<float>(*percent) : 0;
}

int SalesManager::GetSale(int itemID, std::string& saleText) const
{
    saleText.clear();
    const int* percent = currentSales.Find(itemID);
    if (!percent)
        return 0;
    // Texts and percentages are paired by position, so SalesText must follow the order of
    // SalesValues. A percentage with no text at its position leaves saleText empty, while the
    // percentage is still returned.
    for (size_t index = 0; index < SalesValues.size() && index < SalesText.size(); ++index) {
        if (SalesValues[index] == *percent)
            saleText = SalesText[index];
    }
    return *percent;
}

} // namespace Game
