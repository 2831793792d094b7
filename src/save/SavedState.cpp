// The save record against the live game, both ways, group by group in the loader's order. Each
// group's capture and restore sit next to each other; a test round-trips every member through
// both, so a member captured here but not restored (or the reverse) fails it.
//
// Rules of the restore: a value outside what the game can use never reaches it. Arrays indexed by
// an enumeration are copied element by element into the live array, which keeps the
// enumeration's length (a short record leaves the rest as it was, a long one is cut, with a log
// line); numbers that must name a member of an enumeration and do not are dropped with a log line.
//
// Sections: helpers, capture, restore.
#include "save/SavedState.h"

#include <algorithm>
#include <cmath>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/BucketAbility.h"
#include "abilities/SkillController.h"
#include "abilities/StatusEffectController.h"
#include "backend/SegmentController.h"
#include "chests/ChestSize.h"
#include "core/DeferredDispatcher.h"
#include "core/GameModule.h"
#include "engine/Audio.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "fx/MasterLightScript.h"
#include "events/EventController.h"
#include "events/SeasonalBadgeController.h"
#include "events/SnomonData.h"
#include "events/TeamManager.h"
#include "items/ArtifactController.h"
#include "items/ArtifactDust.h"
#include "items/EnderPearls.h"
#include "items/FurnaceController.h"
#include "items/RunicDust.h"
#include "items/UIFurnaceBlockSelectScreen.h"
#include "mining/BiomeController.h"
#include "mining/MythicalBlockController.h"
#include "mining/UIBlockInventoryTab.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "pickaxes/PickaxePowerController.h"
#include "powers/PickaxePowerScripts.h"
#include "progression/AchievementIds.h"
#include "progression/DiscoveryController.h"
#include "progression/MissionController.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"
#include "services/PFNewsController.h"
#include "services/PluginController.h"
#include "services/UICTAController.h"
#include "state/GameData.h"
#include "store/EliteSubController.h"
#include "store/PickSyncController.h"
#include "ui/mainGUI.h"

// ---- Helpers ----

using namespace saved;

namespace {

// The biome in play, or the saved one while it waits for the main scene.
Biomes BiomeInPlay() {
    return BiomeController::hasBiomeInit ? BiomeController::CurrentBiome().biomeLocation
                                         : BiomeController::biomeFromSaveData;
}

} // namespace

// ---- Capture ----

