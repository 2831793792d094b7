#include "store/SpecialOfferController.h"

#include <algorithm>

#include "state/GameData.h"
#include "store/IAPController.h"

bool SpecialOfferController::GenericSpecialOfferClaimed() {
    const std::string id = IAPController::ProductId(IAP::SpecialOffer);
    const auto& bought = GameData::offersPurchased;
    return std::find(bought.begin(), bought.end(), id) != bought.end();
}
