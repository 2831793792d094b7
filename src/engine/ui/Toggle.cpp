/*
 * Holds an on/off state that a click flips; in a group, the toggle switched on switches the others
 * off through their own Set. The group stores no members but scans for toggles whose handle points
 * to it.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::set_isOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group.get();
    // Skipped without notify, so code can still switch the last one off.
    if (!value && g && !g->allowSwitchOff && notify && g->ActiveToggles().size() <= 1) return;
    // Set before the others go off: each then finds at least two toggles on and passes the check
    // above.
    isOn_ = value;
    if (value && g)
        for (Toggle* other : g->ActiveToggles())
            if (other != this) other->Set(false, true);
    if (Graphic* mark = graphic.get()) mark->set_enabled(isOn_);
    if (notify) onValueChanged.Invoke(isOn_);
}

bool Toggle::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Click || Selectable::HandlesPointer(kind);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) set_isOn(!isOn_);
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    if (Graphic* mark = graphic.get(); mark && mark->enabled() != isOn_) mark->set_enabled(isOn_);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : FindObjectsOfType<Toggle>(true))
        if (t->group.get() == this && t->isOn()) out.push_back(t);
    return out;
}

} // namespace engine
