// Starting over: the full reset to a new game (the save system runs it when the player wipes the
// save, then saves and loads the fresh state), the player state's part of a prestige, which keeps
// most progress and takes back the biomes, the blocks cleared on prestige, the power's progress
// and the equipped pickaxe. Main thread. The order of the steps matters: the subsystems' Before
// steps read the old game, their After steps work on the blank state the player state lays down
// between them (core/GameModule.h).
#include "core/GameModule.h"
#include "engine/Clock.h"
#include "state/Damage.h"
#include "state/GameData.h"

void GameData::resetData() {
    // The subsystems' steps that read the old game (the furnace's work, the equipped abilities).
    GameModules::ResetNewGame(HookPhase::Before);

    pushDismissCount = 0;
    maxRewardStreak = 0;
    lastDailyDayRewarded = 0;
    daysRewardedStreak = 0;
    FreeChestRunicCycleIndex = 0;
    skillPointsPending = 0;
    skillPointsEarned = 0;
    friendPickaxeInviteProgress = 0;
    boostSecondsRemaining = 0;
    furnaceUnlocked = false;
    critUnlocked = false;
    hopperUnlocked = true;
    accountSyncedFB = false;
    updateRequired = false;
    UserAchievementAuth = false;
    currentPicks = 0.0;
    picksPStext = "0 pps";
    CurrentLuckyPortalHealthRemain = -1;
    IsLuckyPortalPending = false;
    audioEnabled = true;

    SetGameDataToBlank();
    segmentsChecked = {};
    statsPushed = {};
    firstLaunchDate = engine::Clock::UtcNow();
    setUserID("");  // a new one is made at the next read after a completed load
    CustomID.clear();
    bossQueueList.clear();
    specialEventPayload.clear();

    // The subsystems' steps on the blank state, then what is derived from all of it.
    GameModules::ResetNewGame(HookPhase::After);
    Damage::UpdateCurrentStats();
    updatePPS();
}

void GameData::ExecutePrestigeDataReset() {
    // The furnace's work, the power's progress, the blocks cleared on prestige and its pearls.
    GameModules::ResetPrestige(HookPhase::Before);
    biomesUnlocked.assign(biomesUnlocked.size(), false);
    if (!biomesUnlocked.empty()) biomesUnlocked[static_cast<size_t>(Biomes::Plain)] = true;
    updatePPS();

    // The pickaxe equipped again, Plain in play, the screens back to the root, the report.
    GameModules::ResetPrestige(HookPhase::After);
    Damage::UpdateCurrentStats();
}
