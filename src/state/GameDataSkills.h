#pragma once
// The player state: skill levels and skill points (see state/GameData.h).
#include <cstdint>

#include "state/GameDataTypes.h"

namespace GameData {
// ---- Saved ----
inline IntArray skillLevels{};             // [SkillType]
inline IntArray skillTreePrestigeLevels{}; // [SkillTree]
inline int32_t skillPointsEarned{};
inline int32_t skillPointsPending{};
}  // namespace GameData
