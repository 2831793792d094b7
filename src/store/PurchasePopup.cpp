#include "store/PurchasePopup.h"

#include <utility>

#include "core/GameLogic.h"
#include "engine/Application.h"
#include "engine/ui/Localization.h"
#include "services/Analytics.h"
#include "store/IAPController.h"
#include "store/UIPurchaseRetryPopup.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"
#include "ui/InputController.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"

using namespace engine;

namespace {

using Reason = platform::Purchasing::FailureReason;
using State = PurchasePopup::PurchasePopupStates;

// The popup's texts were drawn for a 640-wide GUI area.
float FontScale() { return mainGUI::MainGUIArea.width > 0 ? mainGUI::MainGUIArea.width / 640.0f : Screen::width / 640.0f; }

Routine Delayed(float seconds, std::function<void()> step) {
    co_await WaitForSeconds{seconds};
    step();
}

} // namespace

PurchasePopup::PurchasePopup(IAP product)
    : iapType(product), backgroundRect(std::make_shared<TweenRect>()), titleRect(std::make_shared<TweenRect>()),
      statusRect(std::make_shared<TweenRect>()) {
    titleText = LocalizationManager::GetTranslation("UI_POPUP/IAPSTATUS_TITLE");
    // Upright it spans the screen; in a landscape window it stands in the legacy area, the menus'
    // column beside the game where the store is, instead of across the whole window.
    const Rect area = GUIextensions::IsLandscape && mainGUI::MainGUIArea.width > 0
                          ? mainGUI::MainGUIArea
                          : Rect{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    const Rect bg{area.x + area.width * 0.1f, area.y + area.height * 0.24f, area.width * 0.8f, area.height * 0.3f};
    const float gap = bg.height * 0.04f, inset = bg.width * 0.05f;
    backgroundRect->rect = bg;
    titleRect->rect = {bg.x, bg.y + gap, bg.width, bg.height * 0.3f};
    const Rect& t = titleRect->rect;
    statusRect->rect = {bg.x + inset, t.y + t.height + gap, bg.width - 2 * inset, bg.height - t.height - 3 * gap};

    titleStyle = GUIUtil::baseTextStyle;
    titleStyle.alignment = TextAlign::MiddleCenter;
    statusStyle = titleStyle;
    statusStyle.wordWrap = true;
    dotsStyle = titleStyle;
    titleStyle.fontSize = statusStyle.fontSize = 32 * FontScale();
    dotsStyle.fontSize = 40 * FontScale();

    animationSpeed = 0.4f;
    for (const auto& r : {backgroundRect, titleRect, statusRect}) {
        r->alpha = 0;
        animationRects.push_back(r);
    }
}

std::shared_ptr<PurchasePopup> PurchasePopup::Create(IAP product) {
    auto popup = std::make_shared<PurchasePopup>(product);
    popup->After(kTimeOutSeconds, &PurchasePopup::TimedOut);
    return popup;
}

void PurchasePopup::After(float seconds, void (PurchasePopup::*step)()) {
    // The routine holds the popup, so a step after the popup has closed finds it still there.
    std::function<void()> run = [self = std::static_pointer_cast<PurchasePopup>(shared_from_this()), step] {
        ((*self).*step)();
    };
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutineWithDelay(std::move(run), seconds);
    else if (PopupViewController* queue = PopupViewController::Find()) queue->StartCoroutine(Delayed(seconds, std::move(run)));
}

void PurchasePopup::DrawView() {
    // Up at last: the answer that came while it waited, instead of dots for an answer already in.
    if (heldAnswer) std::exchange(heldAnswer, nullptr)(*this);
    DrawPanel(*backgroundRect);
    DrawText(*titleRect, titleText, titleStyle);
    if (currentWindowState != State::Waiting) {
        DrawText(*statusRect, statusText, statusStyle);
        return;
    }
    if (++dot_counter >= kDotPasses) {
        dot_counter = 0;
        dots = dots.size() < 4 ? dots + "." : ".";
    }
    DrawText(*statusRect, dots, dotsStyle);
}

void PurchasePopup::Show(const char* term, State state) {
    statusText = LocalizationManager::GetTranslation(term);
    currentWindowState = state;
    InputController::StopActivityIndicator();
}

void PurchasePopup::CompleteAfter(float seconds) { After(seconds, &PurchasePopup::Complete); }

void PurchasePopup::SignalState(State pState) {
    switch (pState) {
    case State::Waiting:
        statusText = "...";
        currentWindowState = State::Waiting;
        return;
    case State::Success:
        Show("UI_POPUP/NET_STATUS_SUCCESS", pState);
        CompleteAfter(kResultSeconds);
        return;
    case State::Failed:
        Show("UI_POPUP/IAPSTATUS_FAILED", pState);
        CompleteAfter(kResultSeconds);
        return;
    case State::ShowRetry:
        Show("UI_POPUP/IAPSTATUS_CANCEL", pState);
        After(kResultSeconds, &PurchasePopup::OfferRetry);
        return;
    case State::FailedNetwork:
        Show("UI_POPUP/IAPSTATUS_NETWORK", pState);
        CompleteAfter(kLongResultSeconds);
        return;
    }
}

void PurchasePopup::SignalFailure(Reason reason) {
    const char* term = nullptr;
    switch (reason) {
    case Reason::PurchasingUnavailable: term = "UI_POPUP/IAPSTATUS_UNAVILABLE"; break;
    case Reason::ExistingPurchasePending: term = "UI_POPUP/IAPSTATUS_PENDING"; break;
    case Reason::PaymentDeclined: term = "UI_POPUP/IAPSTATUS_DECLINED"; break;
    case Reason::UserCancelled: SignalState(State::ShowRetry); return;
    default: break;
    }
    if (term) {
        Show(term, State::Failed);
        CompleteAfter(kLongResultSeconds);
        return;
    }
    SignalState(State::Failed);
    Analytics::LogEvent(AnalyticsEvent::Error, {{"content", std::string("PurchasePopup")},
                                                {"type", std::string("Error")},
                                                {"error", "IAP Failure:" + std::string(EnumName(reason))}});
}

void PurchasePopup::Hold(std::function<void(PurchasePopup&)> answer) {
    heldAnswer = std::move(answer);
    InputController::StopActivityIndicator();
}

void PurchasePopup::HoldState(State pState) {
    Hold([pState](PurchasePopup& popup) { popup.SignalState(pState); });
}

void PurchasePopup::HoldFailure(Reason reason) {
    Hold([reason](PurchasePopup& popup) { popup.SignalFailure(reason); });
}

void PurchasePopup::OfferRetry() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
        screens->Show(UIPurchaseRetryPopup::kScreenName);
        if (UIScreenManager::UIScreen* shown = screens->GetActiveScreen(UIPurchaseRetryPopup::kScreenName))
            if (auto* retry = shown->GetComponent<UIPurchaseRetryPopup>()) retry->SetupRetry(iapType);
    }
    popUpComplete = true;
}

void PurchasePopup::TimedOut() {
    if (popUpComplete) return;
    // A purchase that ended while this popup still waited behind another one is not offered again:
    // buying it a second time could charge the player twice. The store's answer is held and shown
    // when the popup comes up; without one, the answer went to the purchase popup that was up then
    // (this one was never queued), and this one just goes.
    if (heldAnswer) return;
    if (currentWindowState == State::Waiting && !IAPController::inPurchaseFlow) {
        popUpComplete = true;
        return;
    }
    OfferRetry();
}
