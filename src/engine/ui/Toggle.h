#pragma once
// A switch that flips on a tap and shows its check mark while on. Toggles in one ToggleGroup
// behave as radio buttons: switching one on switches the others off, and unless the group allows
// it, the one that is on cannot be switched off by a tap.
#include <vector>

#include "engine/ui/Button.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    Handle<Graphic> graphic;  // the check mark
    Handle<ToggleGroup> group;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void set_isOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointerClick(PointerEventData& data) override;
    void LateUpdate() override;

private:
    void Set(bool value, bool notify);
    bool isOn_ = false;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    // The toggles of this group that are on.
    std::vector<Toggle*> ActiveToggles() const;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
