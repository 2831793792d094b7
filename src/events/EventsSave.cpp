// The special events' members of the save record, both ways side by side, and their share of
// the time away. The badges and the event payload are GameData's own saved fields; the events
// apply them here, the badges once the player state holds them, the payload before the income is
// recomputed (which reads the season in force).
#include "events/EventsSave.h"

#include <cstdint>

#include "engine/Enum.h"
#include "events/EventController.h"
#include "events/SeasonalBadgeController.h"
#include "events/SnomonData.h"
#include "events/SnomonDropData.h"
#include "events/TeamManager.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"
#include "state/GameData.h"

void EventsSave::Capture(EncryptPrefs& r) {
    r.snomonUnlocked = saved::Copy(SnomonData::snomonUnlocked);
    r.teamSaveData = TeamManager::TeamSelectedSaveData;
}

void EventsSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    SeasonalBadgeController::Deserialize(GameData::eventBadges);
    saved::CopyArray<SnomonData::SnoMonRarity>(r.snomonUnlocked, SnomonData::snomonUnlocked, "snomonUnlocked");
    TeamManager::TeamSelectedSaveData = r.teamSaveData;
}

void EventsSave::RestoreConverted(const EncryptPrefs&, bool, HookPhase phase) {
    if (phase == HookPhase::Before) EventController::ProcessEventPayload();
}

void EventsSave::PayTimeAway(int32_t seconds) {
    // The snowman comes back when its countdown ends within the time away.
    if (static_cast<int64_t>(GameData::snowmonVisitTimer) - seconds < 1) SnomonDropData::canWatchSnowAd = true;
}

void EventsSave::ResetNewGame(HookPhase phase) {
    if (phase == HookPhase::Before) {
        EventController::ResetEventData();
        SeasonalBadgeController::ResetData();
        SeasonalBadgeController::OnSpecialEventUpdate();
    } else {
        SnomonData::snomonUnlocked.assign(engine::EnumCount<SnomonData::SnoMonRarity>(), false);
    }
}
