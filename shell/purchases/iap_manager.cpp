/*
 * Sells currency packs through the platform's purchase service and pays out what was bought. The
 * table behind Items ties each stored item number to a store product, its price text and its
 * grant. IAPManager registers those products and moves the service's answers to the main thread
 * before they touch the shared static state. IAPKorvelManager writes the grants into the same
 * table, where a result finds its reward by product id. A callback left through BuyIAP takes one
 * result ahead of that grant.
 */
#include "shell/purchases/iap_manager.h"

#include "core/timing/main_thread_executer.h"
#include "items/counters/player_info_manager.h"
#include "platform/render/sprite.h"
#include "platform/services/purchases.h"

namespace Game {

REGISTER_CLASS(IAPManager, Component);
REGISTER_CLASS(GemPacks, Asset);
REGISTER_CLASS(IAPKorvelManager, Component);
REGISTER_CLASS(BuyIAPButtonController, Component);
REGISTER_CLASS(IAPExample, Component);

// Built on the first call and handed out by reference. Prices, grants and the store screen all
// work on this one table, so a change made through it is seen by every later reader.
std::map<IAPController::Item, IAPItem>& IAPController::Items()
{
    // Misleading names that the stores keep: the "money" products grant gems, and Money100 upgrade points.
    static std::map<Item, IAPItem> items{
        {Item::Money100, {.Id = "com.iap.money100"}}, {Item::Gems1, {.Id = "com.iap.money200"}},
        {Item::Gems2, {.Id = "com.iap.money400"}},    {Item::Gems3, {.Id = "com.iap.money800"}},
        {Item::Gems4, {.Id = "com.iap.money1600"}},
    };
    return items;
}

// Money200 has no entry and ends in the warning. For a known item without a live manager the call
// does nothing and logs nothing.
void IAPController::Buy(Item item)
{
    const auto found = Items().find(item);
    if (found == Items().end()) {
        Log::Warning("No product is sold as {}", EnumName(item));
        return;
    }
    if (const Ref<IAPManager> manager = IAPManager::Instance())
        manager->Buy(found->second);
}

// The manager.

void IAPManager::Describe(TypeInfo<IAPManager>& type)
{
    type.Method("Buy", [](IAPManager& manager, const std::string& itemId) { manager.Buy(itemId); })
        .Property("IsInitialized", [](IAPManager&) { return IsInitialized(); });
}

void IAPManager::OnCreate()
{
    // A component that loses the claim keeps canDestroy false, so its OnDestroy leaves the shared
    // instance alone.
    if (!ClaimInstanceAcrossLoads()) {
        canDestroy = false;
        return;
    }
    canDestroy = true;
    // Both flags are static, so a manager created later in the same process does not register the
    // products again. `initializing` covers the wait between the request and the store's answer.
    if (initialized || initializing)
        return;
    initializing = true;
    std::vector<ProductDefinition> definitions;
    for (const auto& [item, record] : IAPController::Items())
        definitions.push_back({.id = record.Id, .consumable = record.IapItemType == IAPItem::IAPItemType::Consumable});
    // The component may be gone when an answer arrives, so the callbacks test `self` on the main
    // thread, just before use. The products are captured by copy because the service's references
    // need not last until then.
    const Ref<IAPManager> self = this;
    StoreListener listener{
        .onInitialized =
            [self](const std::vector<Product>& products) {
                MainThreadExecuter::Run([self, products] {
                    if (self)
                        self->OnInitialized(products);
                });
            },
        .onInitializeFailed =
            [](const std::string& error) {
                MainThreadExecuter::Run([error] {
                    // The flag is static, so no live manager is needed here. Clearing it lets a
                    // manager created later ask the store again; until that succeeds, Buy returns
                    // at once.
                    initializing = false;
                    Log::Info("The store could not be reached: {}", error);
                });
            },
        .onPurchased =
            [self](const Product& product) {
                MainThreadExecuter::Run([self, product] {
                    if (self)
                        self->PurchaseProcessing(product, true);
                });
            },
        .onPurchaseFailed =
            [self](const Product& product, PurchaseFailure) {
                MainThreadExecuter::Run([self, product] {
                    if (self)
                        self->PurchaseProcessing(product, false);
                });
            },
    };
    PurchaseService::Instance().Initialize(definitions, std::move(listener));
}

void IAPManager::OnDestroy()
{
    if (canDestroy && instance == this)
        instance = {};
}

// Matches the service's answer to the table by store id. A product that is not available keeps its
// old price text, and an empty text makes the store screen hide the price label.
void IAPManager::OnInitialized(const std::vector<Product>& products)
{
    for (const Product& product : products)
        for (auto& [item, record] : IAPController::Items())
            if (record.Id == product.definition.id && product.available)
                record.FormattedPrice = product.priceText + " " + product.currencyCode;
    initializing = false;
    initialized = true;
}

// The callback is stored before the purchase begins, so the result cannot arrive ahead of it.
void IAPManager::BuyIAP(const std::string& itemId, BuyCallbackMethod callback)
{
    BuyCallbackMethod& pending = OneTimeBuyCallback[itemId];
    // A second request for an id that is still waiting joins both callbacks into one, so a single
    // result reaches the first caller and then the second. A new id starts with an empty function,
    // which tests false here.
    if (pending)
        pending = [first = std::move(pending), second = std::move(callback)](const std::string& id,
                                                                             const std::string& receipt, bool ok) {
            first(id, receipt, ok);
            second(id, receipt, ok);
        };
    else
        pending = std::move(callback);
    if (const Ref<IAPManager> manager = Instance())
        manager->Buy(itemId);
}

// Only starts the purchase. The outcome comes later through the listener to PurchaseProcessing,
// and an exception from the service is logged and goes no further.
void IAPManager::Buy(const std::string& itemId)
{
    if (!initialized)
        return;
    const std::optional<Product> product = PurchaseService::Instance().Find(itemId);
    if (!product || !product->available)
        return;
    try {
        PurchaseService::Instance().Purchase(itemId);
    } catch (const std::exception& error) {
        Log::Warning("The purchase of {} could not begin: {}", itemId, error.what());
    }
}

// Successes and failures both arrive here and differ only in `status`. A waiting one-time callback
// uses up the result and the function returns, so the product's grant does not run as well.
void IAPManager::PurchaseProcessing(const Product& product, bool status)
{
    const std::string& id = product.definition.id;
    if (const auto once = OneTimeBuyCallback.find(id); once != OneTimeBuyCallback.end()) {
        // The entry is erased before the call. If the callback asks for the same product again
        // through BuyIAP, its new entry then survives.
        const BuyCallbackMethod callback = std::move(once->second);
        OneTimeBuyCallback.erase(once);
        if (callback)
            callback(id, product.receipt, status);
        return;
    }
    for (const auto& [item, record] : IAPController::Items())
        if (record.Id == id && record.Callback)
            record.Callback(product.receipt, status);
}

// The grants.

void GemPack::Describe(TypeInfo<GemPack>& type)
{
    type.Field("Item", &GemPack::Item).Field("Icon", &GemPack::Icon).Field("GemValue", &GemPack::GemValue);
}

void GemPacks::Describe(TypeInfo<GemPacks>& type)
{
    BaseListScriptable<GemPack>::Describe(type);
    type.Field("SpToAdd", &GemPacks::SpToAdd).Field("FreeGemsIcon", &GemPacks::FreeGemsIcon);
}

void IAPKorvelManager::Describe(TypeInfo<IAPKorvelManager>& type)
{
    type.Field("m_GemPacks", &IAPKorvelManager::m_GemPacks);
}

namespace {

// Takes the first match. Without a match the returned pack has a GemValue of 0, so a grant that
// uses it adds nothing. It is a free function so that the grants can call it without holding a
// manager.
GemPack PackOf(const Ref<GemPacks>& packs, IAPController::Item item)
{
    if (packs)
        for (const GemPack& pack : *packs)
            if (pack.Item == item)
                return pack;
    return {.Item = item};
}

} // namespace

GemPack IAPKorvelManager::GetPack(IAPController::Item item) const
{
    return PackOf(m_GemPacks, item);
}

Ref<Sprite> IAPKorvelManager::FreeGemsIcon() const
{
    return m_GemPacks ? m_GemPacks->FreeGemsIcon : Ref<Sprite>();
}

// Replaces the callback of each product on every start, so the component that starts last decides
// the grants. Money100 raises the upgrade points and the other products raise the gems.
void IAPKorvelManager::OnStart()
{
    const Ref<GemPacks> packs = m_GemPacks;
    for (auto& [item, record] : IAPController::Items()) {
        if (item == IAPController::Item::Money100) {
            record.Callback = [packs](const std::string&, bool success) {
                if (success && packs)
                    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() + packs->SpToAdd);
            };
            continue;
        }
        // The asset outlives the scene, so a purchase that ends after a load still finds its pack.
        record.Callback = [packs, item](const std::string&, bool success) {
            // The pack is looked up when the purchase ends, not when the grant is bound. With 40
            // gems and a pack worth 100, the counter is set to 140; a failed purchase leaves it at
            // 40.
            if (success)
                PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + PackOf(packs, item).GemValue);
        };
    }
}

void BuyIAPButtonController::Describe(TypeInfo<BuyIAPButtonController>& type)
{
    type.Field("Item", &BuyIAPButtonController::Item).Method("Click", &BuyIAPButtonController::Click);
}

void IAPExample::Describe(TypeInfo<IAPExample>&) {}

void IAPExample::OnStart()
{
    // Money200 fails the lookup, so only Money100 loses its grant. IAPKorvelManager writes the
    // same field, so the later of the two to start wins.
    for (const IAPController::Item item : {IAPController::Item::Money100, IAPController::Item::Money200})
        if (const auto found = IAPController::Items().find(item); found != IAPController::Items().end())
            found->second.Callback = [](const std::string&, bool) {};
}

} // namespace Game
