#pragma once
// The legacy popup that shows a purchase's progress: a title, dots while the store works, then the
// result, which closes itself after a short pause. A cancelled purchase, or one the store has not
// answered within 30 s, hands over to the retry screen (UIPurchaseRetryPopup). The purchase flow
// reaches it through the popup queue (PopupViewController::SignalPurchasePopup); an answer that
// comes while the popup still waits behind another one is held and shown when it comes up. Its
// delays run on the game's root and go on after the popup has closed, where they change nothing.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Enum.h"
#include "engine/Gui.h"
#include "platform/Purchasing.h"
#include "store/IAP.h"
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

    // Seconds a result stays up; the retry offer follows a cancel after the short pause.
    static constexpr float kResultSeconds = 1.5f;
    static constexpr float kLongResultSeconds = 4.0f;
    static constexpr float kTimeOutSeconds = 30.0f;
    // Draw passes between two steps of the dots.
    static constexpr int kDotPasses = 26;

    PurchasePopupStates currentWindowState = PurchasePopupStates::Waiting;
    IAP iapType = IAP::RunicSmall;
    std::shared_ptr<TweenRect> backgroundRect, titleRect, statusRect;
    std::string dots = ".";
    int32_t dot_counter = 0;
    std::string titleText;
    std::string statusText = "...";
    engine::GUIStyle titleStyle, statusStyle, dotsStyle;

    // Without the time-out (Create starts it).
    explicit PurchasePopup(IAP product = IAP::RunicSmall);
    // The popup of a purchase starting now, its time-out running.
    static std::shared_ptr<PurchasePopup> Create(IAP product);

    void SignalState(PurchasePopupStates pState);
    void SignalFailure(platform::Purchasing::FailureReason reason);
    // The same for a popup that waits behind another one: the answer is shown when it comes up
    // (the busy indicator stops at once; a later answer replaces it).
    void HoldState(PurchasePopupStates pState);
    void HoldFailure(platform::Purchasing::FailureReason reason);
    void DrawView() override;

private:
    void Show(const char* term, PurchasePopupStates state);
    void CompleteAfter(float seconds);
    // The retry screen for this product, then the popup goes.
    void OfferRetry();
    void TimedOut();
    // Runs on the game's root after `seconds` of game time (outside the game, on the popup queue).
    void After(float seconds, void (PurchasePopup::*step)());
    void Complete() { popUpComplete = true; }
    void Hold(std::function<void(PurchasePopup&)> answer);

    std::function<void(PurchasePopup&)> heldAnswer;
};