void SavedState::Capture(EncryptPrefs& r) {
    // Identity and versions.
    r.platformID = engine::CurrentPlatform();
    r.user_guid = GameData::userID();
    r.customID = GameData::CustomID;
    r.accountSyncedFB = GameData::accountSyncedFB;
    r.SaveVersion = std::string(EncryptPrefs::kSaveVersion);
    r.AppVersion = std::string(EncryptPrefs::kAppVersion);

    // Settings and flags.
    r.updateRequired = GameData::updateRequired;
    r.currentPicks = GameData::currentPicks;
    r.picksPS = GameData::rawPPS;
    r.audioEnabled = GameData::audioEnabled;
    r.audioBlockBreakDisabled = GameData::audioBlockBreakDisabled;
    r.audioVolume = GameData::audioVolume;
    r.vibrate = GameData::vibrateEnabled;
    r.shadowsEnabled = GameData::shadowsEnabled;
    r.batterySaverEnabled = GameData::batterySaverEnabled;
    r.vibrateCreepEnabled = GameData::vibrateCreepEnabled;
    r.pushNotifcationsEnabled = GameData::pushNotifcationsEnabled;
    r.chestNotifEnabled = GameData::chestNotifEnabled;
    r.hopperNotifEnabled = GameData::hopperNotifEnabled;
    r.bossNotifEnabled = GameData::bossNotifEnabled;
    r.abilityNotifEnabled = GameData::abilityNotifEnabled;
    r.furnaceNotifEnabled = GameData::furnaceNotifEnabled;
    r.gfxQualitySetting = GameData::gfxQualitySetting;
    r.rateDisabled = GameData::rateDisabled;
    r.lastSyncImportantPopupDay = GameData::lastSyncImportantPopupDay;
    r.achievementAuth = GameData::UserAchievementAuth;
    r.achievementPopup = GameData::AchievementPopUpReply;
    r.CloudPopupReply = GameData::CloudPopupReply;
    r.onFireCoolDown = PickaxePowerController::CurrentCooldown;
    r.lastRatePopUpDayOfTheYear = GameData::ratePopUpDayOfYear;
    r.ratePopupStatus = GameData::RateStatus;
    r.subRenewalDismissed = GameData::subRenewalDismissed;

    // Counters, ids, instants and lists of the player.
    r.chestFcycle = GameData::FreeChestRunicCycleIndex;
    r.daysRewardedStreak = GameData::daysRewardedStreak;
    r.lastDailyDayRewarded = GameData::lastDailyDayRewarded;
    r.maxRewardStreak = GameData::maxRewardStreak;
    r.lastPurchaseDateUnix = GameData::lastPurchaseDateUnix;
    r.newsMessagesPopupsSeen = Copy(GameData::NewsMessagesPopupsSeen);
    r.pushNotifPermRequested = GameData::pushNotifPermRequested;
    r.pushIOSDialogPrompted = GameData::pushIOSDialogPrompted;
    r.pushTokenRegistered = GameData::pushTokenRegistered;
    r.lastPushDayOfTheYear = GameData::lastPushDayOfTheYear;
    r.pushDismissCount = GameData::pushDismissCount;
    r.bvxCodesPromptShown = GameData::bvxCodesPromptShown;
    r.segmentsChecked = GameData::segmentsChecked;
    r.statsPushed = GameData::statsPushed;
    r.specialEventList = GameData::specialEventPayload;
    r.bossQueueList = GameData::bossQueueList;
    r.skillPointsEarned = GameData::skillPointsEarned;
    r.skillPointsPending = GameData::skillPointsPending;
    r.blockBreakEnabled = GameData::isBlockBreakDisabled;  // the element holds the "off" flag
    r.isPickSwingDisabled = GameData::isPickSwingDisabled;
    r.tutorialRunicClaimed = GameData::tutorialRunicClaimed;
    r.boostSecondsRemaining = GameData::boostSecondsRemaining;
    r.specialOfferNextPrompt = GameData::specialOfferNextPrompt;
    r.runicMachineLastDay = GameData::runicMachineLastDay;
    r.runicMachineWatchCount = GameData::runicMachineWatchCount;
    r.lastBossSeasonEndTime = GameData::lastBossSeasonEndTime;
    r.lastSeasonalBossName = GameData::lastSeasonalBossName;
    r.lastSeasonalBossActive = GameData::lastSeasonalBossActive;
    r.lastSpookyCandyInChest = GameData::lastSpookyCandyInChest;
    r.tempQuestTrackingList = Copy(GameData::tempQuestTrackingList);
    r.BossSeasonKills = GameData::BossSeasonKills;
    r.friendPickaxeInviteProgress = GameData::friendPickaxeInviteProgress;
    r.pickFeatureHighlightNextPrompt = GameData::pickFeatureHighlightNextPrompt;
    r.pickaxeFeaturesPurchased = Copy(GameData::pickaxeFeaturesPurchased);
    r.iapTransactionsGranted = Copy(GameData::iapTransactionsGranted);
    r.offersPurchased = Copy(GameData::offersPurchased);
    r.eventPopupsSeen = Copy(GameData::eventPopupsSeen);
    r.lastSaveTime = FileTimeText(GameData::lastSaveTime);
    r.firstLaunch = FileTimeText(GameData::firstLaunchDate);

    // Segments and news.
    r.segments = SegmentController::GetAllSegmentIDs();
    r.newsRead = PFNewsController::lastReadTime();

    // Artifacts.
    r.artifactPower = ArtifactController::SerializeArtifactPowerLevels();
    r.artifactState = ArtifactController::SerializeArtifactStates();
    r.artifactSeeds = ArtifactController::SerializeArtifactSeeds();
    r.artifactSlots = ArtifactController::artifactSlotsUnlocked;
    r.ArtifactAdditionalSlots = ArtifactController::SerializeArtifactSlots();
    r.artifactNew = ArtifactController::SerializeArtifactNew();
    r.artifactCreateId = ArtifactController::SerializeArtifactRollVersions();
    r.artifactLocked = ArtifactController::SerializeArtifactLocked();

    // Prestige, missions, currencies, subscription.
    r.prestigeLevel = PrestigeController::Level;
    r.missionGoals = MissionController::Instance()->Serialize();
    RunicDust::GetCountAndHash(r.runicDust);
    EnderPearls::GetCountAndHash(r.enderPearls);
    ArtifactDust::GetCountAndHash(r.artDust);
    r.subLastDrawDate = EliteSubController::lastDrawDate;
    r.previousSubscriber = EliteSubController::previousSubscriber;
    r.lastSessionSubscribed = EliteSubController::isSubscriber;
    r.subStartDate = EliteSubController::subStartDate;
    r.subEndDate = EliteSubController::subEndDate;

    // Abilities: each slot's ability and cooldown (None and 0 when empty); the last ability used
    // only when there is one. A save before the main scene applies a load writes what was loaded.
    if (const AbilityController::PendingLoad* waiting = AbilityController::WaitingLoad()) {
        r.AbilityContainers = waiting->containers;
        r.AbilitiesEquipped = waiting->equipped;
        r.AbilityCooldowns = waiting->cooldowns;
        r.LastAbilityUsed = waiting->lastAbilityUsed;
        r.AbilityAdditionalSlots = waiting->slots;
        r.BucketState = waiting->bucketState;
        r.AnvilStackCount = waiting->anvilStack;
    } else {
        r.AbilityContainers = AbilityController::SerializeAbilityContainers();
        std::vector<AbilityType> equipped;
        std::vector<int32_t> cooldowns;
        for (const Ability* a : AbilityController::AbilitiesEquipped) {
            equipped.push_back(a ? a->CurrentAbility : AbilityType::None);
            cooldowns.push_back(a ? a->CoolDown : 0);
        }
        r.AbilitiesEquipped = std::move(equipped);
        r.AbilityCooldowns = std::move(cooldowns);
        if (const Ability* last = AbilityController::LastAbilityUsed) r.LastAbilityUsed = last->CurrentAbility;
        r.AbilityAdditionalSlots = AbilityController::SerializeAbilitySlots();
        if (const auto* bucket = AbilityController::GetAbility<BucketAbility>(AbilityType::Bucket))
            r.BucketState = bucket->CurrentBucketState();
        if (const Ability* anvil = AbilityController::GetAbility(AbilityType::LightningStrike))
            r.AnvilStackCount = anvil->StackableUsageLevel();
    }

    // Machines, buffs, prompts, pickaxe powers.
    r.mythicalItems = MythicalBlockController::SerializeMythicItems();
    r.GOCPending = MythicalBlockController::GiftOfConquerorPending;
    r.StatusEffects = StatusEffectController::Serialize();
    r.CTAList = UICTAController::Serialize();
    r.SonosTracksListenedTo = Copy(PickaxeController::SonosTracksHeard);
    r.RunicBuildUpForPickaxeExplosion = RunicPickaxeScript::RunicBuildUpForPickaxeExplosion;
    r.SolarPickaxeCharges = SolarPickaxeScript::CurrentCharges;
    r.LunarPickaxeCharges = LunarPickaxeScript::CurrentCharges;
    r.PencilGesturesUnlocked = PencilPickaxeScript::SerializeListOfGesturesUnlocked(Pickaxe::MagicPencil);
    r.DarkPencilGesturesUnlocked = PencilPickaxeScript::SerializeListOfGesturesUnlocked(Pickaxe::DarkMagicPencil);
    r.HasCollectedEnderFromDark = PencilPickaxeScript::HasReceivedEnderPearls;
    r.HasCollectedRunicFromDark = PencilPickaxeScript::HasReceivedRunic;
    r.HasEnteredPencilSecretCode = PencilPickaxeScript::HasEnteredPencilCode;
    r.enderChestsFromEnderChestPickaxe = EnderChestPickaxeScript::EnderChestsOpened;
    r.enderPearlsFromEnderChestPickaxe = EnderChestPickaxeScript::EnderPearlsUnlocked;
    std::vector<Pickaxe> favourites;
    for (const auto& [pickaxe, favourite] : PickaxeController::PickaxesFavorited) favourites.push_back(pickaxe);
    r.FavoritePickaxes = std::move(favourites);

    // Discovery wheel and pick sink.
    r.discoveryBlockProgress = DiscoveryController::discoveryBlockProgress;
    r.discoveryLastProcTime = DiscoveryController::discoveryLastProcTime;
    r.pickSinkBlocksLeft = PickSyncController::m_blocksLeft;
    r.pickSinkLastBlockEmpty = PickSyncController::m_LastBlockEmpty;
    r.pickSinkFreeRefills = PickSyncController::m_freeRefills;

    // The arrays of the player state.
    r.biomesUnlocked = Copy(GameData::biomesUnlocked);
    r.activeBlockInventory = Copy(GameData::activeBlockInventory);
    r.totalBlockInventory = Copy(GameData::totalBlockInventory);
    r.totalBlocksBrokenArray = Copy(GameData::totalBlocksBroken);
    r.biomesTimeUnlocked = Copy(GameData::biomesTimeUnlocked);
    r.eventChestsOpened = Copy(GameData::eventChestsOpened);
    r.specificChestsOpened = Copy(GameData::chestsOpened);
    r.pickAxesUnlocked = Copy(GameData::pickaxesUnlocked);
    r.pickaxeLevels = Copy(GameData::pickaxeLevels);
    r.ppsEquipmentLevels = Copy(GameData::ppsEquipmentLevels);
    r.rareKeyLevels = Copy(GameData::rareKeyLevels);
    r.ppsCompanionLevels = Copy(GameData::ppsCompanionLevels);
    r.seasonalItemLevels = Copy(GameData::seasonalItemLevels);
    r.chestTreasures = Copy(GameData::chestTreasures);
    r.seasonalTreasures = Copy(GameData::seasonalTreasures);
    r.biomeItems = Copy(GameData::biomeItems);
    r.achievementsEarned = Copy(GameData::achievementsEarned);
    r.GachievementsEarned = Copy(GameData::GachievementsEarned);
    r.tutorialsCompleted = Copy(GameData::tutorialsCompleted);
    r.easterUIEggsCollected = Copy(GameData::easterUIEggsCollected);
    r.skillLevels = Copy(GameData::skillLevels);
    r.skillTreePrestigeLevels = Copy(GameData::skillTreePrestigeLevels);
    r.legacyRelicLevels = Copy(GameData::legacyRelicLevels);
    r.lastGemRewardArray = Copy(GameData::lastGemRewardArray);
    r.bossPPSItemLevels = Copy(GameData::bossItemLevels);
    r.eventBadges = Copy(GameData::eventBadges);
    r.eventExpiringModalDayShown = GameData::eventExpiringModalDayShown;

    // Snow creatures, boss rush, time-limited biomes, the lucky portal.
    r.snowmonVisitTimer = GameData::snowmonVisitTimer;
    r.snomonUnlocked = Copy(SnomonData::snomonUnlocked);
    r.bossRushTimer = GameData::bossRushTimer;
    r.bossRushLosses = GameData::bossRushLosses;
    r.biomeTimers = BiomeController::SerializeBiomeTimers();
    r.luckyPortalCurrentHealthRemaining = GameData::CurrentLuckyPortalHealthRemain;
    r.isLuckyPortalPending = GameData::IsLuckyPortalPending;

    // Furnace: the work in progress only while it works, else the selected block.
    if (FurnaceController::FurnaceActive()) {
        const FurnaceController::FurnaceOperation& op = *FurnaceController::CurrentOperation;
        r.furnaceWasActive = true;
        r.furnaceBlock = op.CraftedBlock;
        r.furnaceQueueCount = FurnaceController::CraftQueueSize();
        r.furnaceQueueTotal = FurnaceController::CraftQueueTotalSize();
        // Whole seconds, rounded down; never negative, and a broken (NaN) time saves as done.
        const float remaining = op.RemainingCraftTime;
        r.furnaceRemainingSecondsOnOp =
            remaining > 0.0f ? engine::legacy::TruncToInt32(std::min(remaining, 2.0e9f)) : 0;
    } else {
        r.furnaceBlock = FurnaceController::SelectedBlock;
    }
    r.furnaceBoostTime = FurnaceController::AdBoostDurationSec;
    r.furnaceBoostLevel = static_cast<int32_t>(FurnaceController::BoostLevel);
    r.BlockInvBiomeTabsExpanded = Copy(UIBlockInventoryTab::biomeTabExpanded);
    r.BlockFurnaceBiomeTabsExpanded = Copy(UIFurnaceBlockSelectScreen::biomeTabExpanded);

    // Pick sink and bosses.
    r.pickSyncPicks = PickSyncController::pickSyncBlocks;
    r.BossSecretCodes = Copy(GameData::BossSecretCodes);

    // Lifetime records, with the three older single fields filled from them.
    std::vector<RecordIntData> ints;
    std::vector<RecordDoubleData> doubles;
    std::vector<RecordStringData> texts;
    RecordsController::FillSerializedLists(ints, doubles, texts);
    r.RecordIntList = std::move(ints);
    r.RecordDoubleList = std::move(doubles);
    r.RecordStringList = std::move(texts);
    r.chestsOpened = RecordsController::GetIntRecord(Record::ChestsOpened);
    r.totalBlocks = RecordsController::GetDoubleRecord(Record::LifetimeBlocks);
    r.validIAPsPurchased = RecordsController::GetIntRecord(Record::IAPsPurchasedValid);
    r.teamSelectionPopupRunicPromotionClaimed = Copy(GameData::teamSelectionPopupRunicPromotionClaimed);
    r.adCostItemsWatched = Copy(GameData::adCostsSaveData);
    r.teamSaveData = TeamManager::TeamSelectedSaveData;

    // Payloads, the equipped pickaxe and the biome.
    r.offerWallEligible = PluginController::isOfferwallEligible;
    r.activePickaxe = PickaxeController::ActivePickaxe;
    r.activeBiome = BiomeInPlay();

    // Every subsystem's own members.
    GameModules::CaptureSave(r);
}

