// The save record against the live game, both ways: identity and versions, GameData's own saved
// fields group by group in the loader's order, and around them every module's hooks (each
// subsystem's own members, in its folder's <Folder>Save.cpp). Each group's capture and restore sit
// next to each other; a test round-trips every member through both, so a member captured but not
// restored (or the reverse) fails it.
//
// Rules of the restore (save/SavedValues.h): a value outside what the game can use never reaches
// it. Arrays indexed by an enumeration keep the enumeration's length; numbers that must name a
// member of an enumeration and do not are dropped with a log line.
//
// Sections: capture, restore.
#include "save/SavedState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/GameModule.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "progression/AchievementIds.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"
#include "state/GameData.h"
#include "tutorials/TutorialType.h"

// ---- Capture ----

void SavedState::Capture(EncryptPrefs& r) {
    // Identity and versions.
    r.platformID = engine::CurrentPlatform();
    // Read through userID() and handed back through setUserID in RestoreState, which also restores
    // the custom id and the sync flag. Neither restore in this file reads the platform set above.
    r.user_guid = GameData::userID();
    r.customID = GameData::CustomID;
    r.accountSyncedFB = GameData::accountSyncedFB;
    // The stamp comes from the constant, not from the record that was loaded. A game loaded from
    // an older format is therefore written back under the current version, and the next load finds
    // no conversion step to run on it.
    r.SaveVersion = std::string(EncryptPrefs::kSaveVersion);
    // RestorePayloads compares this text with the running program's own to notice that the app
    // version has changed since the save.
    r.AppVersion = std::string(EncryptPrefs::kAppVersion);

    // Settings and flags.
    r.updateRequired = GameData::updateRequired;
    // Captured as it stands; the check for a finite, positive number sits in RestoreState, which
    // has to catch damaged values from a file as well.
    r.currentPicks = GameData::currentPicks;
    // Neither restore below assigns this rate back. RestorePayloads calls updatePPS instead, once
    // the equipment levels and the active pickaxe are in place.
    r.picksPS = GameData::rawPPS;
    r.audioEnabled = GameData::audioEnabled;
    r.audioBlockBreakDisabled = GameData::audioBlockBreakDisabled;
    r.audioVolume = GameData::audioVolume;
    r.vibrate = GameData::vibrateEnabled;
    r.shadowsEnabled = GameData::shadowsEnabled;
    r.batterySaverEnabled = GameData::batterySaverEnabled;
    r.vibrateCreepEnabled = GameData::vibrateCreepEnabled;
    // RestoreState sets the live switch from chestNotifEnabled and not from this member, so a
    // value that differs from the chest switch does not come back after a load.
    r.pushNotifcationsEnabled = GameData::pushNotifcationsEnabled;
    r.chestNotifEnabled = GameData::chestNotifEnabled;
    r.hopperNotifEnabled = GameData::hopperNotifEnabled;
    r.bossNotifEnabled = GameData::bossNotifEnabled;
    r.abilityNotifEnabled = GameData::abilityNotifEnabled;
    r.furnaceNotifEnabled = GameData::furnaceNotifEnabled;
    r.gfxQualitySetting = GameData::gfxQualitySetting;
    r.rateDisabled = GameData::rateDisabled;
    r.lastSyncImportantPopupDay = GameData::lastSyncImportantPopupDay;
    // Some record members are named differently from their live fields: achievementAuth pairs with
    // UserAchievementAuth, lastRatePopUpDayOfTheYear with ratePopUpDayOfYear. Capture and
    // RestoreState must use the same pairs, since a mix-up between fields of one type would
    // compile and swap the values.
    r.achievementAuth = GameData::UserAchievementAuth;
    r.achievementPopup = GameData::AchievementPopUpReply;
    r.CloudPopupReply = GameData::CloudPopupReply;
    r.lastRatePopUpDayOfTheYear = GameData::ratePopUpDayOfYear;
    r.ratePopupStatus = GameData::RateStatus;
    r.subRenewalDismissed = GameData::subRenewalDismissed;

    // Counters, ids, instants and lists of the player.
    r.chestFcycle = GameData::FreeChestRunicCycleIndex;
    r.daysRewardedStreak = GameData::daysRewardedStreak;
    r.lastDailyDayRewarded = GameData::lastDailyDayRewarded;
    r.maxRewardStreak = GameData::maxRewardStreak;
    r.lastPurchaseDateUnix = GameData::lastPurchaseDateUnix;
    r.newsMessagesPopupsSeen = saved::Copy(GameData::NewsMessagesPopupsSeen);
    r.pushNotifPermRequested = GameData::pushNotifPermRequested;
    r.pushIOSDialogPrompted = GameData::pushIOSDialogPrompted;
    r.pushTokenRegistered = GameData::pushTokenRegistered;
    r.lastPushDayOfTheYear = GameData::lastPushDayOfTheYear;
    r.pushDismissCount = GameData::pushDismissCount;
    r.bvxCodesPromptShown = GameData::bvxCodesPromptShown;
    r.segmentsChecked = GameData::segmentsChecked;
    r.statsPushed = GameData::statsPushed;
    // Despite their names, specialEventList and bossQueueList are single texts here, which is why
    // RestoreState reads them with TextOr and not with ListOr.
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
    r.tempQuestTrackingList = saved::Copy(GameData::tempQuestTrackingList);
    r.BossSeasonKills = GameData::BossSeasonKills;
    r.friendPickaxeInviteProgress = GameData::friendPickaxeInviteProgress;
    r.pickFeatureHighlightNextPrompt = GameData::pickFeatureHighlightNextPrompt;
    r.pickaxeFeaturesPurchased = saved::Copy(GameData::pickaxeFeaturesPurchased);
    r.iapTransactionsGranted = saved::Copy(GameData::iapTransactionsGranted);
    r.offersPurchased = saved::Copy(GameData::offersPurchased);
    r.eventPopupsSeen = saved::Copy(GameData::eventPopupsSeen);
    // Both instants are stored as file time texts, and both come back in RestorePayloads rather
    // than RestoreState: this one stays a text there and is skipped for a recovery copy, while
    // firstLaunch is parsed into a date in either case.
    r.lastSaveTime = saved::FileTimeText(GameData::lastSaveTime);
    r.firstLaunch = saved::FileTimeText(GameData::firstLaunchDate);

    // The arrays of the player state.
    r.biomesUnlocked = saved::Copy(GameData::biomesUnlocked);
    r.activeBlockInventory = saved::Copy(GameData::activeBlockInventory);
    r.totalBlockInventory = saved::Copy(GameData::totalBlockInventory);
    r.totalBlocksBrokenArray = saved::Copy(GameData::totalBlocksBroken);
    r.biomesTimeUnlocked = saved::Copy(GameData::biomesTimeUnlocked);
    // The two chest counts have different indexes: this array runs over SpecialEvent, the next one
    // over ChestSize. Their CopyArray calls in RestoreState must name the same enumerations.
    r.eventChestsOpened = saved::Copy(GameData::eventChestsOpened);
    r.specificChestsOpened = saved::Copy(GameData::chestsOpened);
    r.pickAxesUnlocked = saved::Copy(GameData::pickaxesUnlocked);
    r.pickaxeLevels = saved::Copy(GameData::pickaxeLevels);
    r.ppsEquipmentLevels = saved::Copy(GameData::ppsEquipmentLevels);
    r.rareKeyLevels = saved::Copy(GameData::rareKeyLevels);
    r.ppsCompanionLevels = saved::Copy(GameData::ppsCompanionLevels);
    r.seasonalItemLevels = saved::Copy(GameData::seasonalItemLevels);
    r.chestTreasures = saved::Copy(GameData::chestTreasures);
    r.seasonalTreasures = saved::Copy(GameData::seasonalTreasures);
    r.biomeItems = saved::Copy(GameData::biomeItems);
    r.achievementsEarned = saved::Copy(GameData::achievementsEarned);
    r.GachievementsEarned = saved::Copy(GameData::GachievementsEarned);
    r.tutorialsCompleted = saved::Copy(GameData::tutorialsCompleted);
    r.easterUIEggsCollected = saved::Copy(GameData::easterUIEggsCollected);
    r.skillLevels = saved::Copy(GameData::skillLevels);
    r.skillTreePrestigeLevels = saved::Copy(GameData::skillTreePrestigeLevels);
    // No enumeration gives this array its length; RestoreState passes 4 by hand, and 3 for
    // lastGemRewardArray below. A change to either live length has to be made there too.
    r.legacyRelicLevels = saved::Copy(GameData::legacyRelicLevels);
    r.lastGemRewardArray = saved::Copy(GameData::lastGemRewardArray);
    r.bossPPSItemLevels = saved::Copy(GameData::bossItemLevels);
    r.eventBadges = saved::Copy(GameData::eventBadges);
    r.eventExpiringModalDayShown = GameData::eventExpiringModalDayShown;

    // The snowman's and the boss rush's countdowns, the lucky portal.
    r.snowmonVisitTimer = GameData::snowmonVisitTimer;
    r.bossRushTimer = GameData::bossRushTimer;
    r.bossRushLosses = GameData::bossRushLosses;
    r.luckyPortalCurrentHealthRemaining = GameData::CurrentLuckyPortalHealthRemain;
    r.isLuckyPortalPending = GameData::IsLuckyPortalPending;

    // Bosses, the team popup, the ads watched.
    r.BossSecretCodes = saved::Copy(GameData::BossSecretCodes);
    r.teamSelectionPopupRunicPromotionClaimed = saved::Copy(GameData::teamSelectionPopupRunicPromotionClaimed);
    r.adCostItemsWatched = saved::Copy(GameData::adCostsSaveData);

    // Every subsystem's own members.
    GameModules::CaptureSave(r);
}

