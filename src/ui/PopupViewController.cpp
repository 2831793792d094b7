#include "ui/PopupViewController.h"

#include "ui/PopupView.h"

using namespace engine;

engine::SingleInstance<PopupViewController> PopupViewController::Instance;

void PopupViewController::Awake() { Instance.ClaimLast(this); }
void PopupViewController::OnDestroy() { Instance.Release(this); }

PopupViewController* PopupViewController::Create() {
    auto* queue = GameObject::Create("GUI_popup")->AddComponent<PopupViewController>();
    queue->guiDepth = kDepth;
    return queue;
}

bool PopupViewController::Waiting(const std::type_info& type) const {
    if (currentView && typeid(*currentView) == type) return true;
    for (const auto& v : popupQueue)
        if (typeid(*v) == type) return true;
    return false;
}

void PopupViewController::ShowPopup(std::shared_ptr<PopupView> view, bool force) {
    if (!view) return;
    if (force) {
        // The one shown leaves for good; the waiting ones follow the forced one in their order.
        if (currentView) currentView->baseCleanup();
        currentView = std::move(view);
        return;
    }
    // No class may wait twice (the kinds that may, the flyby messages, are not built yet).
    if (Waiting(typeid(*view))) return;
    popupQueue.push_back(std::move(view));
    if (!currentView) {
        currentView = popupQueue.front();
        popupQueue.pop_front();
    }
}

const std::type_info* PopupViewController::CurrentPopupType() const {
    return currentView ? &typeid(*currentView) : nullptr;
}

void PopupViewController::ClearPopupType(const std::type_info& type) {
    if (currentView && typeid(*currentView) == type) currentView->popUpComplete = true;
}

void PopupViewController::ClearCurrentPopup() {
    if (currentView) currentView->popUpComplete = true;
}

void PopupViewController::OnGUI() {
    Gui::depth = kDepth;
    if (!currentView) return;
    if (!currentView->popUpComplete) {
        // The popup may replace itself from its own buttons: keep it alive through its pass.
        std::shared_ptr<PopupView> view = currentView;
        view->baseDrawView();
        return;
    }
    currentView->baseCleanup();
    currentView.reset();
    if (!popupQueue.empty()) {
        currentView = popupQueue.front();
        popupQueue.pop_front();
    }
}
