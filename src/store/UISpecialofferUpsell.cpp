/*
 * Prompts for the generic special offer and hands an accepted purchase to IAPController. ShowOffer
 * opens the screen by name, and the builder that RegisterTemplate registered makes its tree with
 * the content clear and inert. Start then either removes the screen or fills in the price and
 * fades the content in. Both buttons shut off taps and end in RemoveSelf, the purchase after a
 * fade and the dismissal without one.
 */
#include "store/UISpecialofferUpsell.h"

#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "store/IAPController.h"
#include "store/SpecialOfferController.h"
#include "ui/ModalBox.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/DelayedCall.h"

using namespace engine;

namespace {
bool Online() { return platform::Service<platform::Reachability>::Get().IsReachable(); }
} // namespace

void UISpecialofferUpsell::ShowOffer() {
    if (SpecialOfferController::GenericSpecialOfferClaimed()) return;
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Show(kScreenName);
}

void UISpecialofferUpsell::Awake() {
    if (CanvasGroup* cg = RootCG.get()) {
        cg->alpha = 0;
        cg->interactable = false;
    }
}

void UISpecialofferUpsell::Start() {
    // ShowOffer tests only the claim. The network is tested here, and the claim again, before
    // anything has faded in.
    if (SpecialOfferController::GenericSpecialOfferClaimed() || !Online()) {
        RemoveSelf();
        return;
    }
    if (Text* price = PurchaseCostText.get()) {
        const auto& prices = IAPController::IAPcostStrings();
        // Without a price for the offer the label keeps the empty text it was built with.
        if (auto it = prices.find(IAP::SpecialOffer); it != prices.end()) price->text = it->second;
    }
    if (CanvasGroup* cg = RootCG.get()) Tween::Alpha(cg->gameObject(), 1, kFadeSeconds);
    // Runs as long as the fade, so taps count from the moment the content is fully visible.
    DelayedCall::After(this, kFadeSeconds, &UISpecialofferUpsell::Interactable);
}

void UISpecialofferUpsell::Interactable() {
    if (CanvasGroup* cg = RootCG.get()) cg->interactable = true;
}

void UISpecialofferUpsell::DismissClick() {
    if (CanvasGroup* cg = RootCG.get()) cg->interactable = false;
    RemoveSelf();
}

// The prompt closes in each case and does not wait for the purchase's outcome: offline it leaves
// an error popup behind, and an offer claimed meanwhile starts no purchase.
void UISpecialofferUpsell::PurchaseClick() {
    if (!Online()) UISimplePopup::CreatePopup("UI_POPUP/ERROR_NET_TITLE", "UI_POPUP/ERROR_NET_BODY", true);
    else if (!SpecialOfferController::GenericSpecialOfferClaimed()) IAPController::Purchase(IAP::SpecialOffer);
    FadeOutAndClose();
}

void UISpecialofferUpsell::FadeOutAndClose() {
    if (CanvasGroup* cg = RootCG.get()) {
        // Must come before the fade: for the next half second the buttons are still on screen, and
        // a second press would run PurchaseClick again.
        cg->interactable = false;
        Tween::Alpha(cg->gameObject(), 0, kFadeSeconds);
    }
    DelayedCall::After<UIScreen>(this, kFadeSeconds, &UIScreen::RemoveSelf);
}

// ---- template ----

namespace {

GameObject* BuildSpecialofferUpsell(Transform* parent) {
    const ModalBox m = ModalBox::Build(parent, UISpecialofferUpsell::kScreenName, {480, 420}, "IAP/generic_offer",
                                       "UI_POPUP/SPECIAL_OFFER_BODY", 150, PopupLook::kShade);
    auto* screen = m.root->AddComponent<UISpecialofferUpsell>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    screen->isLandscapeModal = true;
    screen->useLandscapeModalBacking = true;
    // The group sits on the box and not on the root, so the fade and the tap lock cover the box's
    // content only.
    auto* content = m.box->AddComponent<CanvasGroup>();
    content->alpha = 0;  // fades in once it is sure to stay
    content->interactable = false;
    screen->RootCG = content;
    GameObject* price = ScreenTemplates::Label(m.box->transform(), "PurchaseCostText", "", 30);
    ScreenTemplates::Place(price, {0.5f, 0.5f}, {0, -40}, {300, 44});
    screen->PurchaseCostText = price->GetComponent<Text>();
    GameObject* buy = ScreenTemplates::ButtonWithLabel(m.box->transform(), "PurchaseButton", "UI_POPUP/SPECIAL_OFFER_BUY", 110, -150, 190, 64);
    buy->GetComponent<Image>()->color = PopupLook::kOk;
    buy->GetComponent<Button>()->onClick.Add(Action(screen, &UISpecialofferUpsell::PurchaseClick));
    GameObject* later = ScreenTemplates::ButtonWithLabel(m.box->transform(), "DismissButton", "UI_POPUP/SPECIAL_OFFER_LATER", -110, -150, 190, 64);
    later->GetComponent<Image>()->color = PopupLook::kCancel;
    later->GetComponent<Button>()->onClick.Add(Action(screen, &UISpecialofferUpsell::DismissClick));
    return m.root;
}

} // namespace

void UISpecialofferUpsell::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(UISpecialofferUpsell::kScreenName), BuildSpecialofferUpsell);
}
