/*
 * Walks the members of the save record and of the small records nested in it, handing a callback
 * each member's stored key and a reference to the member. Overload resolution on the record's type
 * picks the list, and the callable decides whether the pass reads, writes or resets. Nested lists
 * pass a bare key, while the EncryptPrefs list passes key, optional XML name and version as one
 * argument. RecordTypeName gives a nested type's name from a pointer, so no record is needed to
 * ask for it. No state is kept between calls: statement order is visit order, and the strings
 * belong to the stored format, so they must survive renames in the C++ code.
 */
#pragma once
// The save record's members, listed once: JSON key (the member's name), XML element where it is
// renamed, and the oldest record version that holds the member. The list drives the XML and JSON
// forms, resetting newer members, and the tests; the digest takes its values in an order of its
// own (EncryptPrefsDigest.cpp). Members that no version's digest covers are taken as present in
// every version. Include only from .cpp files.
#include "core/RecordCodec.h"
#include "save/EncryptPrefs.h"
#include "save/SaveVersion.h"

using save_version::V;

// ---- Nested records, with the XML item names of their lists ----

template <class Fn>
void VisitMembers(MissionGoalSaveData& r, Fn&& f) {
    // The callback gets the member as a non-const lvalue, so the same list serves for filling a
    // record and for reading one; a const record can't be passed. f is called as an lvalue each
    // time and never forwarded, because the same callable is needed again for the next member.
    f("enumID", r.enumID);
    f("startProgress", r.startProgress);
    f("difficultyIndex", r.difficultyIndex);
    f("rewardCollected", r.rewardCollected);
    f("progress", r.progress);
    f("prevProgress", r.prevProgress);
    f("source", r.source);
    f("eventSource", r.eventSource);
}
// The pointer only selects the overload and is never dereferenced, so a null pointer cast to the
// right type is enough. The literal is independent of the C++ type name: if the struct is renamed,
// the string has to stay, or items in XML already written would no longer match.
constexpr const char* RecordTypeName(const MissionGoalSaveData*) { return "MissionGoalSaveData"; }

// A template defined before this point, such as one in an included header, finds this overload
// only by argument-dependent lookup when it is instantiated. That lookup searches the record
// type's namespace, so the overload has to stay in that namespace and be declared before the
// instantiation.
template <class Fn>
void VisitMembers(AdCostSaveData& r, Fn&& f) {
    // JSON keys and XML names are case-sensitive, so the capital A is part of the key: adCostId
    // would be a different one.
    f("AdCostId", r.AdCostId);
    f("AdsWatched", r.AdsWatched);
}
constexpr const char* RecordTypeName(const AdCostSaveData*) { return "AdCostSaveData"; }

template <class Fn>
void VisitMembers(TeamSaveData& r, Fn&& f) {
    // Nested keys carry no version of their own. A nested record is kept or reset with the
    // EncryptPrefs member that holds it, so a field added to a list like this gives the resetting
    // pass nothing to compare, and older saves simply come without it.
    f("lastTeamSelected", r.lastTeamSelected);
    f("lastTeamSelectedUTCTicks", r.lastTeamSelectedUTCTicks);
}
constexpr const char* RecordTypeName(const TeamSaveData*) { return "TeamSaveData"; }

template <class Fn>
void VisitMembers(TeamContributionSaveData& r, Fn&& f) {
    f("pendingContributions", r.pendingContributions);
    f("batchId", r.batchId);
    f("batchAmount", r.batchAmount);
}
constexpr const char* RecordTypeName(const TeamContributionSaveData*) { return "TeamContributionSaveData"; }

template <class Fn>
void VisitMembers(AbilitySlotStruct& r, Fn&& f) {
    f("IsUnlocked", r.IsUnlocked);
    f("originSlot", r.originSlot);
}
constexpr const char* RecordTypeName(const AbilitySlotStruct*) { return "AbilitySlotStruct"; }

template <class Fn>
void VisitMembers(AbilityContainerStruct& r, Fn&& f) {
    f("level", r.level);
    f("quantity", r.quantity);
    f("usages", r.usages);
    f("abilityType", r.abilityType);
    f("isNew", r.isNew);
}
constexpr const char* RecordTypeName(const AbilityContainerStruct*) { return "AbilityContainerStruct"; }

// RecordIntData, RecordDoubleData and RecordStringData use the same two keys, so the keys alone
// don't tell which one was stored. The static type of r selects the list, and RecordTypeName is
// what sets the three apart by name. The callback has to accept rDat in whatever type each of them
// gives it.
template <class Fn>
void VisitMembers(RecordIntData& r, Fn&& f) {
    f("rEnum", r.rEnum);
    f("rDat", r.rDat);
}
constexpr const char* RecordTypeName(const RecordIntData*) { return "RecordIntData"; }

