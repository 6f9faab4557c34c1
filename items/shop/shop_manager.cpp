/*
 * Runs the in-game shop: it builds the screen from the item catalogue, tracks which entry is
 * selected, takes payment, records ownership and hands items over. Ownership lives in two
 * id-to-amount tables, one for coin-priced and one for gem-priced items, loaded from the profile
 * and written back after a change. Init loads those tables, builds the screen if it is empty and
 * then indexes it into ShopStuff, which the lookups walk. A purchase runs from the selected entry
 * through Buy, which charges, to Give, which records, equips and saves. UpdateInfo then redraws
 * the buttons and panels from the current selection.
 */
#include "items/shop/shop_manager.h"

#include "items/preview/preview_manager.h"

#include "combat/weapons/weapon.h"
#include "core/localization/localization_manager.h"
#include "core/profile/base_profile.h"
#include "core/stashing/object_respawner.h"
#include "core/toolkit/strings_utility.h"
#include "core/widgets/buy_button_view.h"
#include "core/widgets/ui_setters.h"
#include "items/catalogue/item_kinds.h"
#include "items/catalogue/items_manager.h"
#include "items/counters/player_info_manager.h"
#include "items/equipping/player_ability_manager.h"
#include "items/equipping/stuff_manager.h"
#include "items/exchange/exchange.h"
#include "items/shop/sales_manager.h"
#include "items/shop/shop_dialog_panel.h"
#include "items/shop/shop_elements.h"
#include "items/shop/shop_info_panels.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "quests/bus/game_event_manager.h"
#include "shell/analytics/analytics_events.h"
#include "vehicles/garage_manager.h"

