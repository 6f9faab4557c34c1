#pragma once

#include "core/instance.h"
#include "items/catalogue/game_item.h"
#include "shell/toolkit/transitors.h"

namespace Platform {
class Image;
class Sprite;
class Text;
} // namespace Platform

namespace Game {

class BuyButtonView;
class ExtendedExchangeController;
class ShopCategory;
class ShopDialogPanel;
class ShopInfoPanelManager;
class ShopInfoRequirementPanel;
class ShopItem;

/// The objects of the shop screen.
struct ShopLinks {
    static void Describe(TypeInfo<ShopLinks>& type);

    Ref<Object> Categories; ///< the shop is open while this is shown
    Ref<Object> Elements;
    Ref<ShopInfoPanelManager> InfoPanelManager;
    Ref<ShopInfoRequirementPanel> InfoRequirementPanel;
    Ref<Object> EquipButton;
    Ref<Text> EquipButtonLabel;
    Ref<BuyButtonView> BuySelectedItemButton;
    Ref<BuyButtonView> BuySelectedItemAmmoButton;
    Ref<Object> DialogPanelPlaceholder;
    std::vector<Ref<ShopDialogPanel>> DialogPanelPrefabs;
    Ref<Image> Background;
    Ref<Object> ResetVehicleButton;
};

/// The shop's pictures, colours and texts.
struct ShopIcons {
    static void Describe(TypeInfo<ShopIcons>& type);

    Ref<Sprite> Money;
    Color MoneyColor = Color::white;
    Ref<Sprite> Gems;
    Color GemColor = Color::white;
    std::string Equip = "EQUIP";
    std::string Unequip = "UNEQUIP";
    Ref<Sprite> LockedSlotSprite;
    ImageTransitor CategoryBackground; ///< added to each category button's own look when the screen is built
    ImageTransitor CategoryIcon;
    ImageTransitor ItemBackground;
    ImageTransitor ItemIcon;
    Vector3 ShopItemBackScaleOn{1, 1, 1};
    Vector3 ShopItemBackScaleOff{1, 1, 1};
    Color AvailablePriceColor = Color::white;
    Color NotAvailablePriceColor = Color::white;
};

/// The one shop: the bought-items store (also the count of every consumable), buying, giving and equipping, and the
/// shop screen with its categories, entries, buttons, info panels and slot dialogs.
class ShopManager : public Component, public PlainInstance<ShopManager> {
public:
    static void Describe(TypeInfo<ShopManager>& type);

    /// The registered shop or, while there is none, an active one in the loaded scenes.
    static Ref<ShopManager> Instance();

    static constexpr std::string_view BIKeysArrayName = "BoughtItemsKeys";
    static constexpr std::string_view BIValuesArrayName = "BoughtItemsValues";
    static constexpr std::string_view GemsPrefix = "Gems";

    // The bought-items store: an amount per item ID, in the table of the item's currency. A present key means bought.
    static std::map<int, int>& BoughtItemsCoins() { return boughtItemsCoins; }
    static std::map<int, int>& BoughtItemsGems() { return boughtItemsGems; }
    /// Forgets the saved money purchases, and the gem purchases unless `coinsOnly`, at the next load.
    static void ClearBI(bool coinsOnly);
    static bool BoughtAlredy(const GameItem& item);
    static bool BoughtAlredy(int id);
    /// 0 when absent; before the shop is set up, the store is read from the profile first.
    static int GetBIValue(int id, bool inGems);
    static void SetBIValue(int id, int value, bool inGems);
    static void DeleteFromBI(int id, bool fromGems);
    /// Skips a key without a value, and a repeated one.
    static void LoadBI();
    /// The four arrays, written together.
    static void SaveBI();
    void SavePlayerInfo();

    /// The price shown and tested for affordability: the sale taken off, truncated.
    static int ShownPrice(const GameItem& item, float percent);
    /// The price charged: the same, rounded half to even.
    static int ChargedPrice(const GameItem& item, float percent);
    /// Today's sale on the item in percent, 0 without one.
    static float SalePercent(const GameItem& item);

    /// Charges the player and gives the item, or opens the exchange (money) or the gem offer (gems).
    /// True when the item was paid for.
    bool Buy(Ref<GameItem> item, int discount = 0);
    /// Adds one stack, equips what equips at once, runs the item's buy hook, saves and refreshes. An owned item with
    /// `MaxAmount` 1 is left alone.
    void Give(Ref<GameItem> item, bool onBuy);
    /// The selected entry's item when none is given.
    void Equip(Ref<GameItem> item, bool equipOnly);
    bool EnoughMoneyToBuyItem(const GameItem& item) const;
    bool ItemAvailableForBuy(const GameItem& item) const;
    bool ItemAvailableForEquip(const GameItem& item) const;

    void Init();
    void ActivateGemsPanel(bool show);
    void ActivateMoneyPanel(bool show, Ref<GameItem> itemToBuy);