template <class Fn>
void VisitMembers(RecordDoubleData& r, Fn&& f) {
    f("rEnum", r.rEnum);
    f("rDat", r.rDat);
}
// A bare nullptr converts equally well to the pointer type of each overload and would be
// ambiguous, so a caller without a record has to cast it, as in static_cast<const
// RecordDoubleData*>(nullptr).
constexpr const char* RecordTypeName(const RecordDoubleData*) { return "RecordDoubleData"; }

template <class Fn>
void VisitMembers(RecordStringData& r, Fn&& f) {
    f("rEnum", r.rEnum);
    f("rDat", r.rDat);
}
constexpr const char* RecordTypeName(const RecordStringData*) { return "RecordStringData"; }

template <class Fn>
void VisitMembers(MythicalStruct& r, Fn&& f) {
    // Capitalised here, while AbilityContainerStruct and EventBadgeSaveData use "level". Keys only
    // need to be unique within their own record, so the spellings don't clash, but they can't be
    // made uniform without changing what is stored.
    f("Level", r.Level);
    f("Type", r.Type);
}
constexpr const char* RecordTypeName(const MythicalStruct*) { return "MythicalStruct"; }

template <class Fn>
void VisitMembers(StatusEffectData& r, Fn&& f) {
    f("statusSource", r.statusSource);
    f("durationRemaining", r.durationRemaining);
    f("statusValueFloat", r.statusValueFloat);
}
constexpr const char* RecordTypeName(const StatusEffectData*) { return "StatusEffectData"; }

// A member left out of such a list still compiles. It is just absent from each pass the list
// drives: not written, not read back, and left at the value it had when the record was
// constructed.
template <class Fn>
void VisitMembers(ConditionalCTAData& r, Fn&& f) {
    f("ctaType", r.ctaType);
    f("completed", r.completed);
    f("snoozing", r.snoozing);
    f("lastSnoozeDayOfTheYear", r.lastSnoozeDayOfTheYear);
    f("currentSnoozeMapIndex", r.currentSnoozeMapIndex);
}
constexpr const char* RecordTypeName(const ConditionalCTAData*) { return "ConditionalCTAData"; }

template <class Fn>
void VisitMembers(EventBadgeSaveData& r, Fn&& f) {
    f("specialEvent", r.specialEvent);
    f("uniqueId", r.uniqueId);
    f("level", r.level);
    f("missionsCompleted", r.missionsCompleted);
    f("collected", r.collected);
    f("earnDate", r.earnDate);
}
constexpr const char* RecordTypeName(const EventBadgeSaveData*) { return "EventBadgeSaveData"; }

// A new nested record needs this same pair: a VisitMembers overload for its fields and, if it is
// kept in a list, a RecordTypeName overload for the XML item name.
template <class Fn>
void VisitMembers(BiomeTimer& r, Fn&& f) {
    f("timeRemainingSeconds", r.timeRemainingSeconds);
    f("biome", r.biome);
}
constexpr const char* RecordTypeName(const BiomeTimer*) { return "BiomeTimer"; }

// ---- The record ----

