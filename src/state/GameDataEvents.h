#pragma once
// The player state: special events, bosses, the team event, the snowman and the lucky portal
// (see state/GameData.h).
#include <cstdint>
#include <string>
#include <vector>

#include "events/EventBadgeSaveData.h"
#include "mining/BlockIndex.h"
#include "state/GameDataTypes.h"
#include "state/Struts.h"

namespace GameData {
// ---- Saved ----
inline int32_t snowmonVisitTimer{};
inline int32_t bossRushTimer{};
inline int32_t bossRushLosses{};
inline int32_t CurrentLuckyPortalHealthRemain{};
inline bool IsLuckyPortalPending{};
inline std::string specialEventPayload{};
inline int32_t eventExpiringModalDayShown{};
inline StringList eventPopupsSeen{};
inline std::vector<EventBadgeSaveData> eventBadges{};
inline BoolArray easterUIEggsCollected{};  // [Struts::EasterEggUILocations]
inline std::string bossQueueList{};
inline int64_t lastBossSeasonEndTime{};    // Unix seconds
inline int32_t BossSeasonKills{};
inline std::string lastSeasonalBossName{};
inline bool lastSeasonalBossActive{};
inline BlockIndex lastSpookyCandyInChest{};
inline StringList BossSecretCodes{};
inline StringList teamSelectionPopupRunicPromotionClaimed{};

// ---- Run-time ----
inline std::vector<BlockIndex> snowmonBlockList{};

// ---- events/: the hidden Easter eggs (GameDataEasterEggs.cpp) ----
bool IsEasterEggLocationEnabled(Struts::EasterEggUILocations loc);
}  // namespace GameData
