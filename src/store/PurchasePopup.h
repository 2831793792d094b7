#pragma once
// The legacy purchase popup. Not built yet (a stand-in): the popup queue passes it the purchase's
// state and failures, which it only notes; the popup itself (the status texts, the activity
// indicator, the retry) arrives with the store.
#include <cstdint>

#include "engine/Enum.h"
#include "platform/Purchasing.h"
#include "ui/PopupView.h"

#define TW_PURCHASE_POPUP_STATES_MEMBERS(X) \
    X(Waiting, 0)                           \
    X(Success, 1)                           \
    X(Failed, 2)                            \
    X(ShowRetry, 3)                         \
    X(FailedNetwork, 4)

class PurchasePopup : public PopupView {
public:
    TW_NESTED_ENUM(PurchasePopupStates, int32_t, TW_PURCHASE_POPUP_STATES_MEMBERS)

    void SignalState(PurchasePopupStates pState);
    void SignalFailure(platform::Purchasing::FailureReason reason);
};
