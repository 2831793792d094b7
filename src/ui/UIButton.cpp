/*
 * Fires another button's onClick from code; an empty handle does nothing.
 */
#include "ui/UIButton.h"

#include "engine/ui/Button.h"

void UITriggerButton::TriggerInvoke() {
    if (engine::Button* button = TriggerButton.get()) button->onClick.Invoke();
}
