#pragma once
// The legacy popup queue, on the main scene's object "GUI_popup": one popup shown at a time over
// the legacy layer (GUI depth 2), the others waiting first in, first out. A popup of a class
// already shown or waiting is dropped, unless forced in, which replaces the one shown at once.
// A stand-in for the rest of its layer still: the legacy frame's busy flag is not kept, and the
// delayed show and the purchase signals are not built (nothing calls them yet).
#include <deque>
#include <memory>
#include <typeinfo>

#include "engine/Gui.h"
#include "engine/SingleInstance.h"

class PopupView;

class PopupViewController : public engine::GuiBehaviour {
public:
    static constexpr int kDepth = 2;

    std::shared_ptr<PopupView> currentView;
    std::deque<std::shared_ptr<PopupView>> popupQueue;

    // The main scene's queue, or null outside it (the newest copy holds the slot; the resource
    // manager's reference names the same object once the scene has started).
    static PopupViewController* Find() { return Instance.get(); }
    // Makes the scene object that holds the queue.
    static PopupViewController* Create();

    void ShowPopup(std::shared_ptr<PopupView> view, bool force);
    bool PopupActive() const { return currentView != nullptr; }
    // The exact class of the popup shown, or null.
    const std::type_info* CurrentPopupType() const;
    // Completes the popup shown when it is exactly of that class (a base class does not match).
    void ClearPopupType(const std::type_info& type);
    void ClearCurrentPopup();

    void Awake() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    static engine::SingleInstance<PopupViewController> Instance;
    bool Waiting(const std::type_info& type) const;
};
