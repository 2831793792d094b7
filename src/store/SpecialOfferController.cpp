#include "store/SpecialOfferController.h"

#include <algorithm>
#include <string>

#include "core/StandInCalls.h"
#include "state/GameData.h"
#include "store/IAPController.h"

bool SpecialOfferController::GetSpecialOfferData(IAP product, SpecialOfferData& out) {
    auto it = SpecialOfferMap.find(product);
    if (it == SpecialOfferMap.end()) return false;
    out = it->second;
    return true;
}

void SpecialOfferController::RewardOffer(const SpecialOfferData& offer) {
    TW_STAND_IN("SpecialOfferController.RewardOffer", std::string(engine::EnumName(offer.iap_id)));
}

bool SpecialOfferController::GenericSpecialOfferClaimed() {
    const std::string id = IAPController::ProductId(IAP::SpecialOffer);
    const auto& bought = GameData::offersPurchased;
    return std::find(bought.begin(), bought.end(), id) != bought.end();
}