// ---- Restore ----

void SavedState::RestoreState(const EncryptPrefs& r) {
    // These hooks run before this function writes to GameData, so they still see the state from
    // before the load. A hook that needs the restored fields belongs in the After phase at the
    // end.
    GameModules::RestoreSave(r, HookPhase::Before);

    // Settings and flags.
    GameData::updateRequired = r.updateRequired;
    // The finite test is needed beside the sign test, because infinity is also greater than zero.
    // A saved 250.5 is kept, while -5, infinity and NaN all become 0.
    GameData::currentPicks = std::isfinite(r.currentPicks) && r.currentPicks > 0 ? r.currentPicks : 0.0;
    GameData::audioEnabled = r.audioEnabled;
    GameData::audioBlockBreakDisabled = r.audioBlockBreakDisabled;
    // A volume that is not a number is the full one a new player hears.
    // A volume that is no number is the default, not silence.
    GameData::audioVolume = std::isfinite(r.audioVolume) ? std::clamp(r.audioVolume, 0.0f, 1.0f) : 1.0f;
    // The listener takes the checked value, not the record's: a saved 1.7 plays at 1.0 and -0.2 at
    // 0. The finite test above comes before the clamp because std::clamp returns a NaN unchanged.
    engine::AudioListener::volume = GameData::audioVolume;
    GameData::vibrateEnabled = r.vibrate;
    GameData::shadowsEnabled = r.shadowsEnabled;
    GameData::batterySaverEnabled = r.batterySaverEnabled;
    GameData::vibrateCreepEnabled = r.vibrateCreepEnabled;
    // Notifications as a whole follow the chest notifications' switch, as they always have.
    GameData::pushNotifcationsEnabled = r.chestNotifEnabled;
    GameData::chestNotifEnabled = r.chestNotifEnabled;
    GameData::hopperNotifEnabled = r.hopperNotifEnabled;
    GameData::bossNotifEnabled = r.bossNotifEnabled;
    GameData::abilityNotifEnabled = r.abilityNotifEnabled;
    GameData::furnaceNotifEnabled = r.furnaceNotifEnabled;
    // Goes through the setter rather than an assignment because the range check is made there; a
    // plain copy would let a damaged number in.
    GameData::SetGFXQualityLevel(r.gfxQualitySetting, false);  // a level outside 0..2 is ignored
    // Not final: RestorePayloads may set this back to false when the record comes from another app
    // version. Running RestoreState after it would bring the old value back.
    GameData::rateDisabled = r.rateDisabled;
    GameData::accountSyncedFB = r.accountSyncedFB;
    GameData::lastSyncImportantPopupDay = r.lastSyncImportantPopupDay;
    GameData::UserAchievementAuth = r.achievementAuth;
    GameData::AchievementPopUpReply = r.achievementPopup;
    GameData::CloudPopupReply = r.CloudPopupReply;
    GameData::ratePopUpDayOfYear = r.lastRatePopUpDayOfTheYear;
    GameData::RateStatus = r.ratePopupStatus;
    GameData::subRenewalDismissed = r.subRenewalDismissed;

    // Counters, ids, instants and lists of the player.
    GameData::FreeChestRunicCycleIndex = r.chestFcycle;
    GameData::daysRewardedStreak = r.daysRewardedStreak;
    GameData::lastDailyDayRewarded = r.lastDailyDayRewarded;
    GameData::lastPurchaseDateUnix = r.lastPurchaseDateUnix;
    // Lists without a fixed length replace the live list as a whole, so nothing the previous state
    // had collected is merged in. The arrays indexed by an enumeration take the CopyArray path
    // further down.
    GameData::NewsMessagesPopupsSeen = saved::ListOr(r.newsMessagesPopupsSeen);
    GameData::maxRewardStreak = r.maxRewardStreak;
    GameData::pushNotifPermRequested = r.pushNotifPermRequested;
    GameData::pushIOSDialogPrompted = r.pushIOSDialogPrompted;
    GameData::pushTokenRegistered = r.pushTokenRegistered;
    GameData::lastPushDayOfTheYear = r.lastPushDayOfTheYear;
    GameData::pushDismissCount = r.pushDismissCount;
    GameData::bvxCodesPromptShown = r.bvxCodesPromptShown;
    GameData::segmentsChecked = r.segmentsChecked;
    GameData::statsPushed = r.statsPushed;
    GameData::specialEventPayload = saved::TextOr(r.specialEventList);
    GameData::bossQueueList = saved::TextOr(r.bossQueueList);
    GameData::setUserID(saved::TextOr(r.user_guid));
    GameData::CustomID = saved::TextOr(r.customID);
    GameData::skillPointsEarned = r.skillPointsEarned;
    GameData::skillPointsPending = r.skillPointsPending;
    // Copied without a negation, matching Capture: the record's member says "enabled" but holds
    // the "disabled" flag. A negation on one side alone would flip the player's setting with every
    // save and load.
    GameData::isBlockBreakDisabled = r.blockBreakEnabled;
    GameData::isPickSwingDisabled = r.isPickSwingDisabled;
    GameData::tutorialRunicClaimed = r.tutorialRunicClaimed;
    GameData::boostSecondsRemaining = r.boostSecondsRemaining;
    GameData::specialOfferNextPrompt = r.specialOfferNextPrompt;
    GameData::runicMachineLastDay = r.runicMachineLastDay;
    GameData::runicMachineWatchCount = r.runicMachineWatchCount;
    GameData::lastBossSeasonEndTime = r.lastBossSeasonEndTime;
    GameData::lastSeasonalBossName = saved::TextOr(r.lastSeasonalBossName);
    GameData::lastSeasonalBossActive = r.lastSeasonalBossActive;
    GameData::lastSpookyCandyInChest = r.lastSpookyCandyInChest;
    GameData::tempQuestTrackingList = saved::ListOr(r.tempQuestTrackingList);
    GameData::BossSeasonKills = r.BossSeasonKills;
    GameData::friendPickaxeInviteProgress = r.friendPickaxeInviteProgress;
    GameData::pickFeatureHighlightNextPrompt = r.pickFeatureHighlightNextPrompt;
    GameData::pickaxeFeaturesPurchased = saved::ListOr(r.pickaxeFeaturesPurchased);
    GameData::iapTransactionsGranted = saved::ListOr(r.iapTransactionsGranted);
    GameData::offersPurchased = saved::ListOr(r.offersPurchased);
    GameData::eventPopupsSeen = saved::ListOr(r.eventPopupsSeen);

    // The arrays of the player state, each kept at its enumeration's length.
    saved::CopyArray<Biomes>(r.biomesUnlocked, GameData::biomesUnlocked, "biomesUnlocked");
    // The template argument names the enumeration that indexes the array and so sets its length; a
    // wrong one can compile and still cut or stretch the player's data. The text is the record's
    // member name, which is not always the live one: totalBlocksBrokenArray fills
    // totalBlocksBroken.
    saved::CopyArray<BlockIndex>(r.activeBlockInventory, GameData::activeBlockInventory, "activeBlockInventory");
    saved::CopyArray<BlockIndex>(r.totalBlockInventory, GameData::totalBlockInventory, "totalBlockInventory");
    saved::CopyArray<BlockIndex>(r.totalBlocksBrokenArray, GameData::totalBlocksBroken, "totalBlocksBrokenArray");
    saved::CopyArray<Biomes>(r.biomesTimeUnlocked, GameData::biomesTimeUnlocked, "biomesTimeUnlocked");
    saved::CopyArray<SpecialEvent>(r.eventChestsOpened, GameData::eventChestsOpened, "eventChestsOpened");
    saved::CopyArray<ChestSize>(r.specificChestsOpened, GameData::chestsOpened, "specificChestsOpened");
    saved::CopyArray<Pickaxe>(r.pickAxesUnlocked, GameData::pickaxesUnlocked, "pickAxesUnlocked");
    saved::CopyArray<Pickaxe>(r.pickaxeLevels, GameData::pickaxeLevels, "pickaxeLevels");
    saved::CopyArray<PPSEquipment>(r.ppsEquipmentLevels, GameData::ppsEquipmentLevels, "ppsEquipmentLevels");
    saved::CopyArray<RareKey>(r.rareKeyLevels, GameData::rareKeyLevels, "rareKeyLevels");
    saved::CopyArray<Struts::PPSCompanion>(r.ppsCompanionLevels, GameData::ppsCompanionLevels, "ppsCompanionLevels");
    saved::CopyArray<SeasonalItem>(r.seasonalItemLevels, GameData::seasonalItemLevels, "seasonalItemLevels");
    saved::CopyArray<Struts::ChestTreasure>(r.chestTreasures, GameData::chestTreasures, "chestTreasures");
    saved::CopyArray<SeasonalTreasure>(r.seasonalTreasures, GameData::seasonalTreasures, "seasonalTreasures");
    saved::CopyArray<BiomeItem>(r.biomeItems, GameData::biomeItems, "biomeItems");
    // Both achievement arrays share the AcIds index, so a new achievement id lengthens the two
    // together.
    saved::CopyArray<AchievementIds::AcIds>(r.achievementsEarned, GameData::achievementsEarned, "achievementsEarned");
    saved::CopyArray<AchievementIds::AcIds>(r.GachievementsEarned, GameData::GachievementsEarned, "GachievementsEarned");
    saved::CopyArray<TutorialType>(r.tutorialsCompleted, GameData::tutorialsCompleted, "tutorialsCompleted");
    saved::CopyArray<Struts::EasterEggUILocations>(r.easterUIEggsCollected, GameData::easterUIEggsCollected,
                                            "easterUIEggsCollected");
    saved::CopyArray<SkillType>(r.skillLevels, GameData::skillLevels, "skillLevels");
    saved::CopyArray<SkillTree>(r.skillTreePrestigeLevels, GameData::skillTreePrestigeLevels, "skillTreePrestigeLevels");
    // There is no enumeration to take the length from, so it is given as a number.
    saved::CopyArray(r.legacyRelicLevels, GameData::legacyRelicLevels, 4, "legacyRelicLevels");
    // With no array in the record, this function leaves the live prizes untouched. Here BlockIndex
    // describes the values and not the index, so the entries are checked against it first and the
    // length of 3 is applied separately; CopyArray<BlockIndex> would size the array by the number
    // of block kinds.
    if (r.lastGemRewardArray) {
        // The mystery boxes' last prizes are block kinds.
        const saved::List<int32_t> prizes = saved::OnlyMembers<BlockIndex>(*r.lastGemRewardArray, 0, "lastGemRewardArray");
        saved::CopyArray(prizes, GameData::lastGemRewardArray, 3, "lastGemRewardArray");
    }
    saved::CopyArray<Struts::BossPPSItem>(r.bossPPSItemLevels, GameData::bossItemLevels, "bossPPSItemLevels");
    GameData::eventBadges = saved::ListOr(r.eventBadges);
    GameData::eventExpiringModalDayShown = r.eventExpiringModalDayShown;
    // Counts of blocks held and collected are never negative.
    for (int32_t& n : GameData::activeBlockInventory) n = std::max(0, n);
    // Both loops must follow the CopyArray calls, which would otherwise write the negative numbers
    // back in, and precede the After hooks, which then see corrected counts. A saved -3 becomes 0
    // and 12 stays 12.
    for (int32_t& n : GameData::totalBlockInventory) n = std::max(0, n);

    // The snowman's and the boss rush's countdowns, the lucky portal.
    GameData::snowmonVisitTimer = r.snowmonVisitTimer;
    GameData::bossRushTimer = r.bossRushTimer;
    GameData::bossRushLosses = r.bossRushLosses;
    GameData::CurrentLuckyPortalHealthRemain = r.luckyPortalCurrentHealthRemaining;
    GameData::IsLuckyPortalPending = r.isLuckyPortalPending;

    // Bosses, the team popup, the ads watched.
    GameData::BossSecretCodes = saved::ListOr(r.BossSecretCodes);
    GameData::teamSelectionPopupRunicPromotionClaimed = saved::ListOr(r.teamSelectionPopupRunicPromotionClaimed);
    GameData::adCostsSaveData = saved::ListOr(r.adCostItemsWatched);

    // Last on purpose: these hooks can rely on the GameData fields set above, with lengths, volume
    // and block counts already corrected. They get the same record as the Before hooks.
    GameModules::RestoreSave(r, HookPhase::After);
}

