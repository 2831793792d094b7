#pragma once
// The special offers. Partly built: which products have offer data (the map is filled by the
// offers' loader, which arrives with the offers; until then no product has any) and whether the
// generic special offer has been bought. Paying an offer's items is a stand-in.
#include <map>

#include "store/IAP.h"

// One offer's definition. Its items, looks and season arrive with the offers.
struct SpecialOfferData {
    IAP iap_id = IAP::SpecialOffer;
};

class SpecialOfferController {
public:
    static inline std::map<IAP, SpecialOfferData> SpecialOfferMap{};

    // True with the product's offer in `out` when it has one.
    static bool GetSpecialOfferData(IAP product, SpecialOfferData& out);
    // Records the offer as bought and pays its items. Not built yet: only noted.
    static void RewardOffer(const SpecialOfferData& offer);
    // The special offer's product id is among the offers bought.
    static bool GenericSpecialOfferClaimed();

    static void ResetForTests() { SpecialOfferMap.clear(); }
};
