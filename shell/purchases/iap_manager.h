// Consumable currency packs sold through the platform's purchase service.
#pragma once

#include "core/instance.h"
#include "core/toolkit/base_list_scriptable.h"

namespace Platform {
struct Product;
class Sprite;
} // namespace Platform

namespace Game {

/// One product of the store.
struct IAPItem {
    enum class IAPItemType { Consumable, Durable };
    /// Hears the receipt and whether the purchase went through.
    using BuyCallback = std::function<void(const std::string& receipt, bool success)>;

    std::string Id;             ///< the store's product identifier
    std::string FormattedPrice; ///< "0.99 USD"; empty until the store has answered
    BuyCallback Callback = [](const std::string&, bool) {};
    IAPItemType IapItemType = IAPItemType::Consumable;
};

/// The table of products. The numbers of `Item` are stored in scene data; `Money200` has no product.
class IAPController {
public:
    enum class Item { Money100 = 1, Money200 = 2, Gems1 = 3, Gems2 = 4, Gems3 = 5, Gems4 = 6 };

    static std::map<Item, IAPItem>& Items();
    /// Logs and does nothing for an item without a product.
    static void Buy(Item item);
};

/// Registers the products with the purchase service once, fills in their prices and hands each result to its
/// product's grant, on the main thread. Kept across loads.
class IAPManager : public Component, public PlainInstance<IAPManager> {
public:
    using BuyCallbackMethod = std::function<void(const std::string& id, const std::string& receipt, bool success)>;

    static void Describe(TypeInfo<IAPManager>& type);

    static bool IsInitialized() { return initialized; }
    /// Runs `callback` instead of the product's grant for its next purchase.
    static void BuyIAP(const std::string& itemId, BuyCallbackMethod callback);

    /// Nothing unless the store is up and lists the product as for sale.
    void Buy(const std::string& itemId);
    void Buy(const IAPItem& item) { Buy(item.Id); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnInitialized(const std::vector<Product>& products);
    void PurchaseProcessing(const Product& product, bool status);

    static inline std::map<std::string, BuyCallbackMethod> OneTimeBuyCallback;
    static inline bool initialized = false;
    static inline bool initializing = false;
    bool canDestroy = false;
};

/// A gem pack of the store screen.
struct GemPack {
    static void Describe(TypeInfo<GemPack>& type);

    IAPController::Item Item = IAPController::Item::Gems1;
    Ref<Sprite> Icon;
    int GemValue = 0;
};

/// The gem packs in the order of the store screen, the upgrade points of `Money100` and the free-gems picture.
class GemPacks : public BaseListScriptable<GemPack> {
public:
    static void Describe(TypeInfo<GemPacks>& type);

    int SpToAdd = 0;
    Ref<Sprite> FreeGemsIcon;
};

/// Binds the grants of the products to the player's counters from its `GemPacks`. It must be active in every scene
/// where a purchase may arrive, or the purchase is confirmed and grants nothing.
class IAPKorvelManager : public Component {
public:
    static void Describe(TypeInfo<IAPKorvelManager>& type);

    /// The first pack of that item, or an empty one.
    GemPack GetPack(IAPController::Item item) const;
    Ref<Sprite> FreeGemsIcon() const;

    Ref<GemPacks> m_GemPacks;

private:
    void OnStart() override;
};

/// A single buy button for one product.
class BuyIAPButtonController : public Component {
public:
    static void Describe(TypeInfo<BuyIAPButtonController>& type);

    void Click() { IAPController::Buy(Item); }

    IAPController::Item Item = IAPController::Item::Money100;
};

/// A sample that empties the grants of `Money100` and `Money200` when it starts. No scene holds it.
class IAPExample : public Component {
public:
    static void Describe(TypeInfo<IAPExample>& type);

private:
    void OnStart() override;
};

} // namespace Game