// The second stage of a restore, for values that depend on where the record came from or that feed
// a calculation. It belongs after RestoreState, whose rateDisabled it may override. With
// `fromRecovery` the biome, the furnace boost and the last save time are not taken from the
// record; the pickaxe, the first launch date and the rating check are handled alike in both cases.
void SavedState::RestorePayloads(const EncryptPrefs& r, bool fromRecovery) {
    GameModules::RestoreConverted(r, fromRecovery, HookPhase::Before);
    // Equipped when play starts, through the one gate that refuses a pickaxe not owned.
    GameData::_activePickaxe = r.activePickaxe;
    // Called after the record's pickaxe has been stored, so that the calculation does not run with
    // the one from before the load.
    GameData::updatePPS();
    // The recovery branch does not clear these four fields; they keep what they held before.
    // _isRecoverySave is written in both branches, so an ordinary load also removes the mark an
    // earlier recovery left.
    if (!fromRecovery) {
        GameData::_fromBiome = r.activeBiome;
        GameData::_furnaceBoostTime = r.furnaceBoostTime;
        GameData::_furnaceBoostLevel = r.furnaceBoostLevel;
        // Kept as the text Capture wrote, without parsing, so a damaged value raises no error at
        // this point.
        GameData::_lastSaveTimeFromSave = saved::TextOr(r.lastSaveTime);
        GameData::_isRecoverySave = false;
    } else {
        // A copy from outside pays no time away: the next start of play finds it marked.
        GameData::_isRecoverySave = true;
    }
    // A text that is no number skips the block without a log line, and firstLaunchDate keeps its
    // value. A number that is outside the range of a date ends in the catch below, with a warning.
    if (auto first = engine::text::ParseInt64(saved::TextOr(r.firstLaunch))) {
        try {
            // The conversion throws before the assignment takes place, so the earlier date
            // survives a failure. Without the catch, one damaged field would end the whole restore
            // and the After hooks would not run.
            GameData::firstLaunchDate = engine::DateTime::FromFileTimeUtc(*first);
        } catch (const std::out_of_range&) {
            engine::Debug::LogWarning("Save record: firstLaunch is no file time; the first launch stays now");
        }
    }
    // Texts are compared for equality only, so a record from an older or a newer app counts as
    // changed alike. If it was saved with rateDisabled true and a status other than Never, the
    // prompt is allowed again; with Never, or under the same app version, the restored flag
    // stands.
    if (saved::TextOr(r.AppVersion) != EncryptPrefs::kAppVersion && r.ratePopupStatus != Struts::RatePopUp::Never)
        GameData::rateDisabled = false;
    // Runs for ordinary and recovery loads, after the fields above are settled; `fromRecovery` is
    // passed on so that a module can make the same distinction for its own values.
    GameModules::RestoreConverted(r, fromRecovery, HookPhase::After);
}
