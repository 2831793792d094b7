#include "items/BossPPSItemData.h"

#include "core/StandInCalls.h"
#include "engine/Enum.h"
#include "state/GameBalance.h"
#include "state/GameData.h"

double BossPPSItemData::GetPPS() const {
    TW_STAND_IN("BossPPSItemData.GetPPS");
    const auto i = static_cast<size_t>(engine::EnumToInt(item));
    const int32_t level = i < GameData::bossItemLevels.size() ? GameData::bossItemLevels[i] : 0;
    const auto& table = GameBalance::gameBalance->BossItemPPSPerLevel;
    auto it = table.find(item);
    return static_cast<double>(level) * (it == table.end() ? 100.0 : it->second);
}