    // The screen.
    static bool IsOpen();
    /// Raises `ShopOpeningEvent` and opens the first category.
    void Enable();
    void Disable();
    void ChangeCategory(Ref<ShopCategory> category);
    void SelectItem(Ref<ShopItem> item);
    void UpdateInfo();
    void ManageBuyButton(Ref<BuyButtonView> view, Ref<ShopItem> item);
    void ManageEquipButton(bool interactable, bool alreadyEquiped);
    void BuySelectedItem();
    void BuyWeaponAmmoItem();
    /// Equips or takes off the selected item.
    void EquipSelected() { Equip({}, false); }
    void ActivateVipPanel(bool show);
    void ActivateLevelPanel(bool show);
    void OpenDialogPanel(Ref<GameItem> item);
    /// For the slots button beside the equip button.
    void OpenSelectedItemDialog() { OpenDialogPanel(ItemOf(CurrentSelectedItem)); }
    void UpdateDialogPanel(Ref<GameItem> item);
    void CloseDialogPanel();

    // Lookups.
    /// The first entry of that kind whose item is a `T` and answers the keys.
    template <class T>
    Ref<T> GetShopItemByType(ItemsTypes itemType, const std::vector<std::any>& parametrs,
                             Ref<ShopCategory>* category = nullptr, Ref<ShopItem>* item = nullptr);
    /// Opens the category of the first entry of that kind whose item is a `T`, and selects it.
    template <class T>
    void JumpToCategory(ItemsTypes itemType)
    {
        Ref<ShopCategory> category;
        Ref<ShopItem> item;
        if (GetShopItemByType<T>(itemType, {}, &category, &item))
            JumpTo(category, item);
    }
    std::vector<Ref<ShopCategory>> GetShopCategores() const;
    void GetShopItemsByVip(std::vector<Ref<ShopItem>>& items, int vipLevel) const;
    void GetShopItemsByLevel(std::vector<Ref<ShopItem>>& items, int playerLvl) const;
    bool GetShopItem(int id, Ref<ShopItem>& item, Ref<ShopCategory>& category) const;
    Ref<ShopCategory> GetFirstCategory() const;
    Ref<ShopItem> GetFirstItemInCategory(Ref<ShopCategory> category) const;

    /// Builds the categories and entries from the catalogue, as the content build does.
    void GenerateUI();
    /// Indexes the screen.
    void FillShopStuffDictionary();

    // Small helpers for bindings in data.
    void FixPanelRect(Ref<Object> panel);
    void ClearPlaceholder(Ref<Object> placeholder);
    Ref<Object> getProtoParent(Ref<Object> object);

    bool ShowDebug = false;
    ShopLinks Links;
    Game::ShopIcons ShopIcons;
    Ref<Object> BlankElement, BlankCategory, BlankContainer;
    /// The categories of these kinds show their entries a page each, with a page button per entry.
    std::vector<ItemsTypes> PagedCategories;
    Ref<Object> BlankPagedContainer, BlankPageButton;
    Ref<Object> BlankPagedElement; ///< a paged category's entry, a page wide; `BlankElement` when not authored
    Ref<Object> BuyGemsPanel;
    Ref<ExtendedExchangeController> BuyMoneyPanel;
    Ref<Object> BuyVipPanel, BuyLevelPanel;
    Event<> ShopOpeningEvent;
    Event<> ShopCloseningEvent;

    using Categories = std::vector<std::pair<Ref<ShopCategory>, std::vector<Ref<ShopItem>>>>;
    /// By kind, in the order each kind's first category is met; categories and entries in screen order.
    std::vector<std::pair<ItemsTypes, Categories>> ShopStuff;
    bool selected = false;
    Ref<ShopCategory> ActiveCategory;
    Ref<ShopItem> CurrentSelectedItem;
    Ref<ShopItem> CurrentSelectedAmmoItem;
    Ref<ShopDialogPanel> currDialogPanel;

private:
    void OnCreate() override { Init(); }

    Routine LoadPreviewRoom();
    void JumpTo(Ref<ShopCategory> category, Ref<ShopItem> item);
    const Categories* CategoriesOf(ItemsTypes type) const;
    static GameItem* ItemOf(const Ref<ShopItem>& entry);
    Ref<ShopCategory> CreateShopCategory(GameItem& item);
    void CreateShopItem(GameItem& item, Object& container);
    static void SetUpAnalyticEventLabel(Object& container, ItemsTypes type);

    static inline std::map<int, int> boughtItemsCoins;
    static inline std::map<int, int> boughtItemsGems;
    static inline bool storeLoaded = false;

    bool inited = false;
};

template <class T>
Ref<T> ShopManager::GetShopItemByType(ItemsTypes itemType, const std::vector<std::any>& parametrs,
                                      Ref<ShopCategory>* category, Ref<ShopItem>* item)
{
    if (category)
        *category = {};
    if (item)
        *item = {};
    const Categories* categories = CategoriesOf(itemType);
    if (!categories)
        return {};
    for (const auto& [shopCategory, entries] : *categories) {
        for (const Ref<ShopItem>& entry : entries) {
            auto* found = dynamic_cast<T*>(ItemOf(entry));
            if (found && found->SameParametrWithOther(parametrs)) {
                if (category)
                    *category = shopCategory;
                if (item)
                    *item = entry;
                return found;
            }
        }
    }
    return {};
}

} // namespace Game
