#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct ProductDefinition {
    std::string id; ///< the same in every store
    bool consumable = true;
};

struct Product {
    ProductDefinition definition;
    bool available = false;
    std::string priceText;    ///< "0.99"
    std::string currencyCode; ///< "USD"
    std::string receipt;      ///< of the latest purchase
};

enum class PurchaseFailure { Cancelled, Declined, Offline, Unavailable, AlreadyOwned, AnotherUnderWay };

/// Every handler is called on another thread than the main one, and may be left empty.
struct StoreListener {
    std::function<void(const std::vector<Product>&)> onInitialized;
    std::function<void(const std::string& error)> onInitializeFailed;
    std::function<void(const Product&)> onPurchased;
    std::function<void(const Product&, PurchaseFailure)> onPurchaseFailed;
};

/// The in-app store. Call it on the main thread.
class PurchaseService {
public:
    static PurchaseService& Instance();

    virtual ~PurchaseService() = default;

    virtual void Initialize(const std::vector<ProductDefinition>& definitions, StoreListener listener) = 0;
    /// Nothing for a product that was not defined, or when the store could not be reached.
    virtual std::optional<Product> Find(const std::string& id) const = 0;
    /// Asks the player, holding the game meanwhile. Exactly one of the listener's two results follows.
    virtual void Purchase(const std::string& id) = 0;
};

} // namespace Platform
