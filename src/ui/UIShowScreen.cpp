/*
 * Passes parameterless calls on to the screen manager, using the names and the delay set on the
 * component. The manager is looked up again in each action, so an action does nothing while there
 * is none. The delayed variants share one coroutine that waits and then runs the chosen action,
 * and one action goes to mainGUI instead.
 */
#include "ui/UIShowScreen.h"

#include "ui/mainGUI.h"

#include <algorithm>

#include "ui/UIScreenManager.h"

using namespace engine;


void UIShowScreen::ShowScreen() {
    if (auto* m = UIScreenManager::Instance.get()) m->Show(targetScreen);
}

Routine UIShowScreen::AfterDelay(void (UIShowScreen::*action)()) {
    co_await WaitForSeconds{delay};
    (this->*action)();
}

void UIShowScreen::DelayShowScreen() { StartCoroutine(AfterDelay(&UIShowScreen::ShowScreen)); }

void UIShowScreen::BackScreen() {
    if (auto* m = UIScreenManager::Instance.get()) m->Back();
}

void UIShowScreen::DelayBackScreen() { StartCoroutine(AfterDelay(&UIShowScreen::BackScreen)); }

void UIShowScreen::CheckBackToRootScreen() {
    if (auto* m = UIScreenManager::Instance.get()) m->CheckBackToRoot();
}

void UIShowScreen::BackToRootScreen() {
    if (auto* m = UIScreenManager::Instance.get()) m->BackToRoot();
}

void UIShowScreen::HideModals() {
    if (auto* m = UIScreenManager::Instance.get()) m->ClearModals();
}

void UIShowScreen::ConditionalBackScreen() {
    auto* m = UIScreenManager::Instance.get();
    if (!m) return;
    std::string front = m->GetActiveScreenName();
    // Goes back only if the front screen's name equals an entry exactly; with an empty list it
    // never does.
    if (std::find(autoBackScreens.begin(), autoBackScreens.end(), front) != autoBackScreens.end()) m->Back();
}

void UIShowScreen::TunnelwightGUIReturnToMain() {
    if (mainGUI* frame = mainGUI::Find()) frame->returnToDefaultGUI();
}

void UIShowScreen::CheckLandscapeModalClickBlocker() {
    if (auto* m = UIScreenManager::Instance.get()) m->CheckLandscapeModalBlocker();
}
