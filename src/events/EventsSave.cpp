// The special events' members of the save record, both ways side by side, and their share of
// the time away. The festive egg bundles still to open are the player state's count and the
// bundle on screen. The badges and the event payload are GameData's own saved fields; the events
// apply them here, the badges once the player state holds them, the payload before the income is
// recomputed (which reads the season in force).
#include "events/EventsSave.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "events/EventController.h"
#include "events/SeasonalBadgeController.h"
#include "events/SnomonData.h"
#include "events/SnomonDropData.h"
#include "events/TeamManager.h"
#include "events/UIFestiveEggPopup.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"
#include "state/GameDataChests.h"
#include "state/GameDataEvents.h"

namespace {

// A batch id the backend would refuse (a damaged file): its gifts wait again under a new one.
bool UsableBatchId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_')) return false;
    return true;
}

// The team gifts the backend has not counted, as far as the game can send them.
TeamContributionSaveData UsableContributions(TeamContributionSaveData c) {
    if (c.pendingContributions < 0 || c.batchAmount < 0) {
        engine::Debug::LogWarning("teamContributions: negative counts; none are kept");
        return {};
    }
    if (!c.batchId.empty() && (!UsableBatchId(c.batchId) || c.batchAmount < 1)) {
        engine::Debug::LogWarning("teamContributions: the batch has no usable id; its gifts wait again");
        c.pendingContributions = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, int64_t{c.pendingContributions} + c.batchAmount));
        c.batchId.clear();
    }
    if (c.batchId.empty()) c.batchAmount = 0;
    return c;
}

} // namespace

void EventsSave::Capture(EncryptPrefs& r) {
    r.snomonUnlocked = saved::Copy(SnomonData::snomonUnlocked);
    r.teamSaveData = TeamManager::TeamSelectedSaveData;
    r.teamContributions = TeamManager::PendingContributions;
    // The bundle on screen that nothing was taken from yet is still the player's: it waits again.
    r.eggBundlesPending = engine::legacy::SaturateToInt32(int64_t{GameData::eggBundlesPending} + UIFestiveEggPopup::BundlesOnScreen());
}

void EventsSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    SeasonalBadgeController::Deserialize(GameData::eventBadges);
    saved::CopyArray<SnomonData::SnoMonRarity>(r.snomonUnlocked, SnomonData::snomonUnlocked, "snomonUnlocked");
    TeamManager::TeamSelectedSaveData = r.teamSaveData;
    TeamManager::PendingContributions = UsableContributions(r.teamContributions);
    GameData::eggBundlesPending = std::max(0, r.eggBundlesPending);
    if (r.eggBundlesPending < 0) engine::Debug::LogWarning("eggBundlesPending: a negative count; none are kept");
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
        UIFestiveEggPopup::ForgetBundleOnScreen();
        EventController::ResetEventData();
        SeasonalBadgeController::ResetData();
        SeasonalBadgeController::OnSpecialEventUpdate();
    } else {
        SnomonData::snomonUnlocked.assign(engine::EnumCount<SnomonData::SnoMonRarity>(), false);
    }
}
