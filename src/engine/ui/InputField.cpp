/*
 * Update polls the keyboard while the field is focused and hands the edited string to set_text,
 * the one place that writes text_. A click or ActivateInputField opens an edit; Return, a press
 * elsewhere or disabling the component closes it through DeactivateInputField, which raises
 * onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/Input.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::set_text(const std::string& value) {
    std::string v = characterLimit > 0 && static_cast<int>(value.size()) > characterLimit ? value.substr(0, characterLimit) : value;
    // An unchanged value raises no event, but the display is still brought back in line with
    // text_.
    if (v == text_) {
        Refresh();
        return;
    }
    text_ = v;
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    lastFocused_ = this;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends the edit again returns at the guard above
    // and onEndEdit is not raised twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

bool InputField::AnyFocused() {
    const InputField* field = lastFocused_.get();
    // The handle stays set after an edit ends, so the field's own focus and active state decide.
    return field && field->focused_ && field->isActiveAndEnabled();
}

bool InputField::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Click || Selectable::HandlesPointer(kind);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Update() {
    if (!focused_) {
        Refresh();
        return;
    }
    // A press anywhere else ends the edit.
    for (const PointerEvent& e : Input::PointerEvents())
        if (e.kind == PointerEvent::Kind::Down && EventSystem::FindHandler(EventSystem::RaycastTop(e.position), PointerEventKind::Click) != gameObject()) {
            DeactivateInputField();
            return;
        }
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    std::string typed;
    for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Z); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k))) typed += static_cast<char>(shift ? k - 32 : k);
    for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Alpha9); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k))) typed += static_cast<char>(k);
    if (Input::GetKeyDown(KeyCode::Space)) typed += ' ';
    std::string next = text_;
    // Backspace applies before the typed keys: with "abc" at a limit of 3, Backspace and D in one
    // frame give "abd".
    if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) next.pop_back();
    next += typed;
    set_text(next);
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

} // namespace engine