// ---- Restore ----

void SavedState::RestoreState(const EncryptPrefs& r) {
    GameModules::RestoreSave(r, HookPhase::Before);

    // Settings and flags.
    GameData::updateRequired = r.updateRequired;
    GameData::currentPicks = std::isfinite(r.currentPicks) && r.currentPicks > 0 ? r.currentPicks : 0.0;
    GameData::audioEnabled = r.audioEnabled;
    GameData::audioBlockBreakDisabled = r.audioBlockBreakDisabled;
    // A volume that is not a number is the full one a new player hears.
    // A volume that is no number is the default, not silence.
    GameData::audioVolume = std::isfinite(r.audioVolume) ? std::clamp(r.audioVolume, 0.0f, 1.0f) : 1.0f;
    engine::AudioListener::volume = GameData::audioVolume;
    GameData::vibrateEnabled = r.vibrate;
    GameData::shadowsEnabled = r.shadowsEnabled;
    GameData::batterySaverEnabled = r.batterySaverEnabled;
    // The scene light takes the saved shadows one dispatcher pass later.
    DeferredDispatcher::Schedule([shadows = r.shadowsEnabled] {
        MasterLightScript::hasLoadSceneShadows = true;
        MasterLightScript::loadSceneShadows = shadows;
    });
    GameData::vibrateCreepEnabled = r.vibrateCreepEnabled;
    // Notifications as a whole follow the chest notifications' switch, as they always have.
    GameData::pushNotifcationsEnabled = r.chestNotifEnabled;
    GameData::chestNotifEnabled = r.chestNotifEnabled;
    GameData::hopperNotifEnabled = r.hopperNotifEnabled;
    GameData::bossNotifEnabled = r.bossNotifEnabled;
    GameData::abilityNotifEnabled = r.abilityNotifEnabled;
    GameData::furnaceNotifEnabled = r.furnaceNotifEnabled;
    GameData::SetGFXQualityLevel(r.gfxQualitySetting, false);  // a level outside 0..2 is ignored
    GameData::rateDisabled = r.rateDisabled;
    GameData::accountSyncedFB = r.accountSyncedFB;
    GameData::lastSyncImportantPopupDay = r.lastSyncImportantPopupDay;
    GameData::UserAchievementAuth = r.achievementAuth;
    GameData::AchievementPopUpReply = r.achievementPopup;
    GameData::CloudPopupReply = r.CloudPopupReply;
    PickaxePowerController::SetCoolDown(std::max(0.0f, r.onFireCoolDown));
    GameData::ratePopUpDayOfYear = r.lastRatePopUpDayOfTheYear;
    GameData::RateStatus = r.ratePopupStatus;
    GameData::subRenewalDismissed = r.subRenewalDismissed;

    // Counters, ids, instants and lists of the player.
    GameData::FreeChestRunicCycleIndex = r.chestFcycle;
    GameData::daysRewardedStreak = r.daysRewardedStreak;
    GameData::lastDailyDayRewarded = r.lastDailyDayRewarded;
    GameData::lastPurchaseDateUnix = r.lastPurchaseDateUnix;
    GameData::NewsMessagesPopupsSeen = ListOr(r.newsMessagesPopupsSeen);
    GameData::maxRewardStreak = r.maxRewardStreak;
    GameData::pushNotifPermRequested = r.pushNotifPermRequested;
    GameData::pushIOSDialogPrompted = r.pushIOSDialogPrompted;
    GameData::pushTokenRegistered = r.pushTokenRegistered;
    GameData::lastPushDayOfTheYear = r.lastPushDayOfTheYear;
    GameData::pushDismissCount = r.pushDismissCount;
    GameData::bvxCodesPromptShown = r.bvxCodesPromptShown;
    GameData::segmentsChecked = r.segmentsChecked;
    GameData::statsPushed = r.statsPushed;
    GameData::specialEventPayload = TextOr(r.specialEventList);
    GameData::bossQueueList = TextOr(r.bossQueueList);
    GameData::setUserID(TextOr(r.user_guid));
    GameData::CustomID = TextOr(r.customID);
    GameData::skillPointsEarned = r.skillPointsEarned;
    GameData::skillPointsPending = r.skillPointsPending;
    GameData::isBlockBreakDisabled = r.blockBreakEnabled;
    GameData::isPickSwingDisabled = r.isPickSwingDisabled;
    GameData::tutorialRunicClaimed = r.tutorialRunicClaimed;
    GameData::boostSecondsRemaining = r.boostSecondsRemaining;
    GameData::specialOfferNextPrompt = r.specialOfferNextPrompt;
    GameData::runicMachineLastDay = r.runicMachineLastDay;
    GameData::runicMachineWatchCount = r.runicMachineWatchCount;
    GameData::lastBossSeasonEndTime = r.lastBossSeasonEndTime;
    GameData::lastSeasonalBossName = TextOr(r.lastSeasonalBossName);
    GameData::lastSeasonalBossActive = r.lastSeasonalBossActive;
    GameData::lastSpookyCandyInChest = r.lastSpookyCandyInChest;
    GameData::tempQuestTrackingList = ListOr(r.tempQuestTrackingList);
    GameData::BossSeasonKills = r.BossSeasonKills;
    GameData::friendPickaxeInviteProgress = r.friendPickaxeInviteProgress;
    GameData::pickFeatureHighlightNextPrompt = r.pickFeatureHighlightNextPrompt;
    GameData::pickaxeFeaturesPurchased = ListOr(r.pickaxeFeaturesPurchased);
    GameData::iapTransactionsGranted = ListOr(r.iapTransactionsGranted);
    GameData::offersPurchased = ListOr(r.offersPurchased);
    GameData::eventPopupsSeen = ListOr(r.eventPopupsSeen);

    // Segments and news.
    SegmentController::InitSegments(ListOr(r.segments));
    PFNewsController::RestoreLastReadTime(r.newsRead);

    // Artifacts.
    ArtifactController::Deserialize(ListOr(r.artifactPower), ListOr(r.artifactState), ListOr(r.artifactSeeds),
                                    r.artifactSlots, ListOr(r.ArtifactAdditionalSlots), ListOr(r.artifactNew),
                                    ListOr(r.artifactCreateId), ListOr(r.artifactLocked));

    // Prestige, missions, currencies, subscription.
    PrestigeController::SetPrestigeLevel(std::max(0, r.prestigeLevel));
    MissionController::Instance()->Deserialize(ListOr(r.missionGoals));
    RunicDust::Setup(r.runicDust);  // each refuses a negative amount
    EnderPearls::Setup(r.enderPearls);
    ArtifactDust::Setup(r.artDust);
    EliteSubController::SetupFromSave(r.subLastDrawDate);
    EliteSubController::previousSubscriber = r.previousSubscriber;
    EliteSubController::isSubscriber = r.lastSessionSubscribed;
    EliteSubController::subStartDate = r.subStartDate;
    EliteSubController::subEndDate = r.subEndDate;

    // Abilities.
    AbilityController::PrepDeserialize(ListOr(r.AbilityContainers), ListOr(r.AbilitiesEquipped),
                                       ListOr(r.AbilityCooldowns), r.LastAbilityUsed, ListOr(r.AbilityAdditionalSlots),
                                       r.BucketState, r.AnvilStackCount);
    AbilityController::UpdateUsageStatsForAbility(AbilityType::EnchantSpell, r.spellUsageCounter);
    AbilityController::UpdateUsageStatsForAbility(AbilityType::CritChancePotion, r.potionUsageCounter);
    AbilityController::UpdateUsageStatsForAbility(AbilityType::TNT, r.tntUsageCounter);
    AbilityController::UpdateUsageStatsForAbility(AbilityType::Drill, r.drillUsageCounter);

    // Machines, buffs, prompts, pickaxe powers.
    MythicalBlockController::DeserializeMythicItems(ListOr(r.mythicalItems));
    MythicalBlockController::GiftOfConquerorPending = r.GOCPending;
    MythicalBlockController::CheckForGiftOfConqueror();
    StatusEffectController::Deserialize(ListOr(r.StatusEffects));
    UICTAController::Deserialize(ListOr(r.CTAList));
    PickaxeController::SonosTracksHeard = ListOr(r.SonosTracksListenedTo);
    RunicPickaxeScript::RunicBuildUpForPickaxeExplosion = r.RunicBuildUpForPickaxeExplosion;
    SolarPickaxeScript::CurrentCharges = r.SolarPickaxeCharges;
    LunarPickaxeScript::CurrentCharges = r.LunarPickaxeCharges;
    PencilPickaxeScript::DeserializeListOfGesturesUnlocked(ListOr(r.PencilGesturesUnlocked), Pickaxe::MagicPencil);
    PencilPickaxeScript::DeserializeListOfGesturesUnlocked(ListOr(r.DarkPencilGesturesUnlocked), Pickaxe::DarkMagicPencil);
    PencilPickaxeScript::HasReceivedEnderPearls = r.HasCollectedEnderFromDark;
    PencilPickaxeScript::HasReceivedRunic = r.HasCollectedRunicFromDark;
    PencilPickaxeScript::HasEnteredPencilCode = r.HasEnteredPencilSecretCode;
    EnderChestPickaxeScript::EnderChestsOpened = r.enderChestsFromEnderChestPickaxe;
    EnderChestPickaxeScript::EnderPearlsUnlocked = r.enderPearlsFromEnderChestPickaxe;
    PickaxeController::DeserializeFavoritePickaxeList(ListOr(r.FavoritePickaxes));

    // Discovery wheel and pick sink.
    DiscoveryController::discoveryBlockProgress = r.discoveryBlockProgress;
    DiscoveryController::discoveryLastProcTime = r.discoveryLastProcTime;
    PickSyncController::m_blocksLeft = r.pickSinkBlocksLeft;
    PickSyncController::m_LastBlockEmpty = r.pickSinkLastBlockEmpty;
    PickSyncController::m_freeRefills = r.pickSinkFreeRefills;

    // The arrays of the player state, each kept at its enumeration's length.
    CopyArray<Biomes>(r.biomesUnlocked, GameData::biomesUnlocked, "biomesUnlocked");
    CopyArray<BlockIndex>(r.activeBlockInventory, GameData::activeBlockInventory, "activeBlockInventory");
    CopyArray<BlockIndex>(r.totalBlockInventory, GameData::totalBlockInventory, "totalBlockInventory");
    CopyArray<BlockIndex>(r.totalBlocksBrokenArray, GameData::totalBlocksBroken, "totalBlocksBrokenArray");
    CopyArray<Biomes>(r.biomesTimeUnlocked, GameData::biomesTimeUnlocked, "biomesTimeUnlocked");
    CopyArray<SpecialEvent>(r.eventChestsOpened, GameData::eventChestsOpened, "eventChestsOpened");
    CopyArray<ChestSize>(r.specificChestsOpened, GameData::chestsOpened, "specificChestsOpened");
    CopyArray<Pickaxe>(r.pickAxesUnlocked, GameData::pickaxesUnlocked, "pickAxesUnlocked");
    CopyArray<Pickaxe>(r.pickaxeLevels, GameData::pickaxeLevels, "pickaxeLevels");
    CopyArray<PPSEquipment>(r.ppsEquipmentLevels, GameData::ppsEquipmentLevels, "ppsEquipmentLevels");
    CopyArray<RareKey>(r.rareKeyLevels, GameData::rareKeyLevels, "rareKeyLevels");
    CopyArray<Struts::PPSCompanion>(r.ppsCompanionLevels, GameData::ppsCompanionLevels, "ppsCompanionLevels");
    CopyArray<SeasonalItem>(r.seasonalItemLevels, GameData::seasonalItemLevels, "seasonalItemLevels");
    CopyArray<Struts::ChestTreasure>(r.chestTreasures, GameData::chestTreasures, "chestTreasures");
    CopyArray<SeasonalTreasure>(r.seasonalTreasures, GameData::seasonalTreasures, "seasonalTreasures");
    CopyArray<BiomeItem>(r.biomeItems, GameData::biomeItems, "biomeItems");
    CopyArray<AchievementIds::AcIds>(r.achievementsEarned, GameData::achievementsEarned, "achievementsEarned");
    CopyArray<AchievementIds::AcIds>(r.GachievementsEarned, GameData::GachievementsEarned, "GachievementsEarned");
    CopyArray<TutorialType>(r.tutorialsCompleted, GameData::tutorialsCompleted, "tutorialsCompleted");
    CopyArray<Struts::EasterEggUILocations>(r.easterUIEggsCollected, GameData::easterUIEggsCollected,
                                            "easterUIEggsCollected");
    CopyArray<SkillType>(r.skillLevels, GameData::skillLevels, "skillLevels");
    CopyArray<SkillTree>(r.skillTreePrestigeLevels, GameData::skillTreePrestigeLevels, "skillTreePrestigeLevels");
    CopyArray(r.legacyRelicLevels, GameData::legacyRelicLevels, 4, "legacyRelicLevels");
    if (r.lastGemRewardArray) {
        // The mystery boxes' last prizes are block kinds.
        const List<int32_t> prizes = OnlyMembers<BlockIndex>(*r.lastGemRewardArray, 0, "lastGemRewardArray");
        CopyArray(prizes, GameData::lastGemRewardArray, 3, "lastGemRewardArray");
    }
    CopyArray<Struts::BossPPSItem>(r.bossPPSItemLevels, GameData::bossItemLevels, "bossPPSItemLevels");
    GameData::eventBadges = ListOr(r.eventBadges);
    SeasonalBadgeController::Deserialize(GameData::eventBadges);
    GameData::eventExpiringModalDayShown = r.eventExpiringModalDayShown;
    // Counts of blocks held and collected are never negative.
    for (int32_t& n : GameData::activeBlockInventory) n = std::max(0, n);
    for (int32_t& n : GameData::totalBlockInventory) n = std::max(0, n);

    // Snow creatures, boss rush, time-limited biomes, the lucky portal.
    GameData::snowmonVisitTimer = r.snowmonVisitTimer;
    CopyArray<SnomonData::SnoMonRarity>(r.snomonUnlocked, SnomonData::snomonUnlocked, "snomonUnlocked");
    GameData::bossRushTimer = r.bossRushTimer;
    GameData::bossRushLosses = r.bossRushLosses;
    BiomeController::DeserializeBiomeTimers(ListOr(r.biomeTimers));
    GameData::CurrentLuckyPortalHealthRemain = r.luckyPortalCurrentHealthRemaining;
    GameData::IsLuckyPortalPending = r.isLuckyPortalPending;

    // Furnace. Work whose figures cannot be (a negative count, total or time, a kind that is no
    // block) is dropped with a note; the rest of the record loads.
    const bool furnaceFiguresSound = r.furnaceRemainingSecondsOnOp >= 0 && r.furnaceQueueCount >= 0 &&
                                     r.furnaceQueueTotal >= 0 && engine::EnumIsDefined(r.furnaceBlock);
    if (r.furnaceWasActive && furnaceFiguresSound) {
        FurnaceController::SetupFromLoad(r.furnaceBlock, r.furnaceRemainingSecondsOnOp, r.furnaceQueueCount,
                                         r.furnaceQueueTotal);
    } else if (r.furnaceWasActive) {
        engine::Debug::LogWarning("The saved furnace work (block " + std::to_string(static_cast<int32_t>(r.furnaceBlock)) +
                                  ", " + std::to_string(r.furnaceQueueCount) + " of " + std::to_string(r.furnaceQueueTotal) +
                                  ", " + std::to_string(r.furnaceRemainingSecondsOnOp) +
                                  " s) is out of range; the furnace is left idle");
        FurnaceController::SetupFromLoad(BlockIndex::Wood, 0, 0, 0);
    } else if (r.furnaceBlock != BlockIndex::Wood && engine::EnumIsDefined(r.furnaceBlock)) {
        FurnaceController::SelectedBlock = r.furnaceBlock;
    }
    // The boost runs again from these when play starts (the player state keeps them too); until
    // then they are also what the next save writes.
    const auto boostLevel = static_cast<FurnaceBoostLevel>(r.furnaceBoostLevel);
    const bool boostSound = r.furnaceBoostTime >= 0 && engine::EnumIsDefined(boostLevel);
    FurnaceController::AdBoostDurationSec = boostSound ? r.furnaceBoostTime : 0;
    FurnaceController::BoostLevel = boostSound ? boostLevel : FurnaceBoostLevel::None;
    if (r.BlockInvBiomeTabsExpanded && !r.BlockInvBiomeTabsExpanded->empty())
        UIBlockInventoryTab::LoadExpanded(*r.BlockInvBiomeTabsExpanded);
    if (r.BlockFurnaceBiomeTabsExpanded && !r.BlockFurnaceBiomeTabsExpanded->empty())
        CopyArray(r.BlockFurnaceBiomeTabsExpanded, UIFurnaceBlockSelectScreen::biomeTabExpanded,
                  engine::EnumCount<Biomes>() + 3, "BlockFurnaceBiomeTabsExpanded");

    // Pick sink and bosses.
    PickSyncController::pickSyncBlocks = r.pickSyncPicks;
    GameData::BossSecretCodes = ListOr(r.BossSecretCodes);

    // Lifetime records; the three older single fields are floors.
    RecordsController::DeserializeData(ListOr(r.RecordIntList), ListOr(r.RecordDoubleList), ListOr(r.RecordStringList));
    if (RecordsController::GetIntRecord(Record::ChestsOpened) < r.chestsOpened)
        RecordsController::SetRecord(Record::ChestsOpened, r.chestsOpened);
    if (RecordsController::GetDoubleRecord(Record::LifetimeBlocks) < r.totalBlocks)
        RecordsController::SetRecord(Record::LifetimeBlocks, r.totalBlocks);
    if (RecordsController::GetIntRecord(Record::IAPsPurchasedValid) < r.validIAPsPurchased)
        RecordsController::SetRecord(Record::IAPsPurchasedValid, r.validIAPsPurchased);
    GameData::teamSelectionPopupRunicPromotionClaimed = ListOr(r.teamSelectionPopupRunicPromotionClaimed);
    GameData::adCostsSaveData = ListOr(r.adCostItemsWatched);
    TeamManager::TeamSelectedSaveData = r.teamSaveData;

    GameModules::RestoreSave(r, HookPhase::After);
}

