#pragma once
// The TNT ability: throws its level's number of TNT blocks, one every quarter second; each one
// explodes 0.6 s after its throw and breaks the block in front (an ordinary active break: yield,
// inventory and break events all come from the mining field). The TNT objects are pooled and
// reused, so an activation makes new ones only when the pool is smaller than its throw count.
// Main thread; the throws run on the game's root object and stop with it.
#include <cstdint>
#include <vector>

#include "abilities/Ability.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class TNTAbility : public Ability {
public:
    static constexpr float THROW_TIME = 0.25f;  // between two throws, and the in-use time
    static constexpr const char* kTemplatePath = "Abilities/TNT/TNT";

    // Created on demand, never shrunk; an entry whose object went with its scene is made again.
    std::vector<engine::Handle<engine::GameObject>> TNTBlocks;
    int32_t TotalTNTToThrow = 0;

    explicit TNTAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
    void SetLevel(int32_t level) override;

    // Activates the first `count` objects of the pool, THROW_TIME apart, from the end of this frame.
    static engine::Routine EnableTNTBlocks(std::vector<engine::Handle<engine::GameObject>> pool, int32_t count);
};
