#pragma once
// A switch placed on other screens: enables or disables a part of them by prestige progress (the
// level reached, The End unlocked, a prestige possible now). It checks when it starts and on every
// biome change, since a prestige always ends in a biome change.
#include <cstdint>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

class UIPrestigeGate : public engine::Component {
public:
    engine::Event<const engine::BaseEventData&> OnPrestigeEnable;
    engine::Event<const engine::BaseEventData&> OnPrestigeDisable;
    int32_t prestigeLevelGate = 1;
    bool showOnAvailable = false;
    bool showWhenPrestigePossible = false;
    bool showWhenUnlocked = true;

    void CheckGate();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
