#pragma once
// One reward of a seasonal badge goal: runic, a chest, a pickaxe or blocks, with the term and
// icon its row shows and the grant the claim runs. The badge track keeps a list per goal in its
// data. Main thread.
#include <cstdint>
#include <string>

#include "chests/ChestSize.h"
#include "engine/Enum.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"

#define TW_REWARD_TYPE_MEMBERS(X) X(runic, 0) X(chest, 1) X(pickaxe, 2) X(block, 3)

class RewardData {
public:
    TW_NESTED_ENUM(RewardType, int32_t, TW_REWARD_TYPE_MEMBERS)

    RewardType rewardType = RewardType::runic;
    ChestSize chestSizeToAward{};
    BlockIndex blockToAward{};
    Pickaxe pickaxeToAward{};
    double amount = 0;  // runic or blocks, whole numbers

    RewardData() = default;
    // "runic", "chest", "pickaxe" or "block"; another name keeps runic, with a log line.
    explicit RewardData(const std::string& type);

    // The term of the reward's name, for the caller to translate ("" for a pickaxe).
    std::string GetTerm() const;
    // The sprite name of its icon ("" for a pickaxe).
    std::string GetIcon() const;
    // Grants it. An amount that is not a finite number within 32 bits grants nothing, with a log
    // line: the goal data is outside input.
    void Collect() const;
};
