#pragma once
// The frost aura: a white flash, and a second later, for the rest of its in-use time, every tap
// breaks the block in front (an infinite ActiveDamage modifier), the other equipped abilities that
// are cooling down lose seconds of cooldown at once, the floating pick numbers turn blue and a
// frost layer covers the screen for a few seconds. The modifier goes when the ability leaves its
// in-use time, however it leaves it.
#include "abilities/Ability.h"

class FrostAuraAbility : public Ability {
public:
    explicit FrostAuraAbility(int32_t baseCoolDownInSeconds);
    static constexpr const char* kAuraPath = "Abilities/FrostAura/FrostAura";
    static constexpr const char* kFrostLayerPath = "Model/Pickaxes/Effects/CopperShardPickaxe/FrostEffect";

    ~FrostAuraAbility() override;
    bool ActivateAbility() override;
    void ApplyBoost();
    void RemoveBoostedStat(AbilityState oldState, AbilityState newState);

private:
    void StartAura();
};
