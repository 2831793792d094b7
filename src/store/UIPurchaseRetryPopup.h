#pragma once
// The screen "RetryPurchasePopup": a purchase did not go through (cancelled in the store, or no
// answer in time) and the player may start the same purchase again. Retry needs the network;
// without it the player hears why instead. Either button closes the screen for good. Main thread.
#include <functional>

#include "store/IAP.h"
#include "ui/UIScreen.h"

class UIPurchaseRetryPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::RetryPurchasePopup;

    // What the retry button does.
    std::function<void()> retryAction;

    void SetupRetry(IAP product);
    void OnRetry();
    void OnCancelButton();

    static void RegisterTemplate();
};
