/*
 * Stands in for the store when none is installed. Starting and purchasing both report failure
 * through the main-thread queue, no product is known, and no purchase is ever pending.
 */
#include "platform/Purchasing.h"

#include "engine/MainThreadQueue.h"

namespace platform {

namespace {
class NoStore final : public Purchasing {
public:
    void Initialize(const std::vector<ProductDefinition>&, std::function<void(bool, const std::string&)> onDone) override {
        engine::MainThreadQueue::Enqueue([onDone] {
            if (onDone) onDone(false, "no store");
        });
    }
    bool IsInitialized() const override { return false; }
    std::optional<Product> GetProduct(const std::string&) const override { return std::nullopt; }
    void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> onResult) override {
        // The product id is captured by copy, since the caller's string may be gone when the queue
        // runs. The transaction id stays empty because no payment took place.
        engine::MainThreadQueue::Enqueue([onResult, productId] {
            if (onResult) onResult({false, productId, "", "no store", FailureReason::PurchasingUnavailable});
        });
    }
    void ConfirmPendingPurchase(const std::string&) override {}
    std::vector<PurchaseResult> PendingPurchases() const override { return {}; }
};
} // namespace

Purchasing& Purchasing::Offline() {
    static NoStore offline;
    return offline;
}

} // namespace platform
