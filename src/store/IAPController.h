#pragma once
// The store's product catalogue and purchases: the product ids and built-in prices, the price
// texts the buttons show, the runic a pack grants, the subscriber state, and the purchase flow
// from the button to the grant. The component on the main scene's "IAPController" object (with
// StoreIAPs beside it, which talks to the purchasing module) is the one purchase handler; its
// state is class-level. A purchase pays only when the module reports it paid, and each paid
// transaction pays once: its digest is kept with the save, and the module is told the purchase
// is handed over only once a save holding the grant is written. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "platform/Purchasing.h"
#include "store/IAP.h"

class IAPController : public engine::Component {
public:
    static engine::SingleInstance<IAPController> IAPInstance;

    // The subscriber state: a subscription runs now, it is the annual one, it is a single month.
    static inline bool subscribedNow = false;
    static inline bool subscribedAnnual = false;
    static inline bool subscribedSingleMonth = false;
    // Raised whenever the subscriber state changes.
    static inline engine::Event<> SubscriberStatusChanged{};
    // (product, store id): a purchase starts; the handler asks the store to buy the id.
    static inline engine::Event<IAP, const std::string&> PurchaseEvent{};
    // A price text changed.
    static inline engine::Event<> OnCurrencyDataUpdate{};
    // A purchase started by this run is under way.
    static inline bool inPurchaseFlow = false;

    // The price text of each product on the store's buttons ("$ 2.99" until the store names its
    // own currency).
    static const std::map<IAP, std::string>& IAPcostStrings();

    // The store's product id: the listing's prefix (setting "StoreProductPrefix", another one,
    // "StoreOfferProductPrefix", for the offers 8 to 12) and the product's own suffix.
    static std::string ProductId(IAP product);
    static int32_t PriceCents(IAP product);
    // The product whose id is exactly this one (letter case counts), or none.
    static std::optional<IAP> IAPforProductID(const std::string& productId);
    // Cents as dollars: whole dollars plus the cents left over; 0 below 1 cent.
    static float PurchaseIntToFloat(int32_t cents);

    static bool IsSubscribed() { return subscribedNow; }
    static bool IsSubscriptonIAP(IAP product);
    static bool IsPickaxeFeature(IAP product);
    // The packs the not-enough-runic prompt may offer: the five runic packs.
    static bool IsWhiteListed(IAP product);
    // The runic a pack grants (0 for other products), with the subscriber bonus unless told not to.
    static int32_t RunicRewardForIAP(IAP product, bool withoutSubBonus);
    // A subscriber gets a fifth more, rounded down.
    static int32_t ScaleRunicForSubBonus(int32_t count);

    // Starts buying a product: the purchase popup shows the progress, and the store's answer
    // comes back through StoreIAPs. Nothing without the handler (outside the main scene).
    static void Purchase(IAP product);
    // The store reports a purchase paid: the popup, the records, the grant, the hand-over to the
    // store once saved, and the purchase analytics. A transaction already paid only goes back to
    // the store.
    static void ProcessPurchase(const platform::Purchasing::PurchaseResult& purchase);
    // The store refused or aborted a purchase: nothing is paid.
    static void PurchaseFailure(const std::string& productId, platform::Purchasing::FailureReason reason);
    // Hands a product over to the player (the grant of a paid purchase).
    static void RedeemIAP(IAP product);
    // Runic from a purchase with its feedback: the award, the purchase sound and the runic shower
    // (or, at the lowest graphics quality, a pulse of the runic pile). Nothing for 0 or less.
    static void AwardRunicFromIAP(int32_t count);

    // The store's own price text for a product (only products of the catalogue).
    static void UpdateCurrencyData(IAP product, const std::string& text);
    static void UpdateCurrencySubscribers() { OnCurrencyDataUpdate.Invoke(); }

    // The main scene's object with this component and StoreIAPs.
    static IAPController* Create();

    void Awake() override;
    void OnDestroy() override;

    static void ResetForTests();

protected:
    bool WantsUpdate() const override { return false; }

private:
    // The one purchase handler: the store buys the id.
    void MobilePurchase(IAP product, const std::string& productId);
    // The featured-pickaxe products: the offer is marked bought and its chest opens.
    static void GrantPickaxeFeature();
    static void GrantSubscription(IAP product);
};
