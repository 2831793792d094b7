/*
 * Grants purchases locally and remembers each one until the game confirms it. A purchase is added
 * to the pending list and written to disk before its result is queued, and a confirmation removes
 * it and writes the file again. The constructor reads that file back, so pending purchases are
 * there even before Initialize has supplied the catalogue. Initialize must come before Purchase,
 * which otherwise reports a failure.
 */
#include "platform/SandboxPurchasing.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace platform {

namespace {

// Splits a price of zero or more into dollars and two-digit cents: 299 gives "$2.99" and 5 gives
// "$0.05".
std::string DollarText(int32_t cents) {
    char text[32];
    std::snprintf(text, sizeof text, "$%d.%02d", cents / 100, std::abs(cents % 100));
    return text;
}

class Sandbox final : public Purchasing {
public:
    explicit Sandbox(const std::string& dataFolder)
        : path_((std::filesystem::path(dataFolder) / "store-sandbox.json").string()) {
        ReadPending();
    }

    void Initialize(const std::vector<ProductDefinition>& catalogue, std::function<void(bool, const std::string&)> onDone) override {
        // A second call replaces the catalogue instead of adding to it; if an id occurs twice in
        // the list, the later entry stays.
        products_.clear();
        for (const auto& p : catalogue)
            products_[p.id] = {p.id, p.kind, DollarText(p.priceCents), "USD", static_cast<double>(p.priceCents) / 100.0};
        initialized_ = true;
        engine::MainThreadQueue::Enqueue([onDone] {
            if (onDone) onDone(true, "");
        });
    }
    bool IsInitialized() const override { return initialized_; }
    std::optional<Product> GetProduct(const std::string& id) const override {
        auto it = products_.find(id);
        if (it == products_.end()) return std::nullopt;
        return it->second;
    }
    void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> onResult) override {
        PurchaseResult result{false, productId, "", ""};
        if (!initialized_) {
            result.error = "the store has not started";
            result.reason = FailureReason::PurchasingUnavailable;
        } else if (!products_.count(productId)) {
            result.error = "unknown product " + productId;
            result.reason = FailureReason::ProductUnavailable;
        } else {
            result.success = true;
            // The serial is saved with the pending list, so numbering goes on after a restart:
            // with 3 stored, the next purchase is "sandbox-4". Refused purchases use no number.
            result.transactionId = "sandbox-" + std::to_string(++serial_);
            pending_.push_back(result);
            WritePending();
            engine::Debug::Log("Sandbox store: granted " + productId + " (" + products_[productId].localizedPriceString + ")");
        }
        engine::MainThreadQueue::Enqueue([onResult, result] {
            if (onResult) onResult(result);
        });
    }
    // An id that is not pending removes nothing. Without the write, a confirmed purchase would be
    // offered again at the next start.
    void ConfirmPendingPurchase(const std::string& transactionId) override {
        std::erase_if(pending_, [&](const PurchaseResult& p) { return p.transactionId == transactionId; });
        WritePending();
    }
    std::vector<PurchaseResult> PendingPurchases() const override { return pending_; }

private:
    void ReadPending() {
        auto text = engine::AtomicFile::Read(path_);
        if (!text) return;
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        // Text that does not parse gives a discarded value, which is no object, so it fails the
        // first test and the later ones are not evaluated.
        if (!doc.is_object() || !doc.contains("pending") || !doc["pending"].is_array()) {
            engine::Debug::LogError("Sandbox store: " + path_ + " is damaged; it is set aside");
            engine::AtomicFile::SetAside(path_, false);
            return;
        }
        serial_ = doc.value("serial", 0);
        // An entry without both texts is skipped and the rest are kept. Restored entries count as
        // successes, since only granted purchases are ever stored.
        for (const auto& p : doc["pending"])
            if (p.is_object() && p.contains("product") && p.contains("transaction") && p["product"].is_string() &&
                p["transaction"].is_string())
                pending_.push_back({true, p["product"].get<std::string>(), p["transaction"].get<std::string>(), ""});
    }
    void WritePending() const {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& p : pending_) list.push_back({{"product", p.productId}, {"transaction", p.transactionId}});
        const nlohmann::json doc = {{"serial", serial_}, {"pending", list}};
        if (!engine::AtomicFile::Write(path_, doc.dump(2))) engine::Debug::LogWarning("Sandbox store: cannot write " + path_);
    }

    std::string path_;
    bool initialized_ = false;
    int serial_ = 0;
    std::map<std::string, Product> products_;
    std::vector<PurchaseResult> pending_;
};

} // namespace

std::unique_ptr<Purchasing> SandboxPurchasing(const std::string& dataFolder) { return std::make_unique<Sandbox>(dataFolder); }

} // namespace platform
