/*
 * Builds the retry screen and starts the same purchase again when the player asks for it.
 * RegisterTemplate ties Build to the screen's name, and SetupRetry then packs the product into
 * retryAction on the live screen. OnRetry runs that action at most once, and both buttons end in
 * RemoveSelf.
 */
#include "store/UIPurchaseRetryPopup.h"

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "store/IAPController.h"
#include "ui/ModalBox.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {

GameObject* Build(Transform* parent) {
    const ModalBox m = ModalBox::Build(parent, UIPurchaseRetryPopup::kScreenName, {460, 340}, "UI_POPUP/IAP_RETRY_TITLE",
                                       "UI_POPUP/IAP_RETRY_BODY", 110, PopupLook::kShade);
    GameObject* root = m.root;
    GameObject* box = m.box;
    GameObject* retry = ScreenTemplates::ButtonWithLabel(box->transform(), "RetryButton", "UI_POPUP/IAP_RETRY", 110, -120, 190, 64);
    retry->GetComponent<Image>()->color = PopupLook::kOk;
    GameObject* cancel = ScreenTemplates::ButtonWithLabel(box->transform(), "CancelButton", "UI_POPUP/CANCEL", -110, -120, 190, 64);
    cancel->GetComponent<Image>()->color = PopupLook::kCancel;

    auto* screen = root->AddComponent<UIPurchaseRetryPopup>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    screen->isLandscapeModal = true;
    screen->useLandscapeModalBacking = true;
    retry->GetComponent<Button>()->onClick.Add(Action(screen, &UIPurchaseRetryPopup::OnRetry));
    cancel->GetComponent<Button>()->onClick.Add(Action(screen, &UIPurchaseRetryPopup::OnCancelButton));
    return root;
}

} // namespace

void UIPurchaseRetryPopup::SetupRetry(IAP product) {
    // The product is captured by value and the screen not at all, so the action can still run if
    // the screen goes away meanwhile.
    retryAction = [product] {
        // The network is tested at the press, not at setup, so a player who reconnects while the
        // popup is open can go on.
        if (platform::Service<platform::Reachability>::Get().IsReachable()) {
            IAPController::Purchase(product);
            return;
        }
        UISimplePopup::CreatePopup("UI_POPUP/ERROR_GENERIC_TITLE", "UI_POPUP/ERROR_NET_BODY", true);
    };
}

void UIPurchaseRetryPopup::OnRetry() {
    // The action may open screens of its own: take it out first, in case this screen goes with them.
    const std::function<void()> action = std::move(retryAction);
    // A moved-from std::function has an unspecified state. Clearing it makes a second press find
    // no action.
    retryAction = nullptr;
    if (action) action();
    RemoveSelf();
}

void UIPurchaseRetryPopup::OnCancelButton() { RemoveSelf(); }

void UIPurchaseRetryPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(UIPurchaseRetryPopup::kScreenName), Build);
}
