#pragma once
// The store's product catalogue and purchases: the product ids and built-in prices, the runic a
// pack grants, the subscriber state, and buying through the installed purchasing module
// (platform::Purchasing). A stand-in for the rest of its subsystem still: the purchase popup, the
// busy indicator, localised prices from the module, the purchase analytics and special offers
// are not built; a purchase starts the module with the catalogue when it has
// not started yet, and a granted purchase is confirmed at once. Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "engine/Delegate.h"
#include "store/IAP.h"

class IAPController {
public:
    // A subscription runs now (set when a subscription product is granted).
    static inline bool subscribedNow = false;
    // Raised whenever the subscriber state changes.
    static inline engine::Event<> SubscriberStatusChanged{};
    // The price text of each product on the store's buttons ("$ 2.99").
    static const std::map<IAP, std::string>& IAPcostStrings();

    // The store's product id: the listing's prefix (setting "StoreProductPrefix", another one,
    // "StoreOfferProductPrefix", for the offers 8 to 12) and the product's own suffix.
    static std::string ProductId(IAP product);
    static int32_t PriceCents(IAP product);

    static bool IsSubscribed() { return subscribedNow; }
    static bool IsSubscriptonIAP(IAP product);
    static bool IsPickaxeFeature(IAP product);
    // The packs the not-enough-runic prompt may offer: the five runic packs.
    static bool IsWhiteListed(IAP product);
    // The runic a pack grants (0 for other products), with the subscriber bonus unless told not to.
    static int32_t RunicRewardForIAP(IAP product, bool withoutSubBonus);
    // A subscriber gets a fifth more, rounded down.
    static int32_t ScaleRunicForSubBonus(int32_t count);

    // Starts buying a product; a granted one is handed over by RedeemIAP.
    static void Purchase(IAP product);
    static void RedeemIAP(IAP product);
    // Runic from a purchase with its feedback: the award, the purchase sound and the runic shower
    // (or, at the lowest graphics quality, a pulse of the runic pile). Nothing for 0 or less.
    static void AwardRunicFromIAP(int32_t count);

    static void ResetForTests();

private:
    // The featured-pickaxe products: the offer is marked bought and its chest opens.
    static void GrantPickaxeFeature();
};
