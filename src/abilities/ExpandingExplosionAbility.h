#pragma once
// The hot potato: for the in-use time a potato sits in front of the field and grows with the
// player's taps through six tap levels; at the last it bakes. When its animation ends (baked or
// not) it turns into a prepped potato that explodes into broken blocks of the current biome, more
// for a higher tap level. The screens take no taps (click-block source "PotatoAbility") from the
// activation until the explosion is over; the potato itself stays tappable.
#include <cstdint>

#include "abilities/Ability.h"

class ExpandingExplosionAbility : public Ability {
public:
    static constexpr const char* kTemplatePath = "Abilities/HotPotato/PotatoEffect";
    static constexpr const char* kClickBlockSource = "PotatoAbility";

    explicit ExpandingExplosionAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
    // The end of the effect, once the prepped potato has exploded.
    void CompleteAbility();
    // The screens take taps again (the potato's objects call it too when they go without exploding).
    static void ReleaseScreens();
};
