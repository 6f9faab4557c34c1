// A store that takes no money. Its listing is settings/store.json.

#include "platform/data/content_files.h"
#include "platform/device/device.h"
#include "platform/scene/frame.h"
#include "platform/services/local/replies.h"
#include "platform/services/local/service_screen.h"
#include "platform/services/purchases.h"

namespace Platform {
namespace {

// Delays both outcomes of Initialize, so that a caller has to cope with a store that is not ready
// at once. Purchase results use a delay of 0.
constexpr float connectSeconds = 0.3f;

class LocalPurchaseService : public PurchaseService {
public:
    void Initialize(const std::vector<ProductDefinition>& definitions, StoreListener newListener) override
    {
        listener = std::move(newListener);
        // Emptied before the network check, so after a failed attempt Find knows no product.
        // Receipts go too: a product bought before a second Initialize can be bought again.
        products.clear();
        if (!Device::Facts().online) {
            ReplyLater(connectSeconds, listener.onInitializeFailed, std::string("The network cannot be reached"));
            return;
        }
        const Value listing = ContentFiles::ReadJson("settings/store.json");
        for (const ProductDefinition& definition : definitions) {
            // A defined product without a price stays in the list, but as unavailable and with an
            // empty price text.
            const Value* price = listing.At("prices").Find(definition.id);
            products.push_back({.definition = definition,
                                .available = price != nullptr,
                                .priceText = price ? price->AsText() : "",
                                .currencyCode = listing.At("currency").AsText()});
        }
        // The reply takes a copy of the handler and of the list, so later purchases do not change
        // what the handler gets.
        ReplyLater(connectSeconds, listener.onInitialized, products);
    }

    std::optional<Product> Find(const std::string& id) const override
    {
        const auto found = std::ranges::find(products, id, &IdOf);
        return found == products.end() ? std::nullopt : std::optional(*found);
    }

    void Purchase(const std::string& id) override
    {
        // An unknown id becomes a product with nothing but that id. It is not available, so it
        // fails as Unavailable and the listener still learns which id was meant.
        const Product product = Find(id).value_or(Product{.definition = {id}});
        if (const std::optional<PurchaseFailure> obstacle = ObstacleTo(product)) {
            ReplyLater(0, listener.onPurchaseFailed, product, *obstacle);
            return;
        }
        // The product is bound by value and waits with the screen. Conclude therefore works on the
        // product as it was when the player was asked.
        ServiceScreen::Open("services/purchase", std::bind_front(&LocalPurchaseService::Conclude, this, product))
            ->SetDetail(product.priceText + " " + product.currencyCode);
    }

private:
    static const std::string& IdOf(const Product& product) { return product.definition.id; }

    // The first obstacle found is the one reported, so the order matters: an unavailable product
    // asked for while offline gives Unavailable, not Offline.
    static std::optional<PurchaseFailure> ObstacleTo(const Product& product)
    {
        if (!product.available)
            return PurchaseFailure::Unavailable;
        // The receipt is the only sign of ownership. A consumable may have one too and can still
        // be bought again.
        if (!product.definition.consumable && !product.receipt.empty())
            return PurchaseFailure::AlreadyOwned;
        if (ServiceScreen::IsAnyOpen())
            return PurchaseFailure::AnotherUnderWay;
        if (!Device::Facts().online)
            return PurchaseFailure::Offline;
        return std::nullopt;
    }

    void Conclude(Product product, ServiceScreen::Answer answer)
    {
        if (answer != ServiceScreen::Answer::Accept) {
            const bool declined = answer == ServiceScreen::Answer::Decline;
            ReplyLater(0, listener.onPurchaseFailed, product,
                       declined ? PurchaseFailure::Declined : PurchaseFailure::Cancelled);
            return;
        }
        // The count is raised first, so two purchases of "gems" give "simulated-gems-1" and then
        // "simulated-gems-2".
        product.receipt = fmt::format("simulated-{}-{}", IdOf(product), ++purchaseCount);
        // Puts the receipt into the list as well, where Find returns it and ObstacleTo looks for
        // it at the next purchase.
        std::ranges::replace_if(
            products, [&](const Product& listed) { return IdOf(listed) == IdOf(product); }, product);
        ReplyLater(0, listener.onPurchased, product);
    }

    StoreListener listener;
    std::vector<Product> products;
    int purchaseCount = 0;
};

LocalPurchaseService service;
// Assigning a new service clears the listener, the products and the count in place, so references
// from Instance stay valid.
const PhaseHook forget(Phase::Reset, [] { service = {}; });

} // namespace

PurchaseService& PurchaseService::Instance()
{
    return service;
}

} // namespace Platform
