#include "store/StoreIAPs.h"

#include <vector>

#include "engine/Application.h"
#include "platform/Service.h"
#include "save/SaveSystem.h"
#include "services/Analytics.h"
#include "store/EliteSubController.h"
#include "store/IAPController.h"

engine::SingleInstance<StoreIAPs> StoreIAPs::Instance;

namespace {

using platform::Purchasing;

Purchasing& Module() { return platform::Service<Purchasing>::Get(); }

// Every product but the subscriptions as a consumable, then the two renewing subscriptions; the
// single month is sold only through the subscription screens' own offer and is not registered.
std::vector<Purchasing::ProductDefinition> Catalogue() {
    std::vector<Purchasing::ProductDefinition> products;
    for (IAP p : engine::EnumValues<IAP>()) {
        if (IAPController::IsSubscriptonIAP(p)) continue;
        products.push_back({IAPController::ProductId(p), Purchasing::ProductKind::Consumable, IAPController::PriceCents(p)});
    }
    for (IAP p : {IAP::RunicSubscription, IAP::RunicSubscriptionAnnual})
        products.push_back({IAPController::ProductId(p), Purchasing::ProductKind::Subscription, IAPController::PriceCents(p)});
    return products;
}

void LogErrorStoreIAPs(const std::string& type, const std::string& error) {
    Analytics::LogEvent(AnalyticsEvent::Error, {{"content", std::string("StoreIAPs")}, {"type", type}, {"error", error}});
}

} // namespace

bool StoreIAPs::IsInitialized() { return Module().IsInitialized(); }

void StoreIAPs::Awake() {
    if (!Instance.ClaimFirst(this)) Destroy(gameObject());
}

void StoreIAPs::Start() {
    if (Instance == this) InitController();
}

void StoreIAPs::OnDestroy() { Instance.Release(this); }

void StoreIAPs::InitController() {
    if (IsInitialized() || InitInProgress) return;
    InitInProgress = true;
    const engine::Handle<StoreIAPs> self(this);
    Module().Initialize(Catalogue(), [self](bool ok, const std::string& error) {
        StoreIAPs* store = self.get();
        if (!store) return;
        if (ok) store->OnInitialized();
        else store->OnInitializeFailed(error);
    });
}

void StoreIAPs::OnInitialized() {
    for (IAP p : engine::EnumValues<IAP>()) {
        const auto product = Module().GetProduct(IAPController::ProductId(p));
        // Dollar prices keep the game's own texts.
        if (product && product->isoCurrencyCode != "USD") IAPController::UpdateCurrencyData(p, product->localizedPriceString);
    }
    InitInProgress = false;
    EliteSubController::CheckSubscriptionEnd();
    for (const Purchasing::PurchaseResult& waiting : Module().PendingPurchases()) ProcessPurchase(waiting);
}

void StoreIAPs::OnInitializeFailed(const std::string& reason) {
    InitInProgress = false;
    Analytics::LogEvent(AnalyticsEvent::Error,
                        {{"content", std::string("IAP")}, {"type", std::string("InitError")}, {"error", reason}});
}

void StoreIAPs::InitPurchase(const std::string& productId) {
    if (!IsInitialized()) {
        InitController();
        return;
    }
    const engine::Handle<StoreIAPs> self(this);
    Module().Purchase(productId, [self](const Purchasing::PurchaseResult& r) {
        // Without the listener a paid purchase stays with the module and comes back at the next start.
        StoreIAPs* store = self.get();
        if (!store) return;
        if (r.success) store->ProcessPurchase(r);
        else store->OnPurchaseFailed(r.productId, r.reason);
    });
}

void StoreIAPs::ProcessPurchase(const Purchasing::PurchaseResult& purchase) { IAPController::ProcessPurchase(purchase); }

void StoreIAPs::OnPurchaseFailed(const std::string& productId, Purchasing::FailureReason reason) {
    IAPController::PurchaseFailure(productId, reason);
    LogErrorStoreIAPs("Error", "IAP Fail: " + std::string(engine::EnumName(reason)));
}

void StoreIAPs::ConfirmPurchase(const Purchasing::PurchaseResult& purchase) {
    if (IsInitialized()) {
        Module().ConfirmPendingPurchase(purchase.transactionId);
        return;
    }
    if (StoreIAPs* store = Instance.get()) store->InitController();
}

void StoreIAPs::ConfirmWhenSaved(const Purchasing::PurchaseResult& purchase) {
    if (!SaveSystem::IsBound()) {
        ConfirmPurchase(purchase);
        return;
    }
    SaveSystem::Save(engine::Application::PersistentDataPath(), false, [purchase](const SaveSystem::SaveOutcome& saved) {
        // Unsaved, the grant would be lost with the next crash: the module keeps the purchase and
        // offers it again, and the transaction's digest tells a saved grant apart.
        if (saved.written) ConfirmPurchase(purchase);
    });
}
