/*
 * Forwards a screen's default show, hide and back steps to the screen manager, with the object's
 * name as the key, and skips the forwarding while there is no manager. The manager's Show calls
 * the virtual Show here, which returns to ShowHidden for the actual work, so overrides can act in
 * between.
 */
#include "ui/UIScreen.h"

#include "engine/Animator.h"
#include "ui/UISubcanvas.h"

using namespace engine;
using UIScreen = UIScreenManager::UIScreen;

bool UIScreen::IsModal() const { return isModal || (isLandscapeModal && UIScreenManager::IsLandscape()); }

const std::string& UIScreen::ScreenName() const { return gameObject()->name(); }

UISubcanvas* UIScreen::subcanvas() const { return GetComponent<UISubcanvas>(); }
Animator* UIScreen::animator() const { return GetComponent<Animator>(); }

void UIScreen::Show() {
    if (auto* m = UIScreenManager::Instance.get()) m->ShowHidden(ScreenName());
}

void UIScreen::Hide() {
    if (auto* m = UIScreenManager::Instance.get()) m->Hide(ScreenName());
}

void UIScreen::Hide(std::function<void()> hideCallback) {
    if (auto* m = UIScreenManager::Instance.get()) m->Hide(ScreenName(), std::move(hideCallback));
}

void UIScreen::OnBack() {
    // The manager hides the top of its name stack, whichever screen makes this call.
    if (auto* m = UIScreenManager::Instance.get()) m->BackHidden();
}

void UIScreen::RemoveSelf() {
    if (auto* m = UIScreenManager::Instance.get()) m->Remove(this);
    Object::Destroy(gameObject());
}

void UIScreen::OnDestroy() {
    if (auto* m = UIScreenManager::Instance.get()) m->Remove(this);
}
