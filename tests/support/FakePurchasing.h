#pragma once
// The purchasing module for tests: it starts with the catalogue it is given, and a purchase of a
// product it knows succeeds unless told to fail (purchasesFail, or failWith a reason). Answers
// come at once, or, with answerLater, only when the test calls Answer (or never: the store that
// does not answer). A paid purchase stays pending until confirmed, like a real store's, and
// pending purchases can be set up as if left from an earlier run. Purchases asked for and
// confirmations are recorded.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Purchasing.h"
#include "platform/Service.h"

namespace tw::test {

class FakePurchasing : public platform::Purchasing {
public:
    bool purchasesFail = false;
    std::optional<FailureReason> failWith;
    bool answerLater = false;
    bool initFails = false;
    // The store's currency and the price text it gives every product.
    std::string currency = "USD";
    std::string priceText = "$ test";
    std::vector<std::string> purchases;  // product ids asked for
    std::vector<std::string> confirmed;  // transactions the game confirmed
    std::vector<PurchaseResult> pending;  // paid, not confirmed
    std::vector<ProductDefinition> catalogue;
    int initializations = 0;

    static FakePurchasing& Install() {
        return platform::Service<platform::Purchasing>::Install(std::make_unique<FakePurchasing>());
    }

    // Delivers the answers held back by answerLater, oldest first.
    void Answer() {
        auto waiting = std::move(held_);
        held_.clear();
        for (auto& answer : waiting) answer();
    }
    // A paid purchase the game never heard of, as a crash before the answer leaves it.
    void LeavePending(const std::string& productId, const std::string& transactionId) {
        pending.push_back({true, productId, transactionId, ""});
    }

    void Initialize(const std::vector<ProductDefinition>& products,
                    std::function<void(bool ok, const std::string& error)> onDone) override {
        ++initializations;
        catalogue = products;
        initialized_ = !initFails;
        if (onDone) onDone(!initFails, initFails ? "NoProductsAvailable" : "");
    }
    bool IsInitialized() const override { return initialized_; }
    std::optional<Product> GetProduct(const std::string& id) const override {
        for (const auto& p : catalogue)
            if (p.id == id) return Product{p.id, p.kind, priceText, currency, p.priceCents / 100.0};
        return std::nullopt;
    }
    void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> onResult) override {
        purchases.push_back(productId);
        const bool known = GetProduct(productId).has_value();
        PurchaseResult r;
        r.productId = productId;
        r.success = known && !purchasesFail && !failWith;
        r.transactionId = "t" + std::to_string(purchases.size());
        if (!r.success) {
            r.error = known ? "the test's purchase failed" : "unknown product";
            r.reason = failWith ? *failWith : known ? FailureReason::Unknown : FailureReason::ProductUnavailable;
        } else {
            pending.push_back(r);
        }
        auto answer = [onResult, r] {
            if (onResult) onResult(r);
        };
        if (answerLater) held_.push_back(answer);
        else answer();
    }
    void ConfirmPendingPurchase(const std::string& transactionId) override {
        confirmed.push_back(transactionId);
        std::erase_if(pending, [&](const PurchaseResult& p) { return p.transactionId == transactionId; });
    }
    std::vector<PurchaseResult> PendingPurchases() const override { return pending; }

private:
    bool initialized_ = false;
    std::vector<std::function<void()>> held_;
};

} // namespace tw::test
