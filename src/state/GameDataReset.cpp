// Starting over: the full reset to a new game (the save system runs it when the player wipes the
// save, then saves and loads the fresh state), the player state's part of a prestige, which keeps
// most progress and takes back the biomes, the blocks cleared on prestige, the power's progress
// and the equipped pickaxe, and the debug menu's random test fill. Main thread. The order of the
// steps matters: the features reset before the blank state is laid down read the old one.
#include <string>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/SkillController.h"
#include "abilities/StatusEffectController.h"
#include "core/GameModule.h"
#include "core/ResourceManager.h"
#include "engine/Clock.h"
#include "engine/Enum.h"
#include "events/EventController.h"
#include "events/SeasonalBadgeController.h"
#include "events/SnomonData.h"
#include "items/ArtifactController.h"
#include "items/ArtifactDust.h"
#include "items/EnderPearls.h"
#include "items/FurnaceController.h"
#include "items/RunicDust.h"
#include "mining/BiomeController.h"
#include "mining/MythicalBlockController.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/MissionController.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"
#include "services/UICTAController.h"
#include "state/Damage.h"
#include "state/GameData.h"
#include "store/PickSyncController.h"
#include "tutorials/PickaxeUpgradeTutorial.h"
#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"

void GameData::resetData() {
    GameModules::ResetNewGame(HookPhase::Before);
    FurnaceController::CancelOps();
    FurnaceController::AdBoostDurationSec = 0;
    PrestigeController::SetPrestigeLevel(0);
    EventController::ResetEventData();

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
    PickaxePowerController::CurrentCooldown = 0.0f;

    RunicDust::Reset();
    EnderPearls::Reset();
    ArtifactDust::Reset();
    MythicalBlockController::Reset();
    PickaxeGO_Controller::setActivePickaxe(Pickaxe::Wood, false, true, true);
    MissionController::Instance()->ResetData();
    SeasonalBadgeController::ResetData();
    SeasonalBadgeController::OnSpecialEventUpdate();
    CurrentLuckyPortalHealthRemain = -1;
    IsLuckyPortalPending = false;
    audioEnabled = true;
    for (Ability* a : AbilityController::AbilitiesEquipped) {
        if (!a) continue;
        a->SetLevel(0);
        a->SetCoolDown(0);
    }

    BiomeController::SetBiome(Biomes::Plain, false, false, false);
    SkillController::RefreshSkillPointCost();
    FurnaceController::SetupFromLoad(BlockIndex::Wood, 0, 0, 0);
    RecordsController::ResetFreshData();

    SetGameDataToBlank();
    segmentsChecked = {};
    statsPushed = {};
    firstLaunchDate = engine::Clock::UtcNow();
    setUserID("");  // a new one is made at the next read after a completed load
    CustomID.clear();
    bossQueueList.clear();
    specialEventPayload.clear();
    Damage::UpdateCurrentStats();

    ArtifactController::ResetAll();
    AbilityController::ResetAll();
    UICTAController::ResetData();
    StatusEffectController::ResetData();
    updatePPS();

    SnomonData::snomonUnlocked.assign(engine::EnumCount<SnomonData::SnoMonRarity>(), false);
    PickSyncController::Reset();
    PickaxeController::PickaxesFavorited.clear();
    GameModules::ResetNewGame(HookPhase::After);
}

void GameData::ExecutePrestigeDataReset() {
    GameModules::ResetPrestige(HookPhase::Before);
    FurnaceController::CancelOps();
    PrestigeController::BlockArrayReset();
    EnderPearls::Award(PrestigeController::EnderPearlsPerPrestige);
    biomesUnlocked.assign(biomesUnlocked.size(), false);
    if (!biomesUnlocked.empty()) biomesUnlocked[static_cast<size_t>(Biomes::Plain)] = true;
    PickaxePowerController::ResetProgressionAndPower();
    updatePPS();

    if (PrestigeController::Level == 1) {
        AddBlockToInventory(BlockIndex::Wood, 1, false, 1);
        PickaxeGO_Controller::setActivePickaxe(Pickaxe::Wood, true, false, false);
        PickaxeUpgradeTutorial::CreateTutorial(false);
    } else {
        // Endstone when owned; the equip refuses a pickaxe not owned, which leaves Wood.
        PickaxeGO_Controller::setActivePickaxe(Pickaxe::Wood, false, false, false);
        PickaxeGO_Controller::setActivePickaxe(Pickaxe::Endstone, true, false, false);
    }
    Damage::UpdateCurrentStats();
    BiomeController::SetBiome(Biomes::Plain, false, false, false);

    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
    if (mainGUI* frame = mainGUI::Find()) frame->returnToDefaultGUI();
    Analytics::LogEvent(TunnelwightAnalyticsEvent::PrestigeEvent, {{"content", std::string("Earned")},
                                                                    {"value", PrestigeController::Level},
                                                                    {"extra", PrestigeController::EnderPearlsPerPrestige}});
    GameModules::ResetPrestige(HookPhase::After);
}

void GameData::testingData() {
    auto& rand = ResourceManager::rand;
    currentPicks = rand.Next(100, 123456780);
    for (BlockIndex b : engine::EnumValues<BlockIndex>()) {
        if (b == BlockIndex::Runic || b == BlockIndex::EnderPearl || b == BlockIndex::ArtifactDust) continue;
        const int32_t n = rand.Next(1, 123456);
        AddToCounts(activeBlockInventory, b, n);
        AddToCounts(totalBlockInventory, b, n);
        AddToCounts(totalBlocksBroken, b, n);
    }
    RunicDust::Award(rand.Next(5, 25), RunicDust::RunicRewardOrigins::FreeChest);
}
