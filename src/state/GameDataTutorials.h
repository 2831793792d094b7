#pragma once
// The player state: tutorials, the quest rows and the daily rewards (see state/GameData.h).
#include <cstdint>

#include "state/GameDataTypes.h"

namespace GameData {
// ---- Saved ----
inline BoolArray tutorialsCompleted{};     // [TutorialType]
inline bool tutorialRunicClaimed{};
inline BoolArray tempQuestTrackingList{};  // the three quest rows
inline int32_t daysRewardedStreak{};
inline int32_t lastDailyDayRewarded{};
inline int32_t maxRewardStreak{};
inline IntArray lastGemRewardArray{};      // BlockIndex values won by the three mystery boxes
}  // namespace GameData
