/*
 * Shows legacy popups one at a time. ShowPopup fills currentView at once when it is free and
 * otherwise queues; OnGUI draws the current popup until it is marked complete, cleans it up in a
 * later pass and moves the next one forward. The other calls only mark or signal popups, so
 * removal stays with OnGUI, a forced popup and OnDestroy.
 */
#include "ui/PopupViewController.h"

#include <algorithm>

using namespace engine;

engine::SingleInstance<PopupViewController> PopupViewController::Instance;

PopupViewController* PopupViewController::Create() {
    return GameObject::Create("GUI_popup")->AddComponent<PopupViewController>();
}

void PopupViewController::Awake() {
    Instance.ClaimLast(this);
    guiDepth = kDepth;
}

void PopupViewController::OnDestroy() {
    Instance.Release(this);
    // Whatever the popups still hold (a click-block source, the busy flag) goes with them.
    std::shared_ptr<PopupView> shown = std::move(currentView);
    // Both are moved out first, so the clean-ups run with no popup current.
    std::deque<std::shared_ptr<PopupView>> waiting = std::move(popupQueue);
    if (shown) shown->baseCleanup();
    for (auto& view : waiting) view->baseCleanup();
}

// Matches by class name, while Waiting compares exact types, so a derived popup is no duplicate of
// its base.
bool PopupViewController::IsDupable(const PopupView& view) const {
    const std::string name = view.ClassName();
    return std::find(DupablePopupTypes.begin(), DupablePopupTypes.end(), name) != DupablePopupTypes.end();
}

bool PopupViewController::Waiting(const std::type_info& type) const {
    if (currentView && typeid(*currentView) == type) return true;
    return std::any_of(popupQueue.begin(), popupQueue.end(), [&](const auto& v) { return typeid(*v) == type; });
}

void PopupViewController::ShowPopup(std::shared_ptr<PopupView> pView, bool force) {
    if (!pView) return;
    if (force) {
        // The one shown leaves for good; the waiting ones follow the forced one in their order.
        if (std::shared_ptr<PopupView> shown = std::move(currentView)) shown->baseCleanup();
        currentView = std::move(pView);
        return;
    }
    // A second popup of a type already shown or queued is dropped without notice, even if its
    // contents differ. The shown one counts until OnGUI has removed it.
    if (IsDupable(*pView) || !Waiting(typeid(*pView))) popupQueue.push_back(std::move(pView));
    if (!currentView && !popupQueue.empty()) {
        currentView = std::move(popupQueue.front());
        popupQueue.pop_front();
    }
}

void PopupViewController::ShowPopupAfterDelay(std::shared_ptr<PopupView> pView, float delay, bool force) {
    StartCoroutine(DelayedShow(std::move(pView), delay, force));
}

// The popup is taken by value, so the coroutine keeps it alive through the delay. The duplicate
// check happens when the delay ends, not when it was requested.
Routine PopupViewController::DelayedShow(std::shared_ptr<PopupView> pView, float delay, bool force) {
    co_await WaitForSeconds{delay};
    ShowPopup(std::move(pView), force);
}

const std::type_info* PopupViewController::CurrentPopupType() const {
    return currentView ? &typeid(*currentView) : nullptr;
}

// Affects only the shown popup; queued ones of the same type stay.
void PopupViewController::ClearPopupType(const std::type_info& pClass) {
    if (currentView && typeid(*currentView) == pClass) currentView->popUpComplete = true;
}

void PopupViewController::ClearCurrentPopup() {
    if (currentView) currentView->popUpComplete = true;
}

PurchasePopup* PopupViewController::ShownPurchasePopup() const {
    // The exact type check is what makes the static_cast valid.
    if (!currentView || typeid(*currentView) != typeid(PurchasePopup)) return nullptr;
    return static_cast<PurchasePopup*>(currentView.get());
}

PurchasePopup* PopupViewController::WaitingPurchasePopup() const {
    for (const auto& view : popupQueue)
        if (typeid(*view) == typeid(PurchasePopup)) return static_cast<PurchasePopup*>(view.get());
    return nullptr;
}

// A purchase's answer that reached no popup would leave the player with dots, then nothing.
void PopupViewController::SignalPurchasePopup(PurchasePopup::PurchasePopupStates pState) {
    // The shown popup takes the answer first; otherwise the first queued purchase popup holds it.
    if (PurchasePopup* purchase = ShownPurchasePopup()) purchase->SignalState(pState);
    else if (PurchasePopup* waiting = WaitingPurchasePopup()) waiting->HoldState(pState);
}

void PopupViewController::SignalPurchasePopup(platform::Purchasing::FailureReason reason) {
    if (PurchasePopup* purchase = ShownPurchasePopup()) purchase->SignalFailure(reason);
    else if (PurchasePopup* waiting = WaitingPurchasePopup()) waiting->HoldFailure(reason);
}

void PopupViewController::OnGUI() {
    Gui::depth = kDepth;
    if (!currentView) return;
    // The popup may replace itself from its own buttons or clean-up: keep it alive through its pass.
    const std::shared_ptr<PopupView> shown = currentView;
    // A popup that completes while drawing is cleaned up in the next pass, not in this one.
    if (!shown->popUpComplete) {
        shown->baseDrawView();
        return;
    }
    shown->baseCleanup();
    // A popup put in its place during the clean-up is kept, and the queue then waits behind it.
    if (currentView == shown) currentView.reset();
    if (!currentView && !popupQueue.empty()) {
        currentView = std::move(popupQueue.front());
        popupQueue.pop_front();
    }
}
