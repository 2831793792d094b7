/*
 * Describes and grants one badge reward, with rewardType deciding which of the other fields
 * counts. GetTerm and GetIcon only read, while Collect changes the player's state on each call and
 * keeps no record of it, so the caller must see that a reward is claimed once.
 */
#include "chests/rewards/RewardData.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "chests/ChestController.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "items/RunicDust.h"
#include "mining/BlockCatalog.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameDataChests.h"
#include "state/GameDataInventory.h"

namespace {

std::string Upper(std::string_view s) {
    std::string out(s);
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string BlockIcon(BlockIndex block) {
    const BlockData* data = BlockCatalog::GetBlockData(block);
    return data ? data->Icon : std::string();
}

} // namespace

RewardData::RewardData(const std::string& type) {
    // rewardType already holds runic from its initializer, so a failed parse needs only the log
    // line.
    if (auto parsed = engine::EnumParse<RewardType>(type)) rewardType = *parsed;
    else engine::Debug::LogWarning("A reward of the unknown type \"" + type + "\" counts as runic");
}

std::string RewardData::GetTerm() const {
    switch (rewardType) {
    case RewardType::runic: return "BLOCKS/RUNIC";
    // The enum name in capitals forms the term: the chest kind iron gives CHEST_OPEN/CHEST_IRON.
    // Renaming an enum member therefore breaks its translation.
    case RewardType::chest: return "CHEST_OPEN/CHEST_" + Upper(engine::EnumName(chestSizeToAward));
    case RewardType::block: return "BLOCKS/" + Upper(engine::EnumName(blockToAward));
    case RewardType::pickaxe: return "";
    }
    return "";
}

std::string RewardData::GetIcon() const {
    switch (rewardType) {
    case RewardType::runic: return BlockIcon(BlockIndex::Runic);
    case RewardType::block: return BlockIcon(blockToAward);
    case RewardType::chest: {
        const auto& sprite = ChestController::instance()->GetDisplayDataForSize(chestSizeToAward).sprite;
        return sprite ? sprite->name : std::string();
    }
    case RewardType::pickaxe: return "";
    }
    return "";
}

void RewardData::Collect() const {
    // Amounts are truncated toward zero, as the goal data was always read.
    auto whole = [this]() -> std::optional<int32_t> {
        // The limits lie one beyond the 32-bit range because the fraction is cut off afterwards:
        // 2147483647.9 passes and becomes 2147483647, while 2147483648 is refused.
        if (!std::isfinite(amount) || amount <= -2147483649.0 || amount >= 2147483648.0) {
            engine::Debug::LogError("A badge reward's amount " + std::to_string(amount) + " is no 32-bit count; nothing is given");
            return std::nullopt;
        }
        return engine::legacy::TruncToInt32(amount);
    };
    switch (rewardType) {
    case RewardType::runic:
        if (auto n = whole()) RunicDust::Award(*n, RunicDust::RunicRewardOrigins::EventBadge);
        break;
    // A chest is queued here, not opened, and like a pickaxe it ignores the amount.
    case RewardType::chest: GameData::chestPendingOpenQueue.push_back(chestSizeToAward); break;
    case RewardType::pickaxe: PickaxeController::UnlockPickaxe(pickaxeToAward, true); break;
    case RewardType::block:
        if (auto n = whole()) GameData::AddBlockToInventory(blockToAward, *n, false, 1);
        break;
    }
}