template <class Fn>
void VisitMembers(EncryptPrefs& r, Fn&& f) {
    // The braced list has no type of its own, so a callback whose first parameter is plain auto
    // can't be called here. That parameter has to name a type that can be built from key, XML name
    // and version. A callback meant for the nested lists as well must also accept a bare string in
    // that place.
    f({"isBetaSave", nullptr, V("3.0")}, r.isBetaSave);
    // 1.06 is the lowest version in the list, so an entry marked with it is not newer than any
    // record from 1.06 on. Versions don't rise down the list, as isBetaSave at 3.0 comes before
    // this one, so a pass has to test each entry by itself and can't stop at the first that is too
    // new.
    f({"activePickaxe", nullptr, V("1.06")}, r.activePickaxe);
    f({"activeBiome", nullptr, V("1.06")}, r.activeBiome);
    f({"ratePopupStatus", nullptr, V("1.06")}, r.ratePopupStatus);
    f({"platformID", nullptr, V("1.06")}, r.platformID);
    f({"achievementsEarned", nullptr, V("1.06")}, r.achievementsEarned);
    f({"GachievementsEarned", nullptr, V("1.06")}, r.GachievementsEarned);
    f({"biomesUnlocked", nullptr, V("1.06")}, r.biomesUnlocked);
    f({"pickAxesUnlocked", nullptr, V("1.06")}, r.pickAxesUnlocked);
    // The version is inclusive. A 2.00 record holds chestTreasures; for a 1.13 record it counts as
    // newer and is reset, while biomesUnlocked at 1.06 is kept.
    f({"chestTreasures", nullptr, V("2.00")}, r.chestTreasures);
    f({"seasonalTreasures", nullptr, V("2.00")}, r.seasonalTreasures);
    f({"rareKeyLevels", nullptr, V("3.0")}, r.rareKeyLevels);
    f({"easterUIEggsCollected", nullptr, V("2.23")}, r.easterUIEggsCollected);
    f({"ppsEquipmentLevels", nullptr, V("2.00")}, r.ppsEquipmentLevels);
    f({"biomeItems", nullptr, V("2.00")}, r.biomeItems);
    f({"ppsCompanionLevels", nullptr, V("2.00")}, r.ppsCompanionLevels);
    f({"seasonalItemLevels", nullptr, V("2.00")}, r.seasonalItemLevels);
    f({"bossPPSItemLevels", nullptr, V("1.06")}, r.bossPPSItemLevels);
    f({"activeBlockInventory", nullptr, V("1.06")}, r.activeBlockInventory);
    f({"totalBlockInventory", nullptr, V("1.06")}, r.totalBlockInventory);
    // Independent of totalBlocksBroken further down, which is marked 1.06. A 5.3 record keeps that
    // total but has this array reset, so code reading both can't rely on them agreeing after an
    // older save is loaded.
    f({"totalBlocksBrokenArray", nullptr, V("5.4")}, r.totalBlocksBrokenArray);
    f({"biomesTimeUnlocked", nullptr, V("5.4")}, r.biomesTimeUnlocked);
    f({"specificChestsOpened", nullptr, V("5.4")}, r.specificChestsOpened);
    f({"eventChestsOpened", nullptr, V("5.4")}, r.eventChestsOpened);
    f({"skillLevels", nullptr, V("3.0")}, r.skillLevels);
    f({"skillTreePrestigeLevels", nullptr, V("3.0")}, r.skillTreePrestigeLevels);
    f({"legacyRelicLevels", nullptr, V("3.0")}, r.legacyRelicLevels);
    f({"pickaxeLevels", nullptr, V("2.00")}, r.pickaxeLevels);
    f({"skillPointsEarned", nullptr, V("3.0")}, r.skillPointsEarned);
    f({"skillPointsPending", nullptr, V("3.0")}, r.skillPointsPending);
    f({"prestigeLevel", nullptr, V("2.00")}, r.prestigeLevel);
    f({"chestsOpened", nullptr, V("1.06")}, r.chestsOpened);
    f({"onFireCoolDown", nullptr, V("1.06")}, r.onFireCoolDown);
    f({"updateRequired", nullptr, V("1.13")}, r.updateRequired);
    f({"rateDisabled", nullptr, V("1.06")}, r.rateDisabled);
    f({"achievementAuth", nullptr, V("1.06")}, r.achievementAuth);
    f({"achievementPopup", nullptr, V("1.06")}, r.achievementPopup);
    f({"CloudPopupReply", nullptr, V("1.06")}, r.CloudPopupReply);
    f({"bvxCodesPromptShown", nullptr, V("1.06")}, r.bvxCodesPromptShown);
    f({"accountSyncedFB", nullptr, V("1.06")}, r.accountSyncedFB);
    f({"subRenewalDismissed", nullptr, V("1.06")}, r.subRenewalDismissed);
    f({"segmentsChecked", nullptr, V("1.06")}, r.segmentsChecked);
    f({"statsPushed", nullptr, V("1.06")}, r.statsPushed);
    f({"newsRead", nullptr, V("1.06")}, r.newsRead);
    f({"lastRatePopUpDayOfTheYear", nullptr, V("1.06")}, r.lastRatePopUpDayOfTheYear);
    // This entry and the two after it share one version, so they are kept or reset as a unit: a
    // 2.15 record has all three reset, a 2.18 record none. Giving one of them another version
    // could leave a streak without the day it refers to.
    f({"daysRewardedStreak", nullptr, V("2.18")}, r.daysRewardedStreak);
    f({"lastDailyDayRewarded", nullptr, V("2.18")}, r.lastDailyDayRewarded);
    f({"maxRewardStreak", nullptr, V("2.18")}, r.maxRewardStreak);
    f({"lastPushDayOfTheYear", nullptr, V("1.06")}, r.lastPushDayOfTheYear);
    f({"pushDismissCount", nullptr, V("1.06")}, r.pushDismissCount);
    f({"lastSyncImportantPopupDay", nullptr, V("1.06")}, r.lastSyncImportantPopupDay);
    f({"lastGemRewardArray", nullptr, V("4.0")}, r.lastGemRewardArray);
    f({"lastPurchaseDateUnix", nullptr, V("4.7")}, r.lastPurchaseDateUnix);
    f({"newsMessagesPopupsSeen", nullptr, V("5.2")}, r.newsMessagesPopupsSeen);
    f({"gfxQualitySetting", nullptr, V("1.06")}, r.gfxQualitySetting);
    // The key repeats the member's spelling letter for letter, here as in snomonUnlocked and
    // snowmonVisitTimer below. Respelling the string would create a new key, and a value saved
    // under the present one would no longer be found.
    f({"pushNotifcationsEnabled", nullptr, V("1.06")}, r.pushNotifcationsEnabled);
    f({"chestNotifEnabled", nullptr, V("1.06")}, r.chestNotifEnabled);
    f({"hopperNotifEnabled", nullptr, V("1.06")}, r.hopperNotifEnabled);
    f({"bossNotifEnabled", nullptr, V("1.06")}, r.bossNotifEnabled);
    f({"abilityNotifEnabled", nullptr, V("1.06")}, r.abilityNotifEnabled);
    f({"furnaceNotifEnabled", nullptr, V("1.06")}, r.furnaceNotifEnabled);
    f({"vibrate", nullptr, V("1.06")}, r.vibrate);
    f({"shadowsEnabled", nullptr, V("1.06")}, r.shadowsEnabled);
    f({"batterySaverEnabled", nullptr, V("1.06")}, r.batterySaverEnabled);
    f({"audioEnabled", nullptr, V("1.06")}, r.audioEnabled);
    f({"vibrateCreepEnabled", nullptr, V("1.06")}, r.vibrateCreepEnabled);
    f({"blockBreakEnabled", nullptr, V("1.06")}, r.blockBreakEnabled);
    f({"isPickSwingDisabled", nullptr, V("1.06")}, r.isPickSwingDisabled);
    f({"audioBlockBreakDisabled", nullptr, V("1.06")}, r.audioBlockBreakDisabled);
    f({"audioVolume", nullptr, V("1.06")}, r.audioVolume);
    f({"tutorialsCompleted", nullptr, V("1.06")}, r.tutorialsCompleted);
    f({"BlockInvBiomeTabsExpanded", nullptr, V("1.06")}, r.BlockInvBiomeTabsExpanded);
    f({"BlockFurnaceBiomeTabsExpanded", nullptr, V("1.06")}, r.BlockFurnaceBiomeTabsExpanded);
    // An ordinary entry, reached after 73 others. A pass that compares entry versions with the
    // record's version has to know that version before it starts, since a callback waiting for
    // this entry would already have handled those 73.
    f({"SaveVersion", nullptr, V("1.06")}, r.SaveVersion);
    f({"AppVersion", nullptr, V("2.00")}, r.AppVersion);
    f({"customID", nullptr, V("2.18")}, r.customID);
    f({"firstLaunch", nullptr, V("1.06")}, r.firstLaunch);
    f({"lastSaveTime", nullptr, V("1.06")}, r.lastSaveTime);
    f({"specialEventList", nullptr, V("1.13")}, r.specialEventList);
    f({"bossQueueList", nullptr, V("4.0")}, r.bossQueueList);
    f({"offersPurchased", nullptr, V("5.3")}, r.offersPurchased);
    f({"eventPopupsSeen", nullptr, V("5.3")}, r.eventPopupsSeen);
    // A 5.4 entry among 5.3 ones: a 5.3 record keeps offersPurchased and teamSaveData on either
    // side and has missionGoals reset.
    f({"missionGoals", nullptr, V("5.4")}, r.missionGoals);
    f({"teamSelectionPopupRunicPromotionClaimed", nullptr, V("5.3")}, r.teamSelectionPopupRunicPromotionClaimed);
    f({"adCostItemsWatched", nullptr, V("5.3")}, r.adCostItemsWatched);
    f({"teamSaveData", nullptr, V("5.3")}, r.teamSaveData);
    f({"snomonUnlocked", nullptr, V("4.0")}, r.snomonUnlocked);
    f({"snowmonVisitTimer", nullptr, V("4.0")}, r.snowmonVisitTimer);
    f({"bossRushTimer", nullptr, V("1.06")}, r.bossRushTimer);
    f({"bossRushLosses", nullptr, V("1.06")}, r.bossRushLosses);
    f({"pushNotifPermRequested", nullptr, V("1.06")}, r.pushNotifPermRequested);
    f({"pushTokenRegistered", nullptr, V("1.06")}, r.pushTokenRegistered);
    f({"pushIOSDialogPrompted", nullptr, V("1.06")}, r.pushIOSDialogPrompted);
    // Newer than the chest entries that follow it. A 3.4 record keeps chestShuffleSeed,
    // chestDiscoverIndex and chestDiscoverProgress, all 3.0, but has chestFcycle reset.
    f({"chestFcycle", nullptr, V("4.0")}, r.chestFcycle);
    f({"chestShuffleSeed", nullptr, V("3.0")}, r.chestShuffleSeed);
    f({"chestDiscoverIndex", nullptr, V("3.0")}, r.chestDiscoverIndex);
    f({"chestDiscoverProgress", nullptr, V("3.0")}, r.chestDiscoverProgress);
    f({"artifactSlots", nullptr, V("3.0")}, r.artifactSlots);
    f({"chestMemory", nullptr, V("3.0")}, r.chestMemory);
    f({"chestTimers", nullptr, V("3.0")}, r.chestTimers);
    f({"chestSizes", nullptr, V("3.0")}, r.chestSizes);
    f({"freeChestTimers", nullptr, V("3.0")}, r.freeChestTimers);
    f({"artifactSeeds", nullptr, V("3.0")}, r.artifactSeeds);
    f({"artifactPower", nullptr, V("3.0")}, r.artifactPower);
    f({"artifactState", nullptr, V("3.0")}, r.artifactState);
    f({"artifactCreateId", nullptr, V("3.0")}, r.artifactCreateId);
    // This entry and artifactLocked are marked 1.06, unlike the 3.0 artifact entries above. For a
    // 2.23 record the reset covers artifactSeeds, artifactPower, artifactState and
    // artifactCreateId but passes over these two, so the list alone doesn't bring the six into
    // agreement.
    f({"artifactNew", nullptr, V("1.06")}, r.artifactNew);
    f({"artifactLocked", nullptr, V("1.06")}, r.artifactLocked);
    f({"discoveryBlockProgress", nullptr, V("4.0")}, r.discoveryBlockProgress);
    f({"discoveryLastProcTime", nullptr, V("4.0")}, r.discoveryLastProcTime);
    f({"AbilityCooldowns", nullptr, V("3.0")}, r.AbilityCooldowns);
    f({"ArtifactAdditionalSlots", nullptr, V("3.0")}, r.ArtifactAdditionalSlots);
    f({"AbilityAdditionalSlots", nullptr, V("3.0")}, r.AbilityAdditionalSlots);
    f({"AbilityContainers", nullptr, V("3.0")}, r.AbilityContainers);
    f({"AbilitiesEquipped", nullptr, V("3.0")}, r.AbilitiesEquipped);
    f({"LastAbilityUsed", nullptr, V("3.0")}, r.LastAbilityUsed);
    f({"AnvilStackCount", nullptr, V("3.1")}, r.AnvilStackCount);
    f({"BucketState", nullptr, V("3.0")}, r.BucketState);
    f({"RecordIntList", nullptr, V("4.0")}, r.RecordIntList);
    f({"RecordDoubleList", nullptr, V("4.0")}, r.RecordDoubleList);
    f({"RecordStringList", nullptr, V("4.0")}, r.RecordStringList);
    f({"furnaceBlock", nullptr, V("3.0")}, r.furnaceBlock);
    f({"furnaceWasActive", nullptr, V("3.0")}, r.furnaceWasActive);
    f({"furnaceRemainingSecondsOnOp", nullptr, V("3.0")}, r.furnaceRemainingSecondsOnOp);
    f({"furnaceQueueCount", nullptr, V("3.0")}, r.furnaceQueueCount);
    f({"furnaceQueueTotal", nullptr, V("3.0")}, r.furnaceQueueTotal);
    f({"furnaceBoostTime", nullptr, V("3.0")}, r.furnaceBoostTime);
    // Later than furnaceBoostTime at 3.0. A 3.4 record brings a boost time but no level, so after
    // the reset a stored time can stand beside a reset level.
    f({"furnaceBoostLevel", nullptr, V("4.0")}, r.furnaceBoostLevel);
    f({"SonosTracksListenedTo", nullptr, V("3.4")}, r.SonosTracksListenedTo);
    f({"RunicBuildUpForPickaxeExplosion", nullptr, V("4.0")}, r.RunicBuildUpForPickaxeExplosion);
    f({"SolarPickaxeCharges", nullptr, V("4.0")}, r.SolarPickaxeCharges);
    f({"LunarPickaxeCharges", nullptr, V("4.0")}, r.LunarPickaxeCharges);
    f({"HasCollectedRunicFromDark", nullptr, V("4.2")}, r.HasCollectedRunicFromDark);
    f({"HasCollectedEnderFromDark", nullptr, V("4.2")}, r.HasCollectedEnderFromDark);
    f({"HasEnteredPencilSecretCode", nullptr, V("4.2")}, r.HasEnteredPencilSecretCode);
    f({"PencilGesturesUnlocked", nullptr, V("4.2")}, r.PencilGesturesUnlocked);
    f({"DarkPencilGesturesUnlocked", nullptr, V("4.2")}, r.DarkPencilGesturesUnlocked);
    f({"enderPearlsFromEnderChestPickaxe", nullptr, V("4.4")}, r.enderPearlsFromEnderChestPickaxe);
    f({"enderChestsFromEnderChestPickaxe", nullptr, V("4.4")}, r.enderChestsFromEnderChestPickaxe);
    // The three sub dates share 4.0 with previousSubscriber and lastSessionSubscribed further
    // down, so a record older than 4.0 has all five reset together although they stand apart in
    // the list.
    f({"subStartDate", nullptr, V("4.0")}, r.subStartDate);
    f({"subEndDate", nullptr, V("4.0")}, r.subEndDate);
    f({"subLastDrawDate", nullptr, V("4.0")}, r.subLastDrawDate);
    f({"mythicalItems", nullptr, V("4.0")}, r.mythicalItems);
    f({"runicMachineLastDay", nullptr, V("4.3")}, r.runicMachineLastDay);
    f({"runicMachineWatchCount", nullptr, V("4.3")}, r.runicMachineWatchCount);
    f({"pickSinkBlocksLeft", nullptr, V("4.0")}, r.pickSinkBlocksLeft);
    f({"pickSinkFreeRefills", nullptr, V("4.0")}, r.pickSinkFreeRefills);
    f({"pickSinkLastBlockEmpty", nullptr, V("4.0")}, r.pickSinkLastBlockEmpty);
    f({"GOCPending", nullptr, V("4.0")}, r.GOCPending);
    f({"bossBlocks", nullptr, V("1.06")}, r.bossBlocks);
    f({"bossTimerRemaining", nullptr, V("1.06")}, r.bossTimerRemaining);
    f({"bossSummons", nullptr, V("1.06")}, r.bossSummons);
    f({"pickSyncPicks", nullptr, V("4.0")}, r.pickSyncPicks);
    // The four season entries from here are 4.5, while bossBlocks, bossTimerRemaining and
    // bossSummons are 1.06. A 4.4 record therefore keeps its boss progress and starts with the
    // season entries reset.
    f({"lastBossSeasonEndTime", nullptr, V("4.5")}, r.lastBossSeasonEndTime);
    f({"BossSeasonKills", nullptr, V("4.5")}, r.BossSeasonKills);
    f({"lastSeasonalBossName", nullptr, V("4.5")}, r.lastSeasonalBossName);
    f({"lastSeasonalBossActive", nullptr, V("4.5")}, r.lastSeasonalBossActive);
    f({"lastSpookyCandyInChest", nullptr, V("4.8")}, r.lastSpookyCandyInChest);
    f({"pickFeatureHighlightNextPrompt", nullptr, V("1.06")}, r.pickFeatureHighlightNextPrompt);
    f({"pickaxeFeaturesPurchased", nullptr, V("4.7")}, r.pickaxeFeaturesPurchased);
    f({"segments", nullptr, V("4.7")}, r.segments);
    f({"tempQuestTrackingList", nullptr, V("1.06")}, r.tempQuestTrackingList);
    f({"friendPickaxeInviteProgress", nullptr, V("4.5")}, r.friendPickaxeInviteProgress);
    f({"boostSecondsRemaining", nullptr, V("4.1")}, r.boostSecondsRemaining);
    f({"StatusEffects", nullptr, V("4.0")}, r.StatusEffects);
    f({"CTAList", nullptr, V("4.0")}, r.CTAList);
    f({"BossSecretCodes", nullptr, V("1.06")}, r.BossSecretCodes);
    f({"eventBadges", nullptr, V("5.4")}, r.eventBadges);
    f({"biomeTimers", nullptr, V("5.4")}, r.biomeTimers);
    f({"luckyPortalCurrentHealthRemaining", nullptr, V("5.4")}, r.luckyPortalCurrentHealthRemaining);
    f({"isLuckyPortalPending", nullptr, V("5.4")}, r.isLuckyPortalPending);
    // The second value replaces the key in XML only; nullptr means XML uses the key itself. This
    // member is totalPicks in JSON and TotalPicks in XML, and since case counts, the two forms
    // can't be read with one name.
    f({"totalPicks", "TotalPicks", V("1.06")}, r.totalPicks);
    f({"totalBlocks", "TotalBlocks", V("1.06")}, r.totalBlocks);
    f({"currentPicks", "CurrentPicks", V("1.06")}, r.currentPicks);
    f({"truePicks", "TruePicks", V("1.06")}, r.truePicks);
    // From here several XML names can't be derived from the member, so this table is what ties
    // them together. Exchanging two of them, say Tick and Gick, would still compile, and values
    // from existing XML would then land in the wrong members.
    f({"offerWallEligible", "Oick", V("1.06")}, r.offerWallEligible);
    f({"totalRunicEarned", "Tick", V("2.00")}, r.totalRunicEarned);
    f({"totalRunicEarnedFromOfferwall", "Gick", V("2.18")}, r.totalRunicEarnedFromOfferwall);
    // Three similar names, three separate entries: iAPsPurchased from 1.06, validIAPsPurchased
    // from 2.14 and validatedIAPpurchased from 1.15. A 2.00 record holds the first and the third
    // but not the second.
    f({"iAPsPurchased", "Blick", V("1.06")}, r.iAPsPurchased);
    f({"validIAPsPurchased", "Plick", V("2.14")}, r.validIAPsPurchased);
    f({"validatedIAPpurchased", "Mick", V("1.15")}, r.validatedIAPpurchased);
    f({"runicDust", "Kick", V("2.00")}, r.runicDust);
    f({"enderPearls", "Eick", V("3.0")}, r.enderPearls);
    f({"artDust", "Iick", V("3.0")}, r.artDust);
    f({"previousSubscriber", "Uick", V("4.0")}, r.previousSubscriber);
    f({"lastSessionSubscribed", "Vick", V("4.0")}, r.lastSessionSubscribed);
    f({"user_guid", "Slick", V("1.13")}, r.user_guid);
    // A writing pass takes whatever finalHash holds when the visit gets here. A value worked out
    // from other members therefore has to be stored in it before the pass begins, not during it.
    f({"finalHash", "NotAHash", V("1.06")}, r.finalHash);
    f({"runicSaleOffered", "Yick", V("2.00")}, r.runicSaleOffered);
    f({"runicSaleEnabled", "Wick", V("2.00")}, r.runicSaleEnabled);
    // "rnt" is the beginning of "rntf" on the next entry, just as totalBlocks is of
    // totalBlocksBroken. Names have to be compared whole, because a prefix match would take one
    // for the other.
    f({"runicThreshold", "rnt", V("2.14")}, r.runicThreshold);
    f({"runicFoundInThreshold", "rntf", V("2.14")}, r.runicFoundInThreshold);
    f({"processingPendingIAPS", "Nick", V("1.15")}, r.processingPendingIAPS);
    f({"currentSMChestCostText", nullptr, V("1.06")}, r.currentSMChestCostText);
    f({"ppsItemLevels", nullptr, V("1.06")}, r.ppsItemLevels);
    f({"ppsUnlocksLevels", nullptr, V("1.06")}, r.ppsUnlocksLevels);
    f({"upgradeItemsUnlocked", nullptr, V("1.06")}, r.upgradeItemsUnlocked);
    f({"tutorialStates", nullptr, V("1.06")}, r.tutorialStates);
    f({"pendingPicks", nullptr, V("2.00")}, r.pendingPicks);
    f({"currentSMChestCost", nullptr, V("1.06")}, r.currentSMChestCost);
    f({"critStrikes", nullptr, V("2.14")}, r.critStrikes);
    f({"totalBlocksBroken", nullptr, V("1.06")}, r.totalBlocksBroken);
    f({"touchPicks", nullptr, V("2.14")}, r.touchPicks);
    f({"picksPS", nullptr, V("1.06")}, r.picksPS);
    f({"betaPFSaveBackup", nullptr, V("1.06")}, r.betaPFSaveBackup);
    f({"tutorialEnabled", nullptr, V("1.06")}, r.tutorialEnabled);
    f({"tutorialRunicClaimed", nullptr, V("4.0")}, r.tutorialRunicClaimed);
    f({"chestTutorialEnabled", nullptr, V("1.06")}, r.chestTutorialEnabled);
    f({"ppsTutorialEnabled", nullptr, V("1.06")}, r.ppsTutorialEnabled);
    f({"pickaxeStoreTutEnabled", nullptr, V("1.06")}, r.pickaxeStoreTutEnabled);
    f({"biomeMenuTutEnabled", nullptr, V("1.06")}, r.biomeMenuTutEnabled);
    f({"gamingPlatformLinked", nullptr, V("1.06")}, r.gamingPlatformLinked);
    f({"facebookLinked", nullptr, V("1.06")}, r.facebookLinked);
    // The only entry at 1.09, the next step above 1.06: a 1.06 record keeps the entries around it
    // and has this one reset.
    f({"magicCrumbs", nullptr, V("1.09")}, r.magicCrumbs);
    f({"blockDoublerEnabled", nullptr, V("1.06")}, r.blockDoublerEnabled);
    f({"IsChestPending", nullptr, V("1.06")}, r.IsChestPending);
    f({"specialOfferClaimed", nullptr, V("4.1")}, r.specialOfferClaimed);
    f({"rateDismissCount", nullptr, V("1.06")}, r.rateDismissCount);
    f({"BlockDoublerLevel", nullptr, V("2.00")}, r.BlockDoublerLevel);
    f({"HopperLevel", nullptr, V("2.15")}, r.HopperLevel);
    f({"randPPSitem", nullptr, V("1.06")}, r.randPPSitem);
    f({"randBlockPPSitemIndex", nullptr, V("1.06")}, r.randBlockPPSitemIndex);
    f({"randPPSitemCost", nullptr, V("1.06")}, r.randPPSitemCost);
    // The chestMem entries don't share a version. A 2.14 record keeps chestMemPickaxe and
    // chestMemUpgrade and has chestMemPickaxeLg, at 2.15, reset between them.
    f({"chestMemPickaxe", nullptr, V("2.14")}, r.chestMemPickaxe);
    f({"chestMemPickaxeLg", nullptr, V("2.15")}, r.chestMemPickaxeLg);
    f({"chestMemUpgrade", nullptr, V("2.14")}, r.chestMemUpgrade);
    f({"glassPicksBroken", nullptr, V("1.06")}, r.glassPicksBroken);
    // Each offer flag has its own version. A 4.8 record keeps the br, mlp and spooky flags and has
    // the harvest, winter and 2019 ones reset. The version has to be exact: too high a value would
    // throw away claims that were saved, and too low a value would let the flag escape the reset
    // for older records.
    f({"brSpecialOfferClaimed", nullptr, V("4.5")}, r.brSpecialOfferClaimed);
    f({"mlpSpecialOfferClaimed", nullptr, V("4.7")}, r.mlpSpecialOfferClaimed);
    f({"spookySpecialOfferClaimed", nullptr, V("4.8")}, r.spookySpecialOfferClaimed);
    f({"harvestOfferSmClaimed", nullptr, V("4.9")}, r.harvestOfferSmClaimed);
    f({"harvestOfferLgClaimed", nullptr, V("4.9")}, r.harvestOfferLgClaimed);
    f({"winterOfferSmClaimed", nullptr, V("5.0")}, r.winterOfferSmClaimed);
    f({"winterOfferLgClaimed", nullptr, V("5.0")}, r.winterOfferLgClaimed);
    f({"brSpecialOffer2019Claimed", nullptr, V("5.2")}, r.brSpecialOffer2019Claimed);
    f({"potionLevel", nullptr, V("2.00")}, r.potionLevel);
    f({"enchantLevel", nullptr, V("2.00")}, r.enchantLevel);
    f({"tntLevel", nullptr, V("2.00")}, r.tntLevel);
    f({"drillLevel", nullptr, V("2.00")}, r.drillLevel);
    f({"potionCoolDown", nullptr, V("2.00")}, r.potionCoolDown);
    f({"enchantCoolDown", nullptr, V("2.00")}, r.enchantCoolDown);
    f({"tntCoolDown", nullptr, V("2.00")}, r.tntCoolDown);
    f({"drillCoolDown", nullptr, V("2.00")}, r.drillCoolDown);
    // The levels and cool-downs above are all 2.00, but three of the four usage counters are 2.14.
    // A 2.00 record keeps only drillUsageCounter and has the other three reset.
    f({"potionUsageCounter", nullptr, V("2.14")}, r.potionUsageCounter);
    f({"spellUsageCounter", nullptr, V("2.14")}, r.spellUsageCounter);
    f({"tntUsageCounter", nullptr, V("2.14")}, r.tntUsageCounter);
    f({"drillUsageCounter", nullptr, V("2.00")}, r.drillUsageCounter);
    f({"onFireCount", nullptr, V("1.06")}, r.onFireCount);
    f({"enderChestsOpened", nullptr, V("1.06")}, r.enderChestsOpened);
    f({"totalAdViews", nullptr, V("2.14")}, r.totalAdViews);
    f({"lastAdDayOfTheYear", nullptr, V("1.06")}, r.lastAdDayOfTheYear);
    f({"lastShareDayOfTheYear", nullptr, V("1.06")}, r.lastShareDayOfTheYear);
    f({"totalRunicFound", nullptr, V("2.14")}, r.totalRunicFound);
    f({"bunnyDefeats", nullptr, V("2.23")}, r.bunnyDefeats);
    f({"FestiveEggsOpened", nullptr, V("1.06")}, r.FestiveEggsOpened);
    f({"GoldFestiveEggsOpened", nullptr, V("1.06")}, r.GoldFestiveEggsOpened);
    f({"creepersExploded", nullptr, V("1.06")}, r.creepersExploded);
    f({"ocelotsPetted", nullptr, V("2.19")}, r.ocelotsPetted);
    f({"tumbleweedKilled", nullptr, V("2.00")}, r.tumbleweedKilled);
    f({"starfishKilled", nullptr, V("2.00")}, r.starfishKilled);
    f({"guardianKilled", nullptr, V("2.00")}, r.guardianKilled);
    f({"asteroidKilled", nullptr, V("2.00")}, r.asteroidKilled);
    f({"specialOfferNextPrompt", nullptr, V("1.06")}, r.specialOfferNextPrompt);
    f({"FuelMultiplier", nullptr, V("1.06")}, r.FuelMultiplier);
    f({"LighterMultiplier", nullptr, V("1.06")}, r.LighterMultiplier);
    f({"critHitPotionCounter", nullptr, V("2.00")}, r.critHitPotionCounter);
    f({"eventExpiringModalDayShown", nullptr, V("1.06")}, r.eventExpiringModalDayShown);
    f({"FavoritePickaxes", nullptr, V("1.06")}, r.FavoritePickaxes);
    // The newest members last, each after the one before, so that the test records' fill of the
    // older members stays as it was; none of them is digested.
    f({"iapTransactionsGranted", nullptr, V("5.4")}, r.iapTransactionsGranted);
    // Position matters as well as presence. In a fill that hands out values in visit order, a
    // member inserted here would take the value meant for teamContributions and move the six
    // entries from here to the end along by one.
    f({"teamContributions", nullptr, V("5.4")}, r.teamContributions);
    f({"chestPendingOpenQueue", nullptr, V("5.4")}, r.chestPendingOpenQueue);
    f({"teleportReturnBiome", nullptr, V("5.4")}, r.teleportReturnBiome);
    f({"chestStoreTutorialDayTaken", nullptr, V("5.4")}, r.chestStoreTutorialDayTaken);
    f({"chestPendingPaidPickaxes", nullptr, V("5.4")}, r.chestPendingPaidPickaxes);
    // An entry added after this one needs the member's exact name as key, nullptr unless XML uses
    // another name, and the first record version that holds it. 5.4 is the highest version in the
    // list, so a 5.3 record has this whole closing group reset.
    f({"eggBundlesPending", nullptr, V("5.4")}, r.eggBundlesPending);
}
