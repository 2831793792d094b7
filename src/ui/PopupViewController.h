#pragma once
// The queue of the legacy popups: one component on the main scene's "GUI_popup" object, which
// the resource manager keeps (ResourceManager::PopupViewController). Popups show one at a time,
// first in first out, drawn in every pass of the immediate-mode GUI at the popup depth (over the
// legacy frame) until one marks itself complete; the next pass cleans it up and makes the next
// waiting popup current, which draws from the pass after. Only the kinds in DupablePopupTypes
// may wait more than once; "a popup of that class" always means exactly that class, not a base.
//
// When the queue goes with its scene, every popup it still holds is cleaned up, so nothing they
// hold (the busy flag, a click-block source) outlives them.
#include <deque>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Gui.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "platform/Purchasing.h"
#include "store/PurchasePopup.h"
#include "ui/PopupView.h"
#include "ui/mainGUI.h"

class PopupViewController : public engine::GuiBehaviour {
public:
    static constexpr int kDepth = mainGUI::Depth(mainGUI::GUIdepths::popupView);

    std::shared_ptr<PopupView> currentView;
    std::deque<std::shared_ptr<PopupView>> popupQueue;
    // By class name: the kinds that may wait in the queue more than once.
    std::vector<std::string> DupablePopupTypes{"FlybyPopup", "AdRewardPopup"};

    // The main scene's queue, or null outside it (the newest copy holds the slot; the resource
    // manager's reference names the same object once the scene has started).
    static PopupViewController* Find() { return Instance.get(); }
    // Makes the scene object that holds the queue.
    static PopupViewController* Create();

    // Now (force: the popup shown, if any, is cleaned up and dropped; the queue stays as it is)
    // or queued. A queued popup of a kind that may not wait twice is dropped without notice when
    // one of exactly its class is shown or waiting.
    void ShowPopup(std::shared_ptr<PopupView> pView, bool force);
    // The same after `delay` seconds of game time.
    void ShowPopupAfterDelay(std::shared_ptr<PopupView> pView, float delay, bool force);
    bool PopupActive() const { return currentView != nullptr; }
    // The exact class of the popup shown, or null.
    const std::type_info* CurrentPopupType() const;
    // Completes the popup shown when it is exactly of that class.
    void ClearPopupType(const std::type_info& pClass);
    void ClearCurrentPopup();
    // Passed on only when the popup shown is exactly a PurchasePopup; with another kind shown, a
    // PurchasePopup waiting behind it holds the answer until it comes up.
    void SignalPurchasePopup(PurchasePopup::PurchasePopupStates pState);
    void SignalPurchasePopup(platform::Purchasing::FailureReason reason);

    void Awake() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    static engine::SingleInstance<PopupViewController> Instance;
    bool IsDupable(const PopupView& view) const;
    bool Waiting(const std::type_info& type) const;
    PurchasePopup* ShownPurchasePopup() const;
    PurchasePopup* WaitingPurchasePopup() const;
    engine::Routine DelayedShow(std::shared_ptr<PopupView> pView, float delay, bool force);
};
