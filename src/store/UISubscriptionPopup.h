#pragma once
// The screen "SubscriptionPopup": the VIP subscription's offer, monthly or yearly with the
// store's price texts, a link to the privacy policy and a cancel. A join button buys at once when
// the device is online and tells why not otherwise; either way the popup goes. (The confirmation
// panel of the iPhone's store is never shown on this platform; its buttons buy at once.) Opened
// from the runic store's subscription rows. Main thread only.
#include <string>
#include <vector>

#include "store/IAP.h"
#include "ui/UIScreen.h"

namespace engine {
class Button;
class CanvasGroup;
class LocalizationParamsManager;
} // namespace engine

class UISubscriptionPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::SubscriptionPopup;
    static constexpr const char* kPrivacyPolicySetting = "PrivacyPolicyURL";
    static constexpr const char* kDefaultPrivacyPolicy = "https://tunnelwight.example.com/privacy";
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kOfferStepSeconds = 0.1f;

    engine::Handle<engine::Button> joinAnnualButton;
    engine::Handle<engine::LocalizationParamsManager> joinMonthlyLocParams, joinAnnualLocParams;
    engine::Handle<engine::LocalizationParamsManager> appleMonthlyLocParams, appleAnnualLocParams;
    engine::Handle<engine::CanvasGroup> fadeGroup, applePopupCG;
    std::vector<engine::Handle<engine::CanvasGroup>> fadeInOffers;
    engine::Handle<engine::GameObject> applePopupRoot;

    IAP iapTypeMonthly = IAP::RunicSubscription;
    IAP iapTypeAnnual = IAP::RunicSubscriptionAnnual;
    IAP selectedIAP = IAP::RunicSubscription;
    std::string defaultMonthlyPriceString = "$ 9.99";
    std::string defaultYearlyPriceString = "$ 99.99";

    void UpdateView();
    // ---- bound in the template ----
    void OnMonthlyPress() { Join(iapTypeMonthly); }
    void OnAnnualPress() { Join(iapTypeAnnual); }
    void OnAppleMonthly() { BuyNow(iapTypeMonthly); }
    void OnAppleAnnual() { BuyNow(iapTypeAnnual); }
    void OnAppleClickDismissBlocker();
    void OnPrivacyPolicyClick();
    void OnCancel() { RemoveSelf(); }

    void Awake() override;
    void OnEnable() override { UpdateView(); }
    void Start() override;
    void OnDestroy() override;

    static void RegisterTemplate();

private:
    void Join(IAP product);
    void BuyNow(IAP product);
};
