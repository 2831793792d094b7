#pragma once
// The purchasing module for tests: it starts with the catalogue it is given, and a purchase of a
// product it knows succeeds unless purchasesFail is set; answers come at once. Purchases asked
// for and confirmations are recorded.
#include <memory>
#include <string>
#include <vector>

#include "platform/Purchasing.h"
#include "platform/Service.h"

namespace tw::test {

class FakePurchasing : public platform::Purchasing {
public:
    bool purchasesFail = false;
    std::vector<std::string> purchases;  // product ids asked for
    std::vector<std::string> confirmed;  // transactions the game confirmed
    std::vector<ProductDefinition> catalogue;

    static FakePurchasing& Install() {
        return platform::Service<platform::Purchasing>::Install(std::make_unique<FakePurchasing>());
    }

    void Initialize(const std::vector<ProductDefinition>& products,
                    std::function<void(bool ok, const std::string& error)> onDone) override {
        catalogue = products;
        initialized_ = true;
        if (onDone) onDone(true, "");
    }
    bool IsInitialized() const override { return initialized_; }
    std::optional<Product> GetProduct(const std::string& id) const override {
        for (const auto& p : catalogue)
            if (p.id == id) return Product{p.id, p.kind, "$ test", "USD", p.priceCents / 100.0};
        return std::nullopt;
    }
    void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> onResult) override {
        purchases.push_back(productId);
        const bool known = GetProduct(productId).has_value();
        PurchaseResult r;
        r.productId = productId;
        r.success = known && !purchasesFail;
        r.transactionId = "t" + std::to_string(purchases.size());
        if (!r.success) r.error = known ? "the test's purchase failed" : "unknown product";
        if (onResult) onResult(r);
    }
    void ConfirmPendingPurchase(const std::string& transactionId) override { confirmed.push_back(transactionId); }
    std::vector<PurchaseResult> PendingPurchases() const override { return {}; }

private:
    bool initialized_ = false;
};

} // namespace tw::test
