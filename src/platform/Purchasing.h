#pragma once
// The platform's purchasing module: the store is told the product catalogue, gives each product
// its localised price, runs purchases and keeps a granted purchase pending until the game confirms
// it has handed the product over. Callbacks arrive on the main thread. Offline (none installed)
// the store cannot start and every purchase fails. A purchase asked for before the store started
// is refused with PurchasingUnavailable. The transaction id is the store's receipt for the
// payment: the game never logs it and keeps no copy of it in the clear.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Enum.h"

#define TW_PURCHASING_FAILURE_REASON_MEMBERS(X) \
    X(PurchasingUnavailable, 0)                 \
    X(ExistingPurchasePending, 1)               \
    X(ProductUnavailable, 2)                    \
    X(UserCancelled, 3)                         \
    X(PaymentDeclined, 4)                       \
    X(Unknown, 5)                               \
    X(SignatureInvalid, 6)                      \
    X(DuplicateTransaction, 7)

namespace platform {

class Purchasing {
public:
    enum class ProductKind { Consumable, NonConsumable, Subscription };
    // Why a purchase failed, as far as the game tells the reasons apart.
    TW_NESTED_ENUM(FailureReason, int32_t, TW_PURCHASING_FAILURE_REASON_MEMBERS)
    struct ProductDefinition {
        std::string id;
        ProductKind kind = ProductKind::Consumable;
        int32_t priceCents = 0;  // the game's built-in price, in US cents
    };
    struct Product {
        std::string id;
        ProductKind kind = ProductKind::Consumable;
        std::string localizedPriceString;
        std::string isoCurrencyCode;
        double localizedPrice = 0.0;
    };
    struct PurchaseResult {
        bool success = false;
        std::string productId;
        std::string transactionId;
        std::string error;
        // Why it failed; meaningless when it succeeded.
        FailureReason reason = FailureReason::Unknown;
    };

    virtual ~Purchasing() = default;
    virtual void Initialize(const std::vector<ProductDefinition>& catalogue, std::function<void(bool ok, const std::string& error)> onDone) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::optional<Product> GetProduct(const std::string& id) const = 0;
    virtual void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> onResult) = 0;
    // The game has granted the purchase: the store forgets it.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // Purchases the store granted and the game has not confirmed yet (also from an earlier run).
    virtual std::vector<PurchaseResult> PendingPurchases() const = 0;

    static Purchasing& Offline();
};

} // namespace platform
