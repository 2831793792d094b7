#pragma once
// A relay of the store's layout: a press is handed to defaultTrigger with the gate's own object as
// the selected one. (windowsStoreTrigger is kept for a desktop store build; nothing uses it.)
#include "engine/Delegate.h"
#include "engine/Object.h"

class UIWindowsStoreGate : public engine::Component {
public:
    engine::Event<engine::GameObject*> defaultTrigger, windowsStoreTrigger;

    void ExecuteTrigger() { defaultTrigger.Invoke(gameObject()); }

protected:
    bool WantsUpdate() const override { return false; }
};
