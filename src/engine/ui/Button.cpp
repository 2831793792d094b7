/*
 * Turns pointer events into pressed state and clicks: a press registers only while the control
 * accepts input, a release clears it, and the late update picks the tint from both.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && groups_.Of(gameObject()).interactable; }

bool Selectable::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Down || kind == PointerEventKind::Up;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// The disabled colour wins even while a press is still held.
void Selectable::LateUpdate() {
    // The tint follows the state; a control without a target graphic has nothing to tint.
    if (Graphic* g = targetGraphic.get()) g->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

bool Button::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Click || Selectable::HandlesPointer(kind);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    // Checked here rather than in OnPointerClick, so presses made from code obey the same rule as
    // taps.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace engine
