/*
 * Each Update turns a press into its scene event; only the key's yields to an active UI element.
 */
#include "ui/InputHelper.h"

#include "ui/UIUtility.h"

void InputHelper::Update() {
    if (engine::Input::GetKeyDown(KeyCodeToActivate) && !BrelvoxNew::UIUtility::IsUIElementActive()) OnKeyDownEvent.Invoke();
}

void InputMouseHelper::Update() {
    if (engine::Input::GetMouseButtonDown(MouseDownButton)) OnMouseButtonDown.Invoke();
}
