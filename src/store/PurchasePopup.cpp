#include "store/PurchasePopup.h"

#include <string>

#include "core/StandInCalls.h"

void PurchasePopup::SignalState(PurchasePopupStates pState) {
    TW_STAND_IN("PurchasePopup.SignalState", std::string(engine::EnumName(pState)));
}

void PurchasePopup::SignalFailure(platform::Purchasing::FailureReason reason) {
    TW_STAND_IN("PurchasePopup.SignalFailure", std::string(engine::EnumName(reason)));
}
