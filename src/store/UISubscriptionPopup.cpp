/*
 * Offers the monthly and the annual subscription and passes the chosen one to IAPController. The
 * builder makes the tree, attaches the screen and only then hands it its groups and label
 * parameters, so it sets the clear start and the prices itself. Start fades the box in and then
 * the offers one after another. UpdateView rewrites the prices whenever the screen is enabled or
 * the store reports new price data.
 */
#include "store/UISubscriptionPopup.h"

#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "core/Localizer.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "services/URLController.h"
#include "store/IAPController.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {
// Covers both a product missing from the price table and one listed with an empty price: without a
// monthly entry the popup's label gets "$ 9.99".
std::string SubscriptionPriceOr(IAP product, const std::string& fallback) {
    const auto& prices = IAPController::IAPcostStrings();
    const auto it = prices.find(product);
    return it == prices.end() || it->second.empty() ? fallback : it->second;
}
} // namespace

void UISubscriptionPopup::Awake() {
    if (CanvasGroup* g = fadeGroup.get()) g->alpha = 0;
    for (const auto& offer : fadeInOffers)
        if (CanvasGroup* g = offer.get()) g->alpha = 0;
    const Action update(this, &UISubscriptionPopup::UpdateView);
    // Removing first keeps the handler registered once, even if it was there already.
    IAPController::OnCurrencyDataUpdate.Remove(update);
    IAPController::OnCurrencyDataUpdate.Add(update);
    selectedIAP = iapTypeMonthly;
}

void UISubscriptionPopup::OnDestroy() {
    // An Action built anew from the same object and method matches the one added in Awake.
    // OnCurrencyDataUpdate outlives the popup, so a handler left in it would be called for a
    // destroyed screen.
    IAPController::OnCurrencyDataUpdate.Remove(Action(this, &UISubscriptionPopup::UpdateView));
    UIScreen::OnDestroy();
}

void UISubscriptionPopup::Start() {
    if (CanvasGroup* g = fadeGroup.get()) Tween::Alpha(g->gameObject(), 1, kFadeSeconds).setEase(Ease::InCirc);
    // The offers start after the box has finished: the box fades from 0 to 0.2 s, the first offer
    // from 0.2 to 0.4 s and the second from 0.3 to 0.5 s. An empty handle still uses up its step
    // of the delay.
    float delay = kFadeSeconds;
    for (const auto& offer : fadeInOffers) {
        if (CanvasGroup* g = offer.get()) Tween::Alpha(g->gameObject(), 1, kFadeSeconds).setDelay(delay).setEase(Ease::InCirc);
        delay += kOfferStepSeconds;
    }
}

// Handles that were never set are skipped, so it may be called before the builder has assigned the
// labels.
void UISubscriptionPopup::UpdateView() {
    const std::string monthly = SubscriptionPriceOr(iapTypeMonthly, defaultMonthlyPriceString);
    const std::string annual = SubscriptionPriceOr(iapTypeAnnual, defaultYearlyPriceString);
    for (auto* params : {joinMonthlyLocParams.get(), appleMonthlyLocParams.get()})
        if (params) params->SetParameterValue(Localizer::NUM_KEY, monthly, false);
    for (auto* params : {joinAnnualLocParams.get(), appleAnnualLocParams.get()})
        if (params) params->SetParameterValue(Localizer::NUM_KEY, annual, false);
}

// The popup goes as soon as the purchase is started or refused and does not wait for a result.
// Offline, the error popup takes its place and no purchase is begun.
void UISubscriptionPopup::Join(IAP product) {
    selectedIAP = product;
    if (platform::Service<platform::Reachability>::Get().IsReachable())
        IAPController::Purchase(product);
    else
        UISimplePopup::CreatePopup("UI_POPUP/ERROR_NET_TITLE", "UI_POPUP/ERROR_NET_BODY");
    RemoveSelf();
}

// Unlike Join, it goes straight to the purchase, with no network test and no error popup of its
// own.
void UISubscriptionPopup::BuyNow(IAP product) {
    selectedIAP = product;
    IAPController::Purchase(product);
    RemoveSelf();
}

void UISubscriptionPopup::OnAppleClickDismissBlocker() {
    if (GameObject* panel = applePopupRoot.get()) panel->SetActive(false);
}

void UISubscriptionPopup::OnPrivacyPolicyClick() {
    // A stored setting takes precedence, and the built-in address serves when there is none.
    URLController::OpenURL(PlayerPrefs::GetString(kPrivacyPolicySetting, kDefaultPrivacyPolicy));
}

// ---- template ----