void SavedState::RestorePayloads(const EncryptPrefs& r, bool fromRecovery) {
    GameModules::RestoreConverted(r, fromRecovery, HookPhase::Before);
    EventController::ProcessEventPayload();
    PickaxeFeatureController::SetupPickaxeFeatureFromPayload(GameData::pickaxeFeaturePayload);
    PluginController::SetOfferwallEligibility(r.offerWallEligible);
    // Equipped when play starts, through the one gate that refuses a pickaxe not owned.
    GameData::_activePickaxe = r.activePickaxe;
    if (!GameData::pickaxesUnlocked.empty() && !PickaxeController::IsUnlocked(r.activePickaxe))
        engine::Debug::LogWarning("Save record: activePickaxe " + std::string(engine::EnumName(r.activePickaxe)) +
                                  " is not owned; Wood will be equipped");
    BiomeController::SetBiomeDataFromSave(r.activeBiome);
    GameData::updatePPS();
    if (!fromRecovery) {
        GameData::_fromBiome = r.activeBiome;
        GameData::_furnaceBoostTime = r.furnaceBoostTime;
        GameData::_furnaceBoostLevel = r.furnaceBoostLevel;
        GameData::_lastSaveTimeFromSave = TextOr(r.lastSaveTime);
        GameData::_isRecoverySave = false;
    } else {
        // A copy from outside pays no time away: the next start of play finds it marked.
        GameData::_isRecoverySave = true;
    }
    mainGUI::ClearGUIState();
    if (auto first = engine::text::ParseInt64(TextOr(r.firstLaunch))) {
        try {
            GameData::firstLaunchDate = engine::DateTime::FromFileTimeUtc(*first);
        } catch (const std::out_of_range&) {
            engine::Debug::LogWarning("Save record: firstLaunch is no file time; the first launch stays now");
        }
    }
    if (TextOr(r.AppVersion) != EncryptPrefs::kAppVersion && r.ratePopupStatus != Struts::RatePopUp::Never)
        GameData::rateDisabled = false;
    GameModules::RestoreConverted(r, fromRecovery, HookPhase::After);
}
