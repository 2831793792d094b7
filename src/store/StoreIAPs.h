#pragma once
// The purchasing module's listener on the main scene (beside IAPController): it registers the
// catalogue when it starts, starts purchases, hears the module's answers and tells the module
// when a purchase has been handed over. A purchase asked for before the module has started is not
// kept: the module starts instead, and the purchase popup's time-out offers the retry. Purchases
// the module still holds from an earlier run come back once it has started. Main thread only.
#include <string>

#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "platform/Purchasing.h"

class StoreIAPs : public engine::Component {
public:
    static engine::SingleInstance<StoreIAPs> Instance;
    bool InitInProgress = false;

    // The module has started with the catalogue.
    static bool IsInitialized();
    // Registers the catalogue with the module unless it has started or is starting.
    void InitController();
    void InitPurchase(const std::string& productId);
    // Tells the module the purchase is handed over (it forgets it); an unstarted module is started
    // instead and offers the purchase again.
    static void ConfirmPurchase(const platform::Purchasing::PurchaseResult& purchase);
    // The same once a save that holds the grant is written, so that a purchase the player has
    // not kept is offered again at the next start; at once when no saver is bound.
    static void ConfirmWhenSaved(const platform::Purchasing::PurchaseResult& purchase);

    // The module's answers.
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const platform::Purchasing::PurchaseResult& purchase);
    void OnPurchaseFailed(const std::string& productId, platform::Purchasing::FailureReason reason);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetForTests() { Instance.Reset(); }

protected:
    bool WantsUpdate() const override { return false; }
};
