#pragma once
// A one-line text entry: a tap focuses it, typed keys (letters, digits, space; Shift for capitals)
// add to its text up to the character limit, Backspace takes the last character away, Return or a
// tap elsewhere ends the edit. The text shows in its text component, the placeholder while empty.
#include <string>

#include "engine/ui/Button.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void set_text(const std::string& value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Whether a field takes the keyboard's typing now (the one focused last, while it is).
    static bool AnyFocused();

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointerClick(PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();
    std::string text_;
    bool focused_ = false;
    static inline Handle<InputField> lastFocused_;
};

} // namespace engine