namespace {

constexpr Color kSubscriptionGold{1, 0.82f, 0.3f, 1};

// Builds one offer row and returns its button. The row, not the button, carries the CanvasGroup,
// so one alpha fades the button and its label together. The label's parameter manager and the
// group go out through `params` and `group`; `group` is written without a test, so it must not be
// null.
GameObject* SubscriptionJoinButton(Transform* parent, const std::string& name, const std::string& term, float y, Color color,
                       LocalizationParamsManager** params, CanvasGroup** group) {
    GameObject* row = ScreenTemplates::Panel(parent, name + "Offer", 0, 0, 0, 0, false);
    ScreenTemplates::Place(row, {0.5f, 0.5f}, {0, y}, {380, 64});
    *group = row->AddComponent<CanvasGroup>();
    GameObject* button = ScreenTemplates::Panel(row->transform(), name, 0, 0, 0, 0);
    // The button fills the row, so the row's size in Place decides the area to tap.
    RectOf(button)->StretchToParent();
    button->GetComponent<Image>()->color = color;
    button->AddComponent<Button>();
    GameObject* label = ScreenTemplates::FitToOneLine(ScreenTemplates::ParamLabel(button->transform(), "Label", term, 26, params));
    RectOf(label)->StretchToParent();
    return button;
}

GameObject* BuildSubscriptionPopup(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UISubscriptionPopup::kScreenName);
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    // Short enough for a landscape window (a canvas some 570 high), the cancel inside it.
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 470, 480);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    auto* fade = box->AddComponent<CanvasGroup>();
    Transform* b = box->transform();
    GameObject* star = ScreenTemplates::Panel(b, "Star", 0, 0, 0, 0);
    ScreenTemplates::Place(star, {0.5f, 1}, {0, -44}, {64, 64});
    star->GetComponent<Image>()->sprite = "Textures/GUI/Icons/StarFilled";
    star->GetComponent<Image>()->color = kSubscriptionGold;
    // Decoration only: it must not catch taps.
    star->GetComponent<Image>()->raycastTarget = false;
    GameObject* title = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(b, "Title", "UI_POPUP/SUBSCRIPTION_TITLE", 32), 16);
    ScreenTemplates::Place(title, {0.5f, 1}, {0, -102}, {430, 44});
    title->GetComponent<Text>()->color = kSubscriptionGold;
    GameObject* body = ScreenTemplates::Label(b, "Body", "UI_POPUP/SUBSCRIPTION_BODY", 19);
    ScreenTemplates::Place(body, {0.5f, 1}, {0, -162}, {420, 72});

    // Awake runs inside this call, while the handles are still empty. Its price subscription takes
    // effect, but its clearing of the groups finds nothing to clear.
    auto* screen = root->AddComponent<UISubscriptionPopup>();
    LocalizationParamsManager* monthlyParams = nullptr;
    LocalizationParamsManager* annualParams = nullptr;
    CanvasGroup* monthlyGroup = nullptr;
    CanvasGroup* annualGroup = nullptr;
    // The rows are 64 high with centres at 2 and -74, 76 apart, which leaves a gap of 12 between
    // them.
    GameObject* monthly = SubscriptionJoinButton(b, "JoinMonthlyButton", "UI_POPUP/SUBSCRIPTION_JOIN_MONTHLY", 2, PopupLook::kOk, &monthlyParams, &monthlyGroup);
    GameObject* annual = SubscriptionJoinButton(b, "JoinAnnualButton", "UI_POPUP/SUBSCRIPTION_JOIN_ANNUAL", -74, {0.65f, 0.45f, 0.1f, 1}, &annualParams, &annualGroup);
    GameObject* privacy = ScreenTemplates::ButtonWithLabel(b, "PrivacyButton", "UI_POPUP/SUBSCRIPTION_PRIVACY", 0, 0, 0, 0);
    ScreenTemplates::Place(privacy, {0.5f, 0}, {0, 92}, {240, 36});
    // With a clear background the button reads as a text link.
    privacy->GetComponent<Image>()->color = Color::Clear();
    // Depends on ButtonWithLabel naming its text child "Label".
    privacy->transform()->Find("Label")->gameObject()->GetComponent<Text>()->color = {0.6f, 0.75f, 1, 1};
    GameObject* cancel = ScreenTemplates::ButtonWithLabel(b, "CancelButton", "UI_POPUP/CANCEL", 0, 0, 0, 0);
    ScreenTemplates::Place(cancel, {0.5f, 0}, {0, 40}, {200, 48});
    cancel->GetComponent<Image>()->color = PopupLook::kCancel;

    screen->isModal = true;
    // In a landscape window it opens over the game in the modal column, and the back key closes it.
    screen->useLandscapeModalRoot = true;
    screen->fadeGroup = fade;
    // The order here is the order in which Start fades them in.
    screen->fadeInOffers = {monthlyGroup, annualGroup};
    screen->joinMonthlyLocParams = monthlyParams;
    screen->joinAnnualLocParams = annualParams;
    screen->joinAnnualButton = annual->GetComponent<Button>();
    monthly->GetComponent<Button>()->onClick.Add(Action(screen, &UISubscriptionPopup::OnMonthlyPress));
    annual->GetComponent<Button>()->onClick.Add(Action(screen, &UISubscriptionPopup::OnAnnualPress));
    privacy->GetComponent<Button>()->onClick.Add(Action(screen, &UISubscriptionPopup::OnPrivacyPolicyClick));
    cancel->GetComponent<Button>()->onClick.Add(Action(screen, &UISubscriptionPopup::OnCancel));
    // Awake has run already, before the groups were given: they start clear from here.
    fade->alpha = monthlyGroup->alpha = annualGroup->alpha = 0;
    // Needed although OnEnable calls it too: a call made before the label parameters were assigned
    // had nothing to write to.
    screen->UpdateView();
    return root;
}

} // namespace

void UISubscriptionPopup::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildSubscriptionPopup); }
