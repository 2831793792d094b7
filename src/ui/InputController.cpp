#include "ui/InputController.h"

#include "core/GameLogic.h"
#include "engine/Input.h"
#include "engine/TouchScreenKeyboard.h"

using engine::TouchScreenKeyboard;

void InputController::InitKeyboard() {
    TouchScreenKeyboard::hideInput = true;
    touchKeyboard = TouchScreenKeyboard::Open("", TouchScreenKeyboard::KeyboardType::Default, false, false, false, false, "");
    touchKeyboard->set_active(false);
}

void InputController::DisableKeyboard() {
    if (!touchKeyboard) return;
    touchKeyboard->set_active(false);
    // A text field opens a keyboard of its own, which is then the one the system shows.
    TouchScreenKeyboard::HideShown();
}

bool InputController::IsKeyboardShowing() {
    if (!touchKeyboard) return false;
    return touchKeyboard->active() || TouchScreenKeyboard::visible();
}

void InputController::Vibrate() { engine::Handheld::Vibrate(); }

void InputController::StartActivityIndicatorWithTimeout(int32_t seconds) {
    engine::Handheld::StartActivityIndicator();
    // Without the root object (a test's bare scene) nothing hides it but an explicit stop.
    if (GameLogic* root = GameLogic::Instance())
        root->StartCoroutineWithDelay(&InputController::StopActivityIndicator, static_cast<float>(seconds));
}

void InputController::StopActivityIndicator() { engine::Handheld::StopActivityIndicator(); }

void InputController::ResetForTests() { touchKeyboard.reset(); }
