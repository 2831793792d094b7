#pragma once
// The anvil strike: while equipped, every ability used through a slot (the anvil too) adds its
// level's StackAdder to the stack; using it drops an anvil whose landing breaks as many blocks as
// the stack holds (one grouped multi-break), and the stack starts again from 0. An equip change or
// a lost slot that leaves no anvil in a usable slot puts the stack back to 1.
// Main thread. The handlers on the controller's static events are member delegates, taken off
// again when the ability goes with its table.
#include <cstdint>

#include "abilities/Ability.h"
#include "mining/BlockLevelManager.h"

class LightningStrikeAbility : public Ability {
public:
    static constexpr const char* kTemplatePath = "Abilities/MagicAnvil/MagicAnvil";
    static constexpr float kBreakDelay = 0.05f;

    explicit LightningStrikeAbility(int32_t baseCoolDownInSeconds);
    ~LightningStrikeAbility() override;
    bool ActivateAbility() override;

    void CheckIfEquipped(Ability* oldAbility, Ability* newAbility);
    void IncrementStackableUsageLevel(int32_t abilityIndex);
    // The strike, when the anvil lands.
    void BreakBlocks();
    void ShowKillfeed(const BlockLevelManager::BlockCounts& blocksBroken);

private:
    void CheckSlots();
};