namespace Game {
namespace {

// The gem store uses the same array names as the coin store with a prefix in front, so the two sit
// side by side in the profile without overwriting each other.
std::string GemsKey(std::string_view key)
{
    return std::string(ShopManager::GemsPrefix) + std::string(key);
}

// Rebuilds a table from two parallel arrays, where the value at an index belongs to the key at the
// same index. Keys {3, 5, 3} with values {1, 2, 9} give {3:1, 5:2}, because try_emplace keeps the
// first value seen for a key.
std::map<int, int> LoadTable(std::string_view keysName, std::string_view valuesName)
{
    const std::vector<int> keys = BaseProfile::ResolveArray<int>(keysName);
    const std::vector<int> values = BaseProfile::ResolveArray<int>(valuesName);
    std::map<int, int> table;
    // A key without a value, or one stored twice, is left out rather than failing the shop's set-up.
    for (size_t index = 0; index < keys.size() && index < values.size(); ++index)
        table.try_emplace(keys[index], values[index]);
    return table;
}

// Writes the table as the two parallel arrays LoadTable reads. Both come from one pass over the
// map, so their indices match; the two StoreArray calls belong together, which is why SaveBI wraps
// them in a batch.
void StoreTable(const std::map<int, int>& table, std::string_view keysName, std::string_view valuesName)
{
    std::vector<int> keys;
    std::vector<int> values;
    for (const auto& [key, value] : table) {
        keys.push_back(key);
        values.push_back(value);
    }
    BaseProfile::StoreArray(keys, keysName);
    BaseProfile::StoreArray(values, valuesName);
}

// Accepts an empty reference, so links that a scene leaves unset can be passed without a check at
// the call.
void Show(const Ref<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

REGISTER_CLASS(ShopManager, Component);

void ShopLinks::Describe(TypeInfo<ShopLinks>& type)
{
    type.Field("Categories", &ShopLinks::Categories)
        .Field("Elements", &ShopLinks::Elements)
        .Field("InfoPanelManager", &ShopLinks::InfoPanelManager)
        .Field("InfoRequirementPanel", &ShopLinks::InfoRequirementPanel)
        .Field("EquipButton", &ShopLinks::EquipButton)
        .Field("EquipButtonLabel", &ShopLinks::EquipButtonLabel)
        .Field("BuySelectedItemButton", &ShopLinks::BuySelectedItemButton)
        .Field("BuySelectedItemAmmoButton", &ShopLinks::BuySelectedItemAmmoButton)
        .Field("DialogPanelPlaceholder", &ShopLinks::DialogPanelPlaceholder)
        .Field("DialogPanelPrefabs", &ShopLinks::DialogPanelPrefabs)
        .Field("Background", &ShopLinks::Background)
        .Field("ResetVehicleButton", &ShopLinks::ResetVehicleButton);
}

void ShopIcons::Describe(TypeInfo<ShopIcons>& type)
{
    type.Field("Money", &ShopIcons::Money)
        .Field("MoneyColor", &ShopIcons::MoneyColor)
        .Field("Gems", &ShopIcons::Gems)
        .Field("GemColor", &ShopIcons::GemColor)
        .Field("Equip", &ShopIcons::Equip)
        .Field("Unequip", &ShopIcons::Unequip)
        .Field("LockedSlotSprite", &ShopIcons::LockedSlotSprite)
        .Field("CategoryBackground", &ShopIcons::CategoryBackground)
        .Field("CategoryIcon", &ShopIcons::CategoryIcon)
        .Field("ItemBackground", &ShopIcons::ItemBackground)
        .Field("ItemIcon", &ShopIcons::ItemIcon)
        .Field("ShopItemBackScaleOn", &ShopIcons::ShopItemBackScaleOn)
        .Field("ShopItemBackScaleOff", &ShopIcons::ShopItemBackScaleOff)
        .Field("AvailablePriceColor", &ShopIcons::AvailablePriceColor)
        .Field("NotAvailablePriceColor", &ShopIcons::NotAvailablePriceColor);
}

// The strings are the names under which members are exposed, and they need not equal the C++
// names: "Equip" leads to EquipSelected, not to the Equip that takes an item. SelectedItemID reads
// as 0 when nothing is selected.
void ShopManager::Describe(TypeInfo<ShopManager>& type)
{
    type.Field("ShowDebug", &ShopManager::ShowDebug)
        .Field("Links", &ShopManager::Links)
        .Field("ShopIcons", &ShopManager::ShopIcons)
        .Field("BlankElement", &ShopManager::BlankElement)
        .Field("BlankCategory", &ShopManager::BlankCategory)
        .Field("BlankContainer", &ShopManager::BlankContainer)
        .Field("PagedCategories", &ShopManager::PagedCategories)
        .Field("BlankPagedContainer", &ShopManager::BlankPagedContainer)
        .Field("BlankPageButton", &ShopManager::BlankPageButton)
        .Field("BlankPagedElement", &ShopManager::BlankPagedElement)
        .Field("BuyGemsPanel", &ShopManager::BuyGemsPanel)
        .Field("BuyMoneyPanel", &ShopManager::BuyMoneyPanel)
        .Field("BuyVipPanel", &ShopManager::BuyVipPanel)
        .Field("BuyLevelPanel", &ShopManager::BuyLevelPanel)
        .Method("Enable", &ShopManager::Enable)
        .Method("Disable", &ShopManager::Disable)
        .Method("BuySelectedItem", &ShopManager::BuySelectedItem)
        .Method("BuyWeaponAmmoItem", &ShopManager::BuyWeaponAmmoItem)
        .Method("Equip", &ShopManager::EquipSelected)
        .Method("UpdateInfo", &ShopManager::UpdateInfo)
        .Method("ActivateGemsPanel", &ShopManager::ActivateGemsPanel)
        .Method("ActivateVipPanel", &ShopManager::ActivateVipPanel)
        .Method("ActivateLevelPanel", &ShopManager::ActivateLevelPanel)
        .Method("OpenDialogPanel", &ShopManager::OpenDialogPanel)
        .Method("OpenSelectedItemDialog", &ShopManager::OpenSelectedItemDialog)
        .Method("CloseDialogPanel", &ShopManager::CloseDialogPanel)
        .Method("GenerateUI", &ShopManager::GenerateUI)
        .Method("FixPanelRect", &ShopManager::FixPanelRect)
        .Method("ClearPlaceholder", &ShopManager::ClearPlaceholder)
        .Property("IsOpen", [](const ShopManager&) { return IsOpen(); })
        .Property("SelectedItemID", [](const ShopManager& shop) {
            const GameItem* item = ItemOf(shop.CurrentSelectedItem);
            return item ? item->ID : 0;
        });
}

// Finds the first shop on an active object and caches it. The result is empty when there is none,
// and the next call then searches again, so callers have to check it. Init replaces the cached
// value with the shop being initialised.
Ref<ShopManager> ShopManager::Instance()
{
    if (!instance) {
        for (const Ref<ShopManager>& shop : FindAllInScenes<ShopManager>()) {
            if (shop->GetObject().IsActive()) {
                instance = shop;
                break;
            }
        }
    }
    return instance;
}

// The store

void ShopManager::ClearBI(bool coinsOnly)
{
    BaseProfile::ClearArray(BIKeysArrayName);
    if (!coinsOnly)
        BaseProfile::ClearArray(GemsKey(BIKeysArrayName));
}

// Ownership means that the id is present in the table for the item's currency. The amount does not
// matter: an entry whose value has dropped to 0 still counts as bought.
bool ShopManager::BoughtAlredy(const GameItem& item)
{
    const auto& table = item.ShopVariables.gemPrice ? boughtItemsGems : boughtItemsCoins;
    return table.contains(item.ID);
}

// Resolves the id through the catalogue first, because the item's currency decides which table to
// look in. An unknown id, or no catalogue, reads as not bought.
bool ShopManager::BoughtAlredy(int id)
{
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    const Ref<GameItem> item = catalogue ? catalogue->GetItem(id) : Ref<GameItem>();
    return item && BoughtAlredy(*item);
}

// Usable before a shop has been initialised: until then each call reads the tables from the
// profile afresh, and afterwards the ones in memory are used. An id without an entry gives 0, the
// same as an entry holding 0, so use BoughtAlredy to tell ownership.
int ShopManager::GetBIValue(int id, bool inGems)
{
    const Ref<ShopManager> shop = Instance();
    if (!shop || !shop->inited)
        LoadBI();
    const auto& table = inGems ? boughtItemsGems : boughtItemsCoins;
    const auto found = table.find(id);
    return found != table.end() ? found->second : 0;
}

void ShopManager::SetBIValue(int id, int value, bool inGems)
{
    // SaveBI writes both tables whole. Without loading them first, changing one id would overwrite
    // the stored purchases with a nearly empty table.
    if (!storeLoaded)
        LoadBI();
    (inGems ? boughtItemsGems : boughtItemsCoins)[id] = value;
    SaveBI();
}

// Removing an id that is absent does no harm. Once removed, the item counts as not bought again,
// so the level and VIP requirements apply to it and the next Give treats it as a first purchase.
void ShopManager::DeleteFromBI(int id, bool fromGems)
{
    if (!storeLoaded)
        LoadBI();
    (fromGems ? boughtItemsGems : boughtItemsCoins).erase(id);
    SaveBI();
}

// Replaces both tables with what the profile holds, so a change in memory that has not gone
// through SaveBI is lost here.
void ShopManager::LoadBI()
{
    boughtItemsCoins = LoadTable(BIKeysArrayName, BIValuesArrayName);
    boughtItemsGems = LoadTable(GemsKey(BIKeysArrayName), GemsKey(BIValuesArrayName));
    storeLoaded = true;
}

void ShopManager::SaveBI()
{
    // One commit: an interrupted save leaves the old store whole.
    const Preferences::Batch together;
    StoreTable(boughtItemsCoins, BIKeysArrayName, BIValuesArrayName);
    StoreTable(boughtItemsGems, GemsKey(BIKeysArrayName), GemsKey(BIValuesArrayName));
}

// Stores the two purchase tables and nothing else; balances and counters are handled through
// PlayerInfoManager.
void ShopManager::SavePlayerInfo()
{
    if (ShowDebug)
        Log::Info("Saving player info");
    SaveBI();
}

// Prices

float ShopManager::SalePercent(const GameItem& item)
{
    return SalesManager::GetSale(item.ID);
}

// Drops the fraction after the discount: a price of 10 at 25 percent is 7.5 and shows as 7. The
// buy button and the balance checks both use this figure.
int ShopManager::ShownPrice(const GameItem& item, float percent)
{
    const float price = static_cast<float>(item.ShopVariables.price);
    return static_cast<int>(std::trunc(price - price * percent / 100.0f));
}

// Gives the amount Buy deducts, rounded to the nearest whole number. Under the default rounding
// mode a half goes to the even neighbour, so 7.5 becomes 8 and 22.5 becomes 22.
int ShopManager::ChargedPrice(const GameItem& item, float percent)
{
    const float price = static_cast<float>(item.ShopVariables.price);
    const float charged = price - percent / 100.0f * price;
    return static_cast<int>(std::nearbyint(static_cast<double>(charged)));
}

// Judges by the current sale and the balance in the item's own currency. It serves the colour of
// the price; Buy makes its own check because a caller may pass it a different discount.
bool ShopManager::EnoughMoneyToBuyItem(const GameItem& item) const
{
    const int balance = item.ShopVariables.gemPrice ? PlayerInfoManager::Gems() : PlayerInfoManager::Money();
    return ShownPrice(item, SalePercent(item)) <= balance;
}

// Decides whether the item can be bought now. Level and VIP requirements guard the first purchase
// alone, so an owner can keep restocking even if those levels no longer suffice. The item's own
// CanBeBought has the last word in both cases.
bool ShopManager::ItemAvailableForBuy(const GameItem& item) const
{
    const ShopVariables& shop = item.ShopVariables;
    if (BoughtAlredy(item)) {
        // A MaxAmount of 0 means no upper limit. A limit of 1 marks an item that is owned once, so
        // having it rules out buying it again.
        if (shop.MaxAmount != 0) {
            if (shop.MaxAmount < 2)
                return false;
            const int amount = GetBIValue(item.ID, shop.gemPrice);
            // A stack that would bring the amount up to the limit is already refused: with a limit
            // of 100 and 30 per stack, 69 held passes and 70 does not. The sum is done in 64 bits
            // so that large amounts cannot overflow.
            if (int64_t{amount} + shop.PerStackAmount >= shop.MaxAmount)
                return false;
        }
    } else {
        if (PlayerInfoManager::Level() < shop.playerLvl)
            return false;
        if (PlayerInfoManager::VipLevel() < shop.VipLvl)
            return false;
    }
    return item.CanBeBought();
}

// Items marked InstantEquip are left out because Give equips them on the spot, so they need no
// equip button.
bool ShopManager::ItemAvailableForEquip(const GameItem& item) const
{
    return BoughtAlredy(item) && !item.ShopVariables.InstantEquip && item.CanBeEquiped();
}

// Buying and giving

bool ShopManager::Buy(Ref<GameItem> item, int discount)
{
    if (ShowDebug && item)
        Log::Info("try buy item {}", item->GetObject().Name());
    if (!item) {
        Log::Error("ShopManager: Buy fail!");
        return false;
    }
    // Paying again for what is owned once would give nothing.
    if (item->ShopVariables.MaxAmount == 1 && BoughtAlredy(*item))
        return false;
    // A discount other than 0 replaces the sale percentage rather than adding to it; passing 0
    // means the current sale applies. With a sale of 20 and a discount of 50, the item goes at 50
    // percent off.
    const float percent = discount != 0 ? static_cast<float>(discount) : SalePercent(*item);
    const int amount = ChargedPrice(*item, percent);
    const bool inGems = item->ShopVariables.gemPrice;
    const int balance = inGems ? PlayerInfoManager::Gems() : PlayerInfoManager::Money();
    if (ShownPrice(*item, percent) > balance) {
        if (inGems)
            ActivateGemsPanel(true);
        else
            ActivateMoneyPanel(true, item);
        return false;
    }
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    if (inGems) {
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() - amount);
        // The spend counters receive the amount negated, matching the sign of the change in
        // balance.
        counters->AddSpendGems(-amount);
    } else {
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - amount);
        counters->AddSpendMoney(-amount);
    }
    // Without a bus (a scene without quests) the purchase still goes through: it has been paid for.
    if (GameEventManager::HasInstance()) {
        GameEventManager::Instance()->Event.GetShopEvent();
        GameEventManager::Instance()->Event.BuyItemEvent(item);
    }
    // The second argument tells Give that this was a paid purchase, which StuffManager takes into
    // account when deciding whether to equip the item at once. Free items arrive from SelectItem
    // with false.
    Give(item, true);
    return true;
}

// Records the item as owned without charging for it, then equips it if that should happen at once,
// runs its own OnBuy and saves. A single-copy item that is owned already leaves here early, with
// no equipping, no OnBuy and no save.
void ShopManager::Give(Ref<GameItem> item, bool onBuy)
{
    if (!item)
        return;
    // Give can be reached before Init has loaded the tables; recording into empty ones and saving
    // would wipe earlier purchases.
    if (!storeLoaded)
        LoadBI();
    auto& table = item->ShopVariables.gemPrice ? boughtItemsGems : boughtItemsCoins;
    if (const auto found = table.find(item->ID); found != table.end()) {
        if (item->ShopVariables.MaxAmount == 1)
            return;
        // Later purchases add just the stack. With 20 held outside the store and 30 per stack, the
        // first purchase records 50 and the second makes it 80.
        found->second += item->ShopVariables.PerStackAmount;
    } else {
        // The first purchase adds to what the player already held, as a container's starting stack.
        table[item->ID] = item->UnstoredAmount() + item->ShopVariables.PerStackAmount;
    }
    const Ref<StuffManager> stuff = StuffManager::Instance();
    // The table entry is already written at this point, so the UpdateInfo that Equip triggers sees
    // the item as owned.
    if (item->ShopVariables.InstantEquip || (stuff && stuff->CanEquipInstantly(*item, onBuy)))
        Equip(item, true);
    item->OnBuy();
    // Saving comes after equipping and OnBuy, so changes they make to the tables are included. The
    // refresh that follows shows the final state, which the one inside Equip could not yet do.
    SavePlayerInfo();
    UpdateInfo();
}

// An empty item stands for the current selection. The screen is refreshed even when there is no
// StuffManager to do the equipping.
void ShopManager::Equip(Ref<GameItem> item, bool equipOnly)
{
    const Ref<GameItem> target = item ? item : Ref<GameItem>(ItemOf(CurrentSelectedItem));
    if (const Ref<StuffManager> stuff = StuffManager::Instance())
        stuff->EquipItem(target, equipOnly);
    UpdateInfo();
}

// Set-up and panels

void ShopManager::Init()
{
    if (inited)
        return;
    // Set first, so that code called during set-up gets this shop from Instance, even if its
    // object is inactive and a search would pass it over.
    instance = this;
    // The room loads in a routine that Init does not wait for, so the preview may still be absent
    // when the first item is selected; SelectItem checks for that.
    if (Scenes::Exists("ShopRoom") && !Scenes::IsLoaded("ShopRoom"))
        StartRoutine(LoadPreviewRoom());
    if (const Ref<ItemsManager> catalogue = ItemsManager::Instance())
        catalogue->Init();
    if (const Ref<StuffManager> stuff = StuffManager::Instance())
        stuff->Init();
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
    if (Links.InfoPanelManager)
        Links.InfoPanelManager->Init();
    LoadBI();
    if (const Ref<SalesManager> sales = SalesManager::Instance())
        sales->Init();
    // The screen is built from the catalogue as the scene loads, unless it was authored.
    if (Links.Categories && Links.Categories->ChildCount() == 0)
        GenerateUI();
    inited = true;
    // Indexes generated and authored screens alike, by walking the objects under Links.Categories.
    // It has to follow GenerateUI, or the lookups would find nothing.
    FillShopStuffDictionary();
}

Routine ShopManager::LoadPreviewRoom()
{
    // Additive loading puts the room beside the scene that holds the shop instead of replacing it.
    co_await Scenes::Load("ShopRoom", LoadMode::Additive);
}

void ShopManager::ActivateGemsPanel(bool show)
{
    Show(BuyGemsPanel, show);
    UpdateInfo();
}

// Opens or closes the panel for getting more money and prepares it for the item that could not be
// paid for. With a price of 500 and 120 in hand, the target is 380.
void ShopManager::ActivateMoneyPanel(bool show, Ref<GameItem> itemToBuy)
{
    if (BuyMoneyPanel) {
        // Preset from the list price, also on a sale day.
        if (itemToBuy)
            BuyMoneyPanel->SetTargetCost(itemToBuy->ShopVariables.price - PlayerInfoManager::Money());
        // Once the exchange is done the purchase is tried again, at the sale price then in force.
        // The handler is replaced on each call, even without an item, so an item from an earlier
        // attempt is not bought by a later exchange.
        BuyMoneyPanel->SetOnExchangeEvent([this, itemToBuy] {
            if (itemToBuy)
                Buy(itemToBuy, 0);
        });
        BuyMoneyPanel->GetObject().SetActive(show);
    }
    UpdateInfo();
}

// The screen

bool ShopManager::IsOpen()
{
    const Ref<ShopManager> shop = Instance();
    return shop && shop->Links.Categories && shop->Links.Categories->IsActive();
}

// Opens on the first category. A selection left from an earlier visit is kept, since
// ChangeCategory picks an item only when none is selected.
void ShopManager::Enable()
{
    ShopOpeningEvent();
    if (const Ref<ShopCategory> first = GetFirstCategory())
        ChangeCategory(first);
    UpdateInfo();
}

void ShopManager::Disable()
{
    CloseDialogPanel();
    ShopCloseningEvent();
}

// Hides the old category before showing the new one, so choosing the one already open leaves it
// visible. An empty category just hides the current one. The first entry is selected when nothing
// is yet, and that has the full effect of SelectItem, including the gift of a free item.
void ShopManager::ChangeCategory(Ref<ShopCategory> category)
{
    if (ActiveCategory) {
        Show(ActiveCategory->Container, false);
        ActiveCategory->SetActivate(false);
    }
    if (!category)
        return;
    Show(category->Container, true);
    ActiveCategory = category;
    category->SetActivate(true);
    if (const Ref<ShopItem> first = GetFirstItemInCategory(category); first && !CurrentSelectedItem)
        SelectItem(first);
}

// Moves the highlight, the preview, the matching ammo and the buttons to the entry. An empty entry
// clears the selection.
void ShopManager::SelectItem(Ref<ShopItem> entry)
{
    // Has to be worked out before CurrentSelectedItem is overwritten below.
    const bool again = entry && entry == CurrentSelectedItem;
    if (CurrentSelectedItem) {
        CurrentSelectedItem->SetActivate(false);
        if (const Ref<Image> back = CurrentSelectedItem->Back.Image())
            back->GetObject().SetLocalScale(ShopIcons.ShopItemBackScaleOff);
    }
    CurrentSelectedItem = entry;
    GameItem* item = ItemOf(entry);
    if (entry) {
        entry->SetActivate(true);
        if (const Ref<Image> back = entry->Back.Image())
            back->GetObject().SetLocalScale(ShopIcons.ShopItemBackScaleOn);
        if (item)
            item->UpdateItem();
    }
    // The preview alternates between a skin and the player's own look when its entry is chosen again.
    if (again && selected && dynamic_cast<GameItemSkin*>(item))
        selected = false;
    else
        selected = true;
    if (const Ref<PreviewManager> room = PreviewManager::Instance())
        room->ShowItem(entry, !selected);

    // Cleared before the lookup, so that moving from a weapon to an item without ammo does not
    // leave the earlier weapon's ammo on offer.
    CurrentSelectedAmmoItem = {};
    const auto* weapon = dynamic_cast<GameItemWeapon*>(item);
    if (weapon && weapon->Weapon && weapon->Weapon->AmmoType != AmmoTypes::None)
        GetShopItemByType<GameItemAmmo>(ItemsTypes::PatronContainer, {weapon->Weapon->AmmoType}, nullptr,
                                        &CurrentSelectedAmmoItem);
    if (ShowDebug && entry)
        Log::Info("item selected {}", entry->GetObject().Name());
    // An item priced at 0 is given as soon as it is selected, provided its requirements are met,
    // so it needs no press of the buy button. Give refreshes the screen itself, hence the else.
    if (item && item->ShopVariables.price == 0 && ItemAvailableForBuy(*item))
        Give(item, false);
    else
        UpdateInfo();
}

// Brings the buttons and info panels in line with the selection, the tables and the balance; it is
// called after whatever may change one of them. With nothing selected it hides the reset button
// and leaves the rest as it was.
void ShopManager::UpdateInfo()
{
    Show(Links.ResetVehicleButton, false);
    GameItem* item = ItemOf(CurrentSelectedItem);
    if (!item)
        return;
    const bool available = ItemAvailableForBuy(*item);
    const bool equipped = StuffManager::AlredyEquiped(*item);
    ManageBuyButton(Links.BuySelectedItemButton, CurrentSelectedItem);
    GameItem* ammo = ItemOf(CurrentSelectedAmmoItem);
    // Ammo is offered beside its weapon once the weapon itself is owned.
    if (ammo && ItemAvailableForBuy(*ammo) && BoughtAlredy(*item))
        ManageBuyButton(Links.BuySelectedItemAmmoButton, CurrentSelectedAmmoItem);
    else if (Links.BuySelectedItemAmmoButton)
        Links.BuySelectedItemAmmoButton->GetObject().SetActive(false);
    // Buying takes precedence over equipping: while more of an owned item can still be bought, its
    // equip button stays hidden.
    const bool canEquip = ItemAvailableForEquip(*item) && !available;
    // A vehicle's equip button disappears once it is equipped, so its label does not turn to the
    // unequip text. For other kinds the button stays and changes its label instead.
    if (item->Type == ItemsTypes::Vehicle) {
        ManageEquipButton(canEquip && !equipped, false);
        // The main vehicle can be called back to the garage once it is gone from the city.
        const Ref<GarageManager> garage = GarageManager::Instance();
        Show(Links.ResetVehicleButton,
             equipped && garage && garage->MainRespawner && !garage->MainRespawner->GetControlledObject());
    } else {
        ManageEquipButton(canEquip, equipped);
    }
    if (Links.InfoPanelManager)
        Links.InfoPanelManager->ShowItemInfo(item);
    if (Links.InfoRequirementPanel)
        Links.InfoRequirementPanel->ShowItemRequirement(item, BoughtAlredy(*item));
}

// Fills a buy button for the entry, or hides it when the item cannot be bought. An item that costs
// too much keeps its button, in the other price colour, because pressing it is what leads Buy to
// open the currency panel.
void ShopManager::ManageBuyButton(Ref<BuyButtonView> view, Ref<ShopItem> entry)
{
    if (!view)
        return;
    GameItem* item = ItemOf(entry);
    if (!item || !ItemAvailableForBuy(*item)) {
        view->GetObject().SetActive(false);
        return;
    }
    view->GetObject().SetActive(true);
    const ShopVariables& shop = item->ShopVariables;
    // A stack size is worth showing above one piece: 30 per stack reads as "+30", a single item
    // shows none.
    view->SetActiveStack(shop.PerStackAmount > 1);
    if (shop.PerStackAmount > 1)
        view->SetStack("+" + StringsUtility::FormatNumber(shop.PerStackAmount));
    if (view->m_Icon)
        ShowItemIcon(shop.ItemIcon, *view->m_Icon);
    view->SetPrice(StringsUtility::FormatNumber(ShownPrice(*item, SalePercent(*item))));
    view->SetPriceColor(EnoughMoneyToBuyItem(*item) ? ShopIcons.AvailablePriceColor : ShopIcons.NotAvailablePriceColor);
    view->SetCurrencyIcon(shop.gemPrice ? ShopIcons.Gems : ShopIcons.Money);
    view->SetCurrencyColor(shop.gemPrice ? ShopIcons.GemColor : ShopIcons.MoneyColor);
    // Without a currency sprite to show, the view falls back to an icon chosen by name.
    if (view->m_CurrencyIcon && !view->m_CurrencyIcon->sprite)
        view->m_CurrencyIcon->icon = shop.gemPrice ? "gem" : "money";
}

void ShopManager::ManageEquipButton(bool interactable, bool alreadyEquiped)
{
    SetLabelInLanguageFont(Links.EquipButtonLabel, Translate(alreadyEquiped ? ShopIcons.Unequip : ShopIcons.Equip));
    Show(Links.EquipButton, interactable);
}

void ShopManager::BuySelectedItem()
{
    // Counted once the price is paid: a tap of Buy that the purse cannot meet spends nothing.
    if (GameItem* item = ItemOf(CurrentSelectedItem); item && Buy(item, 0))
        AnalyticsEventHelper::SendAnalyticsEvent(EventsLabels::MoneySpent);
}

// CurrentSelectedAmmoItem is empty unless the selected item is a weapon with matching ammo in the
// shop, and then nothing happens. Unlike BuySelectedItem, this sends no analytics event.
void ShopManager::BuyWeaponAmmoItem()
{
    if (GameItem* item = ItemOf(CurrentSelectedAmmoItem))
        Buy(item, 0);
}

void ShopManager::ActivateVipPanel(bool show)
{
    Show(BuyVipPanel, show);
    UpdateInfo();
}

void ShopManager::ActivateLevelPanel(bool show)
{
    Show(BuyLevelPanel, show);
    UpdateInfo();
}

// Shows the first dialog whose type list contains the item's type. Despite the list's name, its
// entries are activated in place and not instantiated. If none matches, nothing opens.
void ShopManager::OpenDialogPanel(Ref<GameItem> item)
{
    if (!item)
        return;
    for (const Ref<ShopDialogPanel>& dialog : Links.DialogPanelPrefabs) {
        if (!dialog || std::ranges::find(dialog->DialogPanelTypes, item->Type) == dialog->DialogPanelTypes.end())
            continue;
        Show(Links.DialogPanelPlaceholder, true);
        currDialogPanel = dialog;
        // Has to come before UpdateDialogPanel, which skips a panel that is not active.
        dialog->GetObject().SetActive(true);
        UpdateDialogPanel(item);
        return;
    }
}

void ShopManager::UpdateDialogPanel(Ref<GameItem> item)
{
    if (currDialogPanel && currDialogPanel->GetObject().IsActive())
        currDialogPanel->UpdatePanel(item);
}

// The panel is hidden but stays in currDialogPanel; the active check in UpdateDialogPanel keeps it
// from being updated while closed.
void ShopManager::CloseDialogPanel()
{
    if (currDialogPanel)
        currDialogPanel->GetObject().SetActive(false);
    Show(Links.DialogPanelPlaceholder, false);
}

// Lookups

GameItem* ShopManager::ItemOf(const Ref<ShopItem>& entry)
{
    return entry ? entry->GameItem().Get() : nullptr;
}

// The pointer leads into ShopStuff itself, so it must not be kept across FillShopStuffDictionary,
// which clears that list. A type without categories gives null.
const ShopManager::Categories* ShopManager::CategoriesOf(ItemsTypes type) const
{
    for (const auto& [kind, categories] : ShopStuff) {
        if (kind == type)
            return &categories;
    }
    return nullptr;
}

// The category goes first, because ChangeCategory may select its first entry when nothing is
// selected; the SelectItem that follows then puts the wanted entry in its place.
void ShopManager::JumpTo(Ref<ShopCategory> category, Ref<ShopItem> item)
{
    ChangeCategory(category);
    SelectItem(item);
}

// Categories come grouped by type, in the order each type first appears on screen: weapon,
// clothes, weapon yields both weapon categories and then clothes.
std::vector<Ref<ShopCategory>> ShopManager::GetShopCategores() const
{
    std::vector<Ref<ShopCategory>> all;
    for (const auto& [kind, categories] : ShopStuff) {
        for (const auto& [category, entries] : categories)
            all.push_back(category);
    }
    return all;
}

// Adds to the list without clearing it, and matches the level exactly: asking for 2 leaves out
// entries that need level 1.
void ShopManager::GetShopItemsByVip(std::vector<Ref<ShopItem>>& items, int vipLevel) const
{
    for (const auto& [kind, categories] : ShopStuff) {
        for (const auto& [category, entries] : categories) {
            for (const Ref<ShopItem>& entry : entries) {
                if (const GameItem* item = ItemOf(entry); item && item->ShopVariables.VipLvl == vipLevel)
                    items.push_back(entry);
            }
        }
    }
}

// Works like GetShopItemsByVip with the player level: matches are exact and are appended to what
// the list already holds.
void ShopManager::GetShopItemsByLevel(std::vector<Ref<ShopItem>>& items, int playerLvl) const
{
    for (const auto& [kind, categories] : ShopStuff) {
        for (const auto& [category, entries] : categories) {
            for (const Ref<ShopItem>& entry : entries) {
                if (const GameItem* item = ItemOf(entry); item && item->ShopVariables.playerLvl == playerLvl)
                    items.push_back(entry);
            }
        }
    }
}

// Stops at the first entry with this id. When there is none, both outputs are emptied, so values
// from an earlier call do not survive.
bool ShopManager::GetShopItem(int id, Ref<ShopItem>& item, Ref<ShopCategory>& category) const
{
    for (const auto& [kind, categories] : ShopStuff) {
        for (const auto& [shopCategory, entries] : categories) {
            for (const Ref<ShopItem>& entry : entries) {
                if (const GameItem* found = ItemOf(entry); found && found->ID == id) {
                    item = entry;
                    category = shopCategory;
                    return true;
                }
            }
        }
    }
    item = {};
    category = {};
    return false;
}

Ref<ShopCategory> ShopManager::GetFirstCategory() const
{
    return Links.Categories ? Links.Categories->GetComponentInChildren<ShopCategory>() : Ref<ShopCategory>();
}

Ref<ShopItem> ShopManager::GetFirstItemInCategory(Ref<ShopCategory> category) const
{
    // Inactive entries are included, so this also works for a category whose container is hidden.
    return category && category->Container ? category->Container->GetComponentInChildren<ShopItem>(Inactive::Include)
                                           : Ref<ShopItem>();
}

// Building and indexing the screen

void ShopManager::GenerateUI()
{
    if (!Links.Categories || !Links.Elements)
        return;
    for (const Ref<Object>& child : Links.Categories->Children())
        Destroy(child);
    for (const Ref<Object>& child : Links.Elements->Children())
        Destroy(child);
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    if (!catalogue)
        return;
    for (const auto& [id, item] : catalogue->AssembleGameitems()) {
        // A hidden division takes its whole category with it, since members are reached through
        // the division alone.
        if (!item || item->ShopVariables.HideInShop || !item->ShopVariables.isDivision)
            continue;
        // An empty result ends the generation: categories made so far stay, and later divisions
        // are not built.
        const Ref<ShopCategory> category = CreateShopCategory(*item);
        if (!category)
            return;
        for (const Ref<GameItem>& member : item->GetComponentsInChildren<GameItem>()) {
            if (!member->ShopVariables.isDivision && !member->ShopVariables.HideInShop)
                CreateShopItem(*member, *category->Container);
        }
    }
    Log::Info("Shop UI is generated");
}

namespace {

// The kinds named here are the ones CreateShopCategory accepts, so a new category kind has to be
// added in both places; otherwise it is refused there or labelled Disabled here.
EventsLabels AnalyticsLabelOf(ItemsTypes type)
{
    switch (type) {
    case ItemsTypes::Weapon:
        return EventsLabels::Weapon;
    case ItemsTypes::PatronContainer:
        return EventsLabels::Patrons;
    case ItemsTypes::Clothes:
        return EventsLabels::Skins;
    case ItemsTypes::Ability:
        return EventsLabels::Superpowers;
    case ItemsTypes::Bonus:
        return EventsLabels::Bonuses;
    case ItemsTypes::Vehicle:
        return EventsLabels::Vehicles;
    case ItemsTypes::Money:
        return EventsLabels::Money;
    case ItemsTypes::HealthKit:
        return EventsLabels::HealthKits;
    case ItemsTypes::BodyArmor:
        return EventsLabels::BodyArmors;
    default:
        return EventsLabels::Disabled;
    }
}

} // namespace

// Creates the category's button and its container under the two link objects and ties them
// together. The type is checked before anything is instantiated, so a refused kind leaves no
// objects behind.
Ref<ShopCategory> ShopManager::CreateShopCategory(GameItem& item)
{
    switch (item.Type) {
    case ItemsTypes::Weapon:
    case ItemsTypes::PatronContainer:
    case ItemsTypes::Clothes:
    case ItemsTypes::Ability:
    case ItemsTypes::Bonus:
    case ItemsTypes::Vehicle:
    case ItemsTypes::Money:
    case ItemsTypes::HealthKit:
    case ItemsTypes::BodyArmor:
        break;
    default:
        // Only these kinds have a label for the analytics of opening their category.
        Log::Error("ItemsTypes: {} cannot be a shop category", EnumName(item.Type));
        return {};
    }
    const Ref<Object> button = Instantiate(BlankCategory, {.parent = Links.Categories});
    button->SetName(item.GetObject().Name());
    button->SetLocalScale(Vector3(1));
    // Paging needs both a paged blank and the type's presence in PagedCategories; failing either,
    // the plain container is used.
    const bool paged = BlankPagedContainer && std::ranges::find(PagedCategories, item.Type) != PagedCategories.end();
    const Ref<Object> container = Instantiate(paged ? BlankPagedContainer : BlankContainer, {.parent = Links.Elements});
    container->SetName(item.GetObject().Name());
    container->SetLocalScale(Vector3(1));
    const Ref<ShopCategory> category = button->GetComponent<ShopCategory>();
    if (!category)
        return {};
    category->Container = container;
    category->Back.AddTransitor(ShopIcons.CategoryBackground);
    category->SetUP(item);
    SetUpAnalyticEventLabel(*container, item.Type);
    return category;
}

void ShopManager::SetUpAnalyticEventLabel(Object& container, ItemsTypes type)
{
    // Opening a category shows its container, which tells the analytics which one it was. A container authored with
    // its own performer keeps it, and only learns the label.
    Ref<AnalyticsEventPerformer> performer = container.GetComponent<AnalyticsEventPerformer>();
    if (!performer) {
        performer = container.AddComponent<AnalyticsEventPerformer>();
        performer->ActionType = AnalyticEventActionType::AS;
        performer->SendEventOnEnable = true;
    }
    performer->Label = AnalyticsLabelOf(type);
}

// Puts one entry into the container, under its Viewport/Content object if it has one and directly
// under the container otherwise.
void ShopManager::CreateShopItem(GameItem& item, Object& container)
{
    const Ref<Object> content = container.Find("Viewport/Content");
    const Ref<ScrollSnapShopItems> pages = container.GetComponent<ScrollSnapShopItems>();
    // The paged blank is used when the container scrolls by pages and such a blank is set;
    // otherwise the ordinary one serves.
    const Ref<Object> blank = pages && BlankPagedElement ? BlankPagedElement : BlankElement;
    const Ref<Object> entry = Instantiate(blank, {.parent = content ? content : Ref<Object>(container)});
    entry->SetName(item.GetObject().Name());
    entry->SetLocalScale(Vector3(1));
    if (const Ref<ShopItem> shopItem = entry->GetComponent<ShopItem>()) {
        if (const Ref<Image> back = shopItem->Back.Image())
            back->GetObject().SetLocalScale(ShopIcons.ShopItemBackScaleOff);
        shopItem->SetUP(item);
    }
    // In a paged category each entry is a page, with its button among the page buttons.
    if (pages && pages->m_ContentHolder && BlankPageButton)
        Instantiate(BlankPageButton, {.parent = pages->m_ContentHolder})->SetName(item.GetObject().Name() + "Page");
}

// Rebuilds the index as a list of types, each with its categories and their entries, by reading
// the objects on screen. Types and categories keep the order of their first appearance, which the
// lookups that return a first match depend on.
void ShopManager::FillShopStuffDictionary()
{
    ShopStuff.clear();
    if (!Links.Categories)
        return;
    for (const Ref<Object>& child : Links.Categories->Children()) {
        const Ref<ShopCategory> category = child->GetComponent<ShopCategory>();
        const GameItem* division = category ? category->GameItem().Get() : nullptr;
        // A category is filed under the type of its own item, so one without an item cannot be
        // placed and is left out.
        if (!division)
            continue;
        auto kind = std::ranges::find_if(ShopStuff, [&](const auto& entry) { return entry.first == division->Type; });
        if (kind == ShopStuff.end()) {
            ShopStuff.push_back({division->Type, {}});
            kind = std::prev(ShopStuff.end());
        }
        auto list = std::ranges::find_if(kind->second, [&](const auto& entry) { return entry.first == category; });
        if (list == kind->second.end()) {
            kind->second.push_back({category, {}});
            list = std::prev(kind->second.end());
        }
        // The category is already listed by now, so one without entries remains in the index with
        // an empty list.
        if (!category->Container || category->Container->ChildCount() == 0)
            continue;
        // Entries are found by position, not by name: the viewport has to be the container's first
        // child and the content the viewport's first child. Putting another object ahead of either
        // would hide the entries from the lookups.
        const Ref<Object> viewport = category->Container->Child(0);
        if (viewport->ChildCount() == 0)
            continue;
        for (const Ref<Object>& entry : viewport->Child(0)->Children()) {
            if (const Ref<ShopItem> item = entry->GetComponent<ShopItem>())
                list->second.push_back(item);
        }
    }
}

// Helpers for bindings

void ShopManager::FixPanelRect(Ref<Object> panel)
{
    if (!panel)
        return;
    if (const Ref<Widget> widget = panel->GetComponent<Widget>()) {
        panel->SetLocalScale(Vector3(1));
        widget->SetPivot({0.5f, 0.5f});
        widget->SetRegion({0, 0, 1, 1});
        widget->FillRegion();
    }
}

// Removes the children and keeps the placeholder itself, so it can be filled again.
void ShopManager::ClearPlaceholder(Ref<Object> placeholder)
{
    if (!placeholder)
        return;
    for (const Ref<Object>& child : placeholder->Children())
        Destroy(child);
}

// Gives the topmost object of the hierarchy the object belongs to, or an empty reference for an
// empty one.
Ref<Object> ShopManager::getProtoParent(Ref<Object> object)
{
    return object ? Ref<Object>(object->Root()) : Ref<Object>();
}

} // namespace Game
