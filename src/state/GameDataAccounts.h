#pragma once
// The player state: identity, the backend and platform accounts, achievements, the rating, news
// and prompts, and the friend invite (see state/GameData.h).
#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "state/GameDataTypes.h"
#include "state/Struts.h"

namespace GameData {
// ---- Saved: achievements and platform accounts ----
inline BoolArray achievementsEarned{};     // [Achievements::AcIds]
inline BoolArray GachievementsEarned{};    // [Achievements::AcIds]
inline bool UserAchievementAuth{};
inline bool AchievementPopUpReply{};
inline bool CloudPopupReply{};             // carried in the record, no other use
inline bool accountSyncedFB{};
inline int32_t lastSyncImportantPopupDay{};
inline int32_t friendPickaxeInviteProgress{};

// ---- Saved: rating, news and prompts ----
inline bool rateDisabled{};
inline int32_t ratePopUpDayOfYear{};
inline Struts::RatePopUp RateStatus{};
inline StringList NewsMessagesPopupsSeen{};
inline bool bvxCodesPromptShown{};

// ---- Saved: identity and backend ----
// The anonymous player id. Once a load has completed, a missing id is made (32 lower-case hex
// digits) and kept; before that it reads "" and makes nothing.
const std::string& userID();
void setUserID(std::string value);
inline std::string CustomID{};
inline engine::DateTime segmentsChecked{};
inline engine::DateTime statsPushed{};
inline bool updateRequired{};
inline engine::DateTime firstLaunchDate{};  // saved as a file time

// ---- Run-time ----
inline std::string playfabID{};

// Behind userID(): read and written only through it.
inline std::string _userID{};
}  // namespace GameData
