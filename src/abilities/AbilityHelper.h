#pragma once
// A scene component that scene events can point at: one operation takes seconds off a random
// cooling-down slot, the other makes a random owned slot ready and fires it as a tap would. Both
// light the slot button's reload effect for five seconds (game-scaled, on the root object).
//
// Main thread. Nothing in the game's code calls them; they work whatever does.
#include <cstdint>

#include "engine/Object.h"

class AbilityHelper : public engine::Component {
public:
    static constexpr float kEffectSeconds = 5.0f;

    // Nothing while no equipped ability cools down.
    void ReduceRandomAbilityCooldown(int32_t seconds);
    // Nothing while no equipped ability is owned.
    void RemoveCooldownAndActivateRandomAbility();

protected:
    bool WantsUpdate() const override { return false; }

private:
    // Restarts the reload effect of a slot's button and switches it off after kEffectSeconds.
    static void FlashReloadEffect(int32_t slot);
};
